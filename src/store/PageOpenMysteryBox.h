#pragma once
// The mystery-box page: the closed box, opened by a tap into one random reward
// (coins, keys, hoverboards, head starts or score boosters), then the next box or
// the page that sent the player here.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace zk {

struct Prefab;
using PrefabRef = std::shared_ptr<const Prefab>;

class PageOpenMysteryBox : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageOpenMysteryBox, ZK_METHOD(PageOpenMysteryBox, CallStart),
               ZK_METHOD(PageOpenMysteryBox, TapScene), ZK_METHOD(PageOpenMysteryBox, AllowClickTap),
               ZK_METHOD(PageOpenMysteryBox, CreateItemBonus))

  /// Reward categories, the index into listItemBonus.
  enum Category { coins, keys, hoverboards, headStarts, scoreBoosters, kCategories };

  /// The five reward templates in category order; each carries an ItemBonusInformation.
  std::vector<PrefabRef> listItemBonus;
  /// Holder of the shown reward; its animation has the trigger "TriOpen".
  Ref<GameObject> containItemBonus;
  /// Templates of the closed box and its glow (both with "TriOpen") and of the optional burst.
  PrefabRef mysteryBox, effectAura, effectExplosion;
  /// Where the box and glow copies go; the page's container when unset.
  Ref<GameObject> holderBox;
  Ref<GameObject> textKey, textCoin, textBox;
  /// The call to action: "tap to open" before opening, "tap to continue" after.
  Ref<GameObject> textStatus;
  /// The reward's title and description, hidden until it shows.
  Ref<GameObject> textTitleItem, textNoteItem;
  float timeCreateItem = 0.5f;
  bool openDone = false;
  bool allowTap = true;
  Ref<GameObject> mysteryBoxUse, effectAuraUse, itemBonus;

  /// Prepares the page for the next box.
  void CallStart();
  /// The page-wide tap: opens the box, or goes on once it is open.
  void TapScene();
  void AllowClickTap();
  /// Draws and shows the reward and pays it.
  void CreateItemBonus();

  /// The category of a draw r in 0..99: 40 % coins, 20 % keys, 15 % hoverboards,
  /// 15 % head starts, 10 % score boosters.
  static Category CategoryOf(int r);
  /// A coin amount as paid: at least 100, then to the nearest hundred (halves to even).
  static int CoinAmount(int amount);
  /// Adds the amount to the category's stock (capped where it has a cap) and saves it.
  static void ApplyReward(Category category, int amount);

 protected:
  void Update() override;

 private:
  long long openFrame_ = -1;
};

}  // namespace zk

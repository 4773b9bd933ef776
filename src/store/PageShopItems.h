#pragma once
// The shop page: coins, keys and the best score in the header, and two tabs, the
// single-use goods and the power-up upgrades. Everything is paid with coins.

#include <vector>

#include "platform/Behaviour.h"

namespace zk {

class PageShopItems : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageShopItems, ZK_METHOD(PageShopItems, CallStart),
               ZK_METHOD(PageShopItems, ChangeAllLanguage), ZK_METHOD(PageShopItems, UpdateCoins),
               ZK_METHOD(PageShopItems, UpdateKeys), ZK_METHOD(PageShopItems, ButtonBuyItemClick),
               ZK_METHOD(PageShopItems, ButtonUpgradesClick), ZK_METHOD(PageShopItems, ButtonPlayClick),
               ZK_METHOD(PageShopItems, ButtonGoHomeClick), ZK_METHOD(PageShopItems, ButtonRankClick))

  Ref<GameObject> textKey, textCoin;
  /// The best score; carries the count-up effect.
  Ref<GameObject> textHighScore;
  /// The two tabs' contents; exactly one is shown.
  Ref<GameObject> panelBuyItem, panelUpgrades;
  Ref<GameObject> textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textBuyCoins, textBuyKeys,
      textSingleUse, textPlay;
  /// The labels of all buy buttons.
  std::vector<Ref<GameObject>> textBuy;
  Ref<GameObject> textHoverboard, textChestBox, textHeadStart, textScoreBooster;
  Ref<GameObject> textHoverboardNote, textChestBoxNote, textHeadStartNote, textScoreBoosterNote;
  Ref<GameObject> textJetpack, textSuperSneaker, textMagnet, textMultiplier, textHoverbike, textHoverboardU;
  Ref<GameObject> textJetpackNote, textSuperSneakerNote, textMagnetNote, textMultiplierNote,
      textHoverbikeNote, textHoverboardUNote;
  /// The goods entries, each with a BuyItemController.
  std::vector<Ref<GameObject>> listSingleItems;

  /// Fills the page when it opens (the caller has shown containShopItem).
  void CallStart();
  /// Every label in the current language and its font, then the goods' totals.
  void ChangeAllLanguage();
  void UpdateCoins();
  void UpdateKeys();
  void ButtonBuyItemClick();
  void ButtonUpgradesClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();

 protected:
  void Update() override;

 private:
  long long openFrame_ = -1;
};

}  // namespace zk

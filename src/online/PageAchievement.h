#pragma once
// The results page: keys and coins, the run's (or the best) score and coins,
// the current character, the double-coins video offer, and the friend, country,
// world and multiplayer tabs filled from the score server. Offline, the tabs keep
// their loading panels and everything else works.

#include <string>
#include <vector>

#include <memory>
#include "online/ScoreList.h"

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Picture.h"
#include "platform/Task.h"

namespace zk {

class GameObject;
struct Prefab;
using PrefabRef = std::shared_ptr<const Prefab>;

class PageAchievement : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageAchievement, ZK_METHOD(PageAchievement, CallStart),
               ZK_METHOD(PageAchievement, ChangeAllLanguage), ZK_METHOD(PageAchievement, DoubleCoins),
               ZK_METHOD(PageAchievement, BlinkDoubleCoin), ZK_METHOD(PageAchievement, PostScoreWorld),
               ZK_METHOD(PageAchievement, ButtonTopFacebookClick),
               ZK_METHOD(PageAchievement, ButtonTopCountryClick),
               ZK_METHOD(PageAchievement, ButtonTopWorldClick),
               ZK_METHOD(PageAchievement, ButtonTopMultiplayerClick),
               ZK_METHOD(PageAchievement, ButtonLoginFacebook), ZK_METHOD(PageAchievement, ButtonPlayClick),
               ZK_METHOD(PageAchievement, ButtonGoHomeClick), ZK_METHOD(PageAchievement, ButtonShopClick))

  enum Tab { Friend, Country, World, Multiplayer, kTabs };

  /// The page's container (shown and hidden by whoever opens it).
  Ref<GameObject> container;
  Ref<GameObject> textKey, textCoin, textHighScore, textHighCoin;
  Vector3 pointShowHero{0, 0, 0};
  Vector3 scaleShowHero{1, 1, 1};
  Ref<GameObject> fbScore;
  /// The button object; its image blinks and its child "Text" is the label.
  Ref<GameObject> doubleCoin;
  Color colorBlinkCoinA = Color::White();
  Color colorBlinkCoinB = Color(0, 1, 0, 1);
  Color colorBlinkTextA = Color(0, 0, 0, 1);
  Color colorBlinkTextB = Color::White();
  /// Per tab: the list template (a panel whose child "Content" holds the row
  /// "Item" with "Avatar", "Name", "Score" and "Index"), the parent the built list
  /// goes under, its position there, and the loading panel. The friend tab has
  /// only its parent (the scene's single row).
  Ref<GameObject> listTemp[kTabs], parentList[kTabs], panelLoading[kTabs];
  Vector3 pointList[kTabs]{};
  /// The row copied for every line after the first.
  PrefabRef listRow;
  /// Distance between rows, reference pixels.
  float rowSpacing = 46;
  /// Labels set by ChangeAllLanguage, each paired with its text in the content builder.
  Ref<GameObject> textPlay, textScore, textDoubleCoin, textNoName, textTop[kTabs], textLoading[kTabs];

  /// Prepares and shows the page content, posts the best score and, once posted,
  /// fetches the lists.
  void CallStart();
  void ChangeAllLanguage();
  /// The double-coins button: a rewarded video, paid by CompleteMethod.
  void DoubleCoins();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void CallReward(bool obj);
  void BlinkDoubleCoin();
  /// Waits for the page's post, then starts the list fetches.
  void PostScoreWorld();
  void ButtonTopFacebookClick();
  void ButtonTopCountryClick();
  void ButtonTopWorldClick();
  void ButtonTopMultiplayerClick();
  void ButtonLoginFacebook();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonShopClick();

  /// Replaces a tab's list with these rows (the country tab shows its loading
  /// panel for no rows; the others keep what they showed).
  void BuildList(Tab tab, const std::vector<ScoreRow>& rows);

  bool StatusPost() const { return statusPost_; }
  /// Whether a post of this page succeeded, and the player's rank in the world
  /// list (0 until a world list shows the player's name with the best score).
  bool Posted() const { return posted_; }
  int Rank() const { return rank_; }
  const Ref<GameObject>& ListPanel(Tab tab) const { return panelTop_[tab]; }
  const std::vector<PictureRef>& Avatars(Tab tab) const { return avatars_[tab]; }
  /// The line index (rank - 1) of the player's own row in a tab's list, or -1.
  int OwnLine(Tab tab) const { return ownLine_[tab]; }
  /// Puts a tab's list where it starts: at the top, or far enough down that the
  /// player's own row shows when it lies below the board's lower edge.
  void ScrollToStart(Tab tab);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  /// A member coroutine, not a capturing lambda: the frame must not outlive its captures.
  Task PostAndRecord();
  void ShowTab(Tab shown);
  void ShowHero(bool afterRun);
  void ApplyBlink(bool colourB);

  Ref<GameObject> panelTop_[kTabs];
  int ownLine_[kTabs]{-1, -1, -1, -1};
  Ref<GameObject> ownRow_[kTabs];
  std::vector<PictureRef> avatars_[kTabs];
  Ref<GameObject> mainCharacter_;
  bool statusPost_ = false;
  bool posted_ = false;
  int rank_ = 0;
  long long openFrame_ = -1;
};

}  // namespace zk

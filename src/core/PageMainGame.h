#pragma once
// The main screen: menu and run interface, the start of a run, touch input
// turned into the runner's moves, the back key and the menu buttons.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Picture.h"

namespace zk {

class HeroController;

class PageMainGame : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageMainGame, ZK_METHOD(PageMainGame, ResetDoubleTap), ZK_METHOD(PageMainGame, EffectAddSkisKeys),
               ZK_METHOD(PageMainGame, UpdateNewTotalSkis), ZK_METHOD(PageMainGame, UpdateNewTotalKey),
               ZK_METHOD(PageMainGame, HideCarPolice), ZK_METHOD(PageMainGame, AudoHideChallenge),
               ZK_METHOD(PageMainGame, StartMainGame), ZK_METHOD(PageMainGame, ClickPlayGameTap),
               ZK_METHOD(PageMainGame, InputButtonDown), ZK_METHOD(PageMainGame, InputButtonStay),
               ZK_METHOD(PageMainGame, InputButtonUp), ZK_METHOD(PageMainGame, ButtonPauseGameClick),
               ZK_METHOD(PageMainGame, ButtonSettingClick), ZK_METHOD(PageMainGame, ButtonRankingClick),
               ZK_METHOD(PageMainGame, ButtonHeroClick), ZK_METHOD(PageMainGame, ButtonShopClick),
               ZK_METHOD(PageMainGame, ButtonOnlineClick), ZK_METHOD(PageMainGame, ButtonSkisMenuClick),
               ZK_METHOD(PageMainGame, ButtonKeyMenuClick), ZK_METHOD(PageMainGame, ButtonMissionsClick),
               ZK_METHOD(PageMainGame, ButtonChallengeClick), ZK_METHOD(PageMainGame, ShowRateBox),
               ZK_METHOD(PageMainGame, CheckAvatarEnemy), ZK_METHOD(PageMainGame, ButtonShareFacebook),
               ZK_METHOD(PageMainGame, ButtonInviteFacebook), ZK_METHOD(PageMainGame, ButtonRateClickkk))

  // ---- scene references ----
  Ref<GameObject> containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore,
      containOpenBox, containUIMenu, containUIPlay;
  Ref<GameObject> textTotalSkis, textTotalKeys, textCoinPlay, textScorePlay, textXPointPlay, textHighScore, textSkis,
      textKey, textNeedKeys, textTotalKeySave;
  Ref<GameObject> containMesItems, containButtonBuy, containEffectAddPoint, panelShowEatItemsLeft,
      panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint, panelHighScoreNow, panelViewEnemy,
      panelGameGuide, panelMissions, panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus,
      panelTextEffectBonus, panelTextEffectWinLose, parentResultOnline, parentSkis, parentKey;
  Ref<GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
  Ref<GameObject> parSpeedFly, parReborn, parSkisCollider;
  Ref<GameObject> mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox, getKeysBox,
      missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
      bonusFirstBox, findOpponentsBox, resultOnlineBox;
  Ref<GameObject> buttonPause;
  PrefabRef enemyLeft, policeCar;
  Ref<GameObject> parentCam;
  Ref<GameObject> textTapToPlay, textButMission, textButChallenge, textButUpVideo, textButTopRun, textButHero,
      textButShop, textButOnline, textButApply, textButCancel, textFindOpponents, textTitleBonusFirst,
      textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;

  Vector3 pointStartEnemyLeft{0, 0, 0};
  Vector3 pointPoliceCar{0, 0, 0};

  // ---- input state ----
  Vector2 startPos{0, 0};
  Vector2 oldTap{-1000, -1000};
  float minSwipeDistX = 50, minSwipeDistY = 50;
  float originSwipeDistX = 50, originSwipeDistY = 50;
  bool firstSwipe = false;
  std::string oldSwipe;
  int counter = 0;

  int oldValueSkis = 0, oldValueKeys = 0;

  /// Seconds the main screen has shown its menu without a touch, a click or a key (the
  /// attract timer).
  float idleSeconds = 0;

  // ---- start animation ----
  bool mesAniStart = false;
  float timeAniStart = 1.0f;
  float runTimeAniStart = 0;
  /// Length of the menu's play animation, after which the run starts.
  float timeAniPlay = 0.6f;
  Vector3 pointHeroTarget, pointEnemyLeftTarget;
  Ref<GameObject> createEnemyLeft, carPolice;

  // ---- operations ----
  /// Puts the main screen back to its menu state and resets the run.
  void ResetGame();
  /// Starts a run at once when one was requested, otherwise may schedule the rating prompt.
  void CheckTapNow();
  void ClickPlayGame(bool playAudio);
  /// The play control's tap (with sound).
  void ClickPlayGameTap() { ClickPlayGame(true); }
  void StartMainGame();
  void SetupCharacterStart();
  void SetupCharacterPlay();
  void CreateCharacters();
  bool CheckNoMessageShow() const;
  void ResetDoubleTap();
  void InputButtonDown();
  void InputButtonStay();
  void InputButtonUp();
  void ShowMissionsChallenge();
  void AudoHideChallenge();
  void HideCarPolice();
  void EffectAddSkisKeys();
  void UpdateNewTotalSkis();
  void UpdateNewTotalKey();
  void UpdateKeys();
  void UpdateNeedKeys(int total);
  void ChangeAllLanguage();
  /// The delayed rating prompt: opens the rating dialog only on the menu with nothing
  /// else open.
  void ShowRateBox();
  /// The in-run buy buttons (head start, score booster).
  void CreateButtonItemBuys();
  /// One in-run button: a copy of panelShowBuyItems under containButtonBuy.
  void CallButtonItemBuy(float pointX, float pointY, const PictureRef& iconButton, int totalTime,
                         const std::string& codeItem);
  /// Rebuilds the in-run buttons after the stock changed during a run.
  void ReCreateButtonItemBuys();
  /// Waits (one second at a time, up to maxTime tries) for the rivals' ladder, then
  /// sets up the first target.
  void CheckAvatarEnemy();
  /// Shows the score-to-beat panel with the next rival (or the own best) as target.
  void UpdateAvatarEnemy();
  /// Downloads a rival's avatar into the score-to-beat panel (at most one start per 0.2 s).
  void LoadImage(const std::string& url);
  /// Tries of CheckAvatarEnemy while the ladder is empty, and the tries made.
  int maxTime = 5;
  int Runtime = 0;
  /// Game time of the last avatar download start.
  double oldTimeLoad = -1;

  void ButtonPauseGameClick();
  void ButtonSettingClick();
  void ButtonRankingClick();
  void ButtonHeroClick();
  void ButtonShopClick();
  void ButtonOnlineClick();
  void ButtonSkisMenuClick();
  void ButtonKeyMenuClick();
  void ButtonMissionsClick();
  void ButtonChallengeClick();
  /// The menu's share button: with the shared-for character already unlocked it only
  /// composes the share text; otherwise it opens the share dialog.
  void ButtonShareFacebook();
  /// The menu's invitation entry: does nothing (invitations go nowhere).
  void ButtonInviteFacebook();
  /// Opens the store's details page of the game in the browser; clickRate stays.
  void ButtonRateClickkk();

  /// The main screen of the running game (on "CamContent" of the main container).
  static PageMainGame* Find();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  HeroController* Runner() const;
  void RunStartAnimation();
  void CountIdle();
  /// Current pointer position in screen pixels.
  Vector2 PointerPosition() const;
  void OpenDialog(const Ref<GameObject>& box);
};

}  // namespace zk

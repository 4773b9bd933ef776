#pragma once
// Game state shared by every behaviour, as class-level fields with their start
// values, and the shared operations hosted here. Everything runs on the game
// thread; nothing here is locked.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/StatusGame.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Picture.h"
#include "platform/audio/AudioClip.h"
#include "track/TypeItems.h"

namespace zk {

class GameObject;
struct DateTime;

/// Two floats (x, y): a duration range, a reference size.
using Pair = Vector2;

class AudioSource;

class Modules {
 public:
  Modules() = delete;

  // ---- wallet, stock and best score (saved) ----
  inline static int versionCode = 2;
  inline static int totalKey = 10;
  inline static int totalCoin = 0;
  inline static float totalScore = 100;
  inline static int totalSkis = 5;
  inline static int totalScoreBooster = 0;
  inline static int totalHeadStart = 0;
  inline static int totalMysteryBox = 0;

  // ---- caps and upgrade rules ----
  inline static int maxHoverboard = 9999;
  inline static int maxHeadstart = 10;
  inline static int maxScorebooster = 7;
  inline static int maxLevelItem = 10;
  inline static float timeAddPerLevel = 3.0f;
  inline static Pair timeUseSkis{10, 12};
  inline static Pair timeUsePower{5, 10};
  inline static Pair timeUseMagnet{5, 10};
  inline static Pair timeUseRocket{5, 10};
  inline static Pair timeUseXPoint{5, 10};
  inline static Pair timeUseCable{5, 10};
  inline static int levelUpgradePower = 0;
  inline static int levelUpgradeMagnet = 0;
  inline static int levelUpgradeRocket = 0;
  inline static int levelUpgradeXPoint = 0;
  inline static int levelUpgradeCable = 0;
  inline static int levelUpgradeSkis = 0;

  // ---- current run ----
  inline static int coinPlayer = 0;
  inline static float scorePlayer = 0;
  inline static int xPointPlayer = 1;
  inline static int numberXpoint = 1;
  inline static int timeSaveMe = 0;
  inline static float totalScoreNow = 0;
  inline static bool useSkis = false, usePower = false, useMagnet = false, useRocket = false;
  inline static bool useJumper = false, useXPoint = false, useCable = false, useBonus = false;
  inline static bool allowUseHoverbike = true;
  inline static int distanceEnemy = 1;
  inline static bool showScorePlay = false;
  inline static bool autoTapPlay = false;
  inline static bool startViewOnline = false;
  inline static bool startBonusRoad = false, runAffterDownBonus = false;
  inline static bool runGameOverEffect = false, getPointFirst = false;

  // ---- speed and distance constants ----
  inline static float speedGame = 0.78f;
  inline static float maxSpeedGame = 1.5f;
  inline static float moreSpeedAni = 0;
  inline static float maxSpeedAni = 1.75f;
  inline static float speedAddMoreUse = 1.0f;
  inline static float speedAddUseRocket = 2.0f;
  inline static float speedSlowCollider = 0;
  inline static int timeFarEnemy = 5;
  inline static float rangeReborn = 100;
  inline static float rangeRunObj = 100;
  inline static float rangeShowCoin = 50;
  inline static float rangeTakeOff = 30;
  inline static float rangeHireBack = 10;
  inline static float timeShowChest = 1.5f;
  inline static Pair KTCScenes{480, 800};

  // ---- characters and hoverboards ----
  inline static std::string codeHeroUse = "001";
  inline static std::string codeSkisUse = "001";
  inline static std::vector<std::string> listHeroUnlock{"001"};
  inline static std::vector<std::string> listSkisUnlock{"001"};
  inline static std::vector<Ref<GameObject>> listHeroUse;  // character templates (kept objects)
  inline static std::vector<Ref<GameObject>> listSkisUse;  // hoverboard templates
  inline static Ref<GameObject> mainCharacter;
  inline static std::string codeSkisReward = "002";
  inline static std::string codeHeroReward = "002";

  // ---- flow, tutorial and rewards ----
  inline static StatusGame statusGame = StatusGame::menu;
  inline static std::string nextPageOpenBox = "ShowAchievement";
  inline static std::string gameGuide = "YES";
  inline static int stepGuide = 0;
  inline static int bonusFirst = 0;
  inline static int bonusWin = 0, totalWin = 0;
  inline static int winNow = 0, loseNow = 0, failNow = 0;
  inline static int oldTypeMessage = 2;
  inline static int runTimeShowInterstitial = 0;
  inline static int timeShowInterstitial = 2;
  inline static std::string itemBonusViewAds = "Skis";
  inline static Pair numberSkisBonus{1, 3};
  inline static Pair numberKeyBonus{1, 2};

  // ---- settings (saved) ----
  inline static int indexLanguage = 0;
  inline static int autoCheckLang = 1;
  inline static int volumeBackground = 1;
  inline static int volumeAction = 1;
  inline static int reducedEffect = 0;
  inline static int skyEffect = 0;
  inline static int valueSensitivity = 60;
  inline static int countryEnemy = 1;
  inline static int curvedWorld = 1;
  inline static int clickRate = 0;
  inline static int totalUseGame = 0;

  // ---- saved track position ----
  inline static int indexTypeTerrain = 0;
  inline static int indexRunTerrain = 0;
  inline static float pointRunTerrain = 0;
  inline static float pointHeroTerrain = 0;
  inline static std::string listCodeTerrain;

  // ---- online play and social data ----
  inline static std::string fbID = "Null", fbName = "Null", fbLinkAvatar = "Null";
  inline static PictureRef fbMyAvatar, fbEnemyAvatar;
  inline static std::vector<std::string> fbAvatarEnemy, fbNameEnemy;
  inline static std::vector<float> fbHighScore;
  inline static std::string bonusFacebook = "No";
  inline static int coinBonusInvite = 300;
  inline static int coinMaxInvite = 5000;
  inline static std::string namePlayOnline, nameRoomOnline;
  inline static std::vector<std::string> listNamePlayer;
  inline static Color colorListLine{235 / 255.f, 235 / 255.f, 235 / 255.f, 1};

  // ---- score server and link settings (paths on configurable base addresses) ----
  inline static std::string linkPost = "/PostScoreZK.php";
  inline static std::string linkGet = "/GetScoreZK.php";
  inline static std::string linkGetCountry = "/GetScoreCountryZK.php";
  inline static std::string linkGetDataMultiplayer = "/GetDataMultiplayerZK.php";
  inline static std::string linkGetMissions = "/GetMissions.php";
  inline static std::string linkGetChallenge = "/GetChallenge.php";
  inline static float requestTime = 0.1f;
  inline static float maxTime = 10.0f;
  inline static std::string linkIconGame = "/Others/Icons/IconPellmire.png";
  inline static std::string linkChange = "/Others/ChangeLink.php";
  inline static std::string linkStoreGame = "?index=0";

  // ---- missions and challenges ----
  inline static bool newMissions = false, newChallenge = false;
  inline static std::string dataMissionsUse, dataChallengeUse, dataMissionsNew, dataChallengeNew;
  inline static std::string dataMissionsOld, dataChallengeOld;
  inline static int indexItemMissions = 0, totalItemMissions = 0, runItemMissions = 0;
  inline static int indexBonusMissions = 0, totalBonusMissions = 0;
  inline static int indexBonusChallenge = 0, totalBonusChallenge = 0;
  inline static std::vector<std::string> listTextRequire, listTextColect;
  inline static bool autoGetMissions = true, autoGetChallenge = true;

  // ---- coin pitch state ----
  inline static float maxPitchCoin = 0.95f, minPitchCoin = 0.75f, pitchCoin = 0.95f;
  inline static float numChangePith = 0.04f;
  inline static float oldTime = 0, oldTimePlayCoin = 0;

  // ---- sound (filled at start-up) ----
  inline static std::vector<Ref<AudioSource>> audioSource;  // the pooled sound players
  inline static AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove,
      audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise, audioShowMessage,
      audioRocket, audioCable, audioTrapoline, audioBrokenGlass, audioParReborn, audioParColSkis, audioBonusText,
      audioEatBonusBox, audioPoStart, audioPoNear, audioPoFar;

  // ---- pictures (filled at start-up) ----
  inline static std::vector<PictureRef> listIconItem, listIconBonus;
  inline static PictureRef iconHeadStart, iconScoreBooster, iconAvatarNull;

  // ---- scene references (set by the start-up objects and the main screen) ----
  inline static Ref<GameObject> containMainGame, containHeroConstruct, containAchievement, containShopItem,
      containHighScore, containOpenBox;
  inline static Ref<GameObject> textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
  inline static Ref<GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
  inline static Ref<GameObject> panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint,
      panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus,
      panelCrackGlass, panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, panelFakeCity,
      parentResultOnline;
  inline static Ref<GameObject> containMesItems, containButtonBuy, containEffectAddPoint;
  inline static Ref<GameObject> mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox;
  inline static Ref<GameObject> parReborn, parSkisCollider, parSpeedFly;
  inline static Ref<GameObject> poolTerrains, poolOthers, listResources;

  // ---- conversions ----
  /// Digit text to integer: every character counts as a digit (no sign, no
  /// validation, no overflow check); "" is 0. Callers strip a leading '-'.
  static int IntParseFast(std::string_view value);
  /// Fixed physics steps in the given seconds, rounded up.
  static int SecondsToTimePerFrame(int seconds);

  // ---- saved progress ----
  /// Loads every saved value into the fields, with the defaults for absent ones.
  static void LoadDataSave();
  static void SaveScore();
  static void SaveCoin();
  static void SaveKey();
  static void SaveSkis();
  static void SaveHeadStart();
  static void SaveScoreBooster();
  static void SaveBodyHero();
  static void SaveSkisHero();
  static void SaveLevelRocket();
  static void SaveLevelPower();
  static void SaveLevelMagnet();
  static void SaveLevelXPoint();
  static void SaveLevelCable();
  static void SaveLevelSkis();
  static void SaveListHeroUnlock();
  static void SaveListSkisUnlock();
  static void SaveGameGuide();
  static void SaveDataMissions();
  static void SaveDataChallenge();
  static void SaveDataMissionsOld();
  static void SaveDataChallengeOld();
  static void SaveRateGame();
  static void SaveCheckLanguage();
  static void SaveCheckInviteFB();
  static void SaveBonusFacebook();
  static void SaveBonusWinFirst();
  static void SaveNetworkNamePlay();
  static void SaveNetworkNameRoom();
  static void SaveIndexTypeTerrain();
  static void SaveIndexRunTerrain();
  static void SavePointRunTerrain();
  static void SavePointHeroTerrain();
  static void SaveCodeRunTerrain();
  /// Language, volumes, effects, sky, sensitivity, competitor and curve settings.
  static void SaveSettingValue();
  /// Stores the current local date and time under the six keys of the prefix.
  static void SaveNewDateTime(std::string_view firstSave);
  /// The date and time stored under the prefix; absent parts are today's.
  static DateTime LoadOldDateTime(std::string_view firstSave);

  // ---- sounds and objects ----
  /// Plays a one-shot sound on the first free pooled player (coin sounds climb in pitch).
  static void PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin = false);
  /// Plays looped music on the object's own player, at the music volume setting.
  static void PlayAudioClipLoop(const AudioClipRef& audio, GameObject& tran);
  /// First descendant named so, depth first in child order.
  static GameObject* GetChildGameObject(GameObject& obj, std::string_view name);
  /// Moves the object (and optionally its sub-tree) to a named layer.
  static void SetLayer(GameObject& parent, std::string_view layerName, bool includeChildren);
  /// Attaches a copy of an item model to the figure's bone by the model's table; null when it does not fit.
  static GameObject* SetModelUseItem(GameObject* tran, const std::string& codeBody, const Ref<GameObject>& itemAdd,
                                     const std::string& nameItem, bool autoScale);
  /// Destroys the attached model of that name, if any.
  static void RemoveModelUseItem(GameObject* tran, std::string_view nameItem);
  /// Hides the attached model of that name and returns it.
  static GameObject* HideModelUseItem(GameObject* tran, std::string_view nameItem);
  /// The "+N" pop-up: a copy of panelEffectAddPoint under parent, gone after timeDestroy.
  static void ShowPanelEffectAddPoint(int pointAdd, Vector3 location, const Ref<GameObject>& parent,
                                      float timeDestroy);
  /// Locks or unlocks the in-run buy buttons.
  static void SetAllowHoverbike(bool allow);
  /// Swipe thresholds from the sensitivity setting.
  static void UpdateValueSensitivity();
  /// Refreshes the mission counter on the main screen.
  static void UpdateValueMissions();
  /// Refreshes the challenge letters on the main screen.
  static void UpdateValueChallenge();
  /// Clears the run counters of the mission and the challenge.
  static void ResetMissions();
  static void ResetChallenge();

  // ---- run flow ----
  /// Resets the run fields and the run interface for a new run.
  static void ResetGame();
  /// Pays for a continue and resumes the run; false (nothing changed) when the keys do not suffice.
  static bool HandleReborn();
  /// The state part of a continue.
  static void RebornGame();
  /// The one-time bonus given instead of the first game over.
  static void ShowBonusFirst();
  /// Ends the run: saves coins and best score, opens the next page.
  static void HandleGameOver();
  /// Counts game overs and shows an interstitial every timeShowInterstitial-th time.
  static void CheckShowAds();
  /// Stores the track position where the run ended.
  static void UpdateIndexRunTerrain();
  /// Leaves a run without the results page (pause dialog home, online result):
  /// saves what the run earned and resets the main screen.
  static void LeaveRunToMenu(bool fromPause);
  /// A page's "home" (play = false) or "play" button: back to the main screen.
  static void ReturnFromPage(const Ref<GameObject>& pageContainer, bool play);
  /// Continue price for the next continue: 2 to the power timeSaveMe.
  static int PriceReborn();
  /// Hides obstacles and pickups within radius of the point, except gates and tunnel markers;
  /// obstacles are reset for their next pass (a continue) or only stopped (a lost hoverboard).
  static void ClearAroundRunner(Vector3 center, float radius, bool resetBarriers = true);

  // ---- power-up countdowns ----
  /// Shortest and longest duration of a power-up in seconds, with its upgrade level.
  static Pair GetTimeItemUse(TypeItems codeItem);
  /// Shows the power-up's countdown panel in the lowest free slot, or restarts the one showing.
  static void SetPanelShowItem(TypeItems codeItem, const PictureRef& icon);
  /// Closes every countdown panel of that kind, ending its power-up.
  static void RemoveProgress(TypeItems codeItem);
  /// Whether a countdown panel of that kind is under containMesItems.
  static bool PanelShowing(TypeItems codeItem);
  /// The slot a new countdown panel takes (the right column only while stock buttons show).
  static int FreePanelSlot();
};

}  // namespace zk

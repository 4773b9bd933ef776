#pragma once
// Game state shared by every behaviour, as class-level fields with their start
// values, and the shared operations hosted here. Everything runs on the game
// thread; nothing here is locked.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/StatusGame.h"
#include "online/ListMissionsClass.h"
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

// Every field of Modules with its type and start value, written once: the
// declarations and RestoreStartValues() both expand this list, so a new field
// cannot miss its way back to the start. FIELD(type, name, start value...).
// clang-format off
#define ZK_MODULES_FIELDS(FIELD)                                                            \
  /* ---- wallet, stock and best score (saved) ---- */                                      \
  FIELD(int, versionCode, 2)                                                                \
  FIELD(int, totalKey, 10)                                                                  \
  FIELD(int, totalCoin, 0)                                                                  \
  FIELD(float, totalScore, 100)                                                             \
  FIELD(int, totalSkis, 5)                                                                  \
  FIELD(int, totalScoreBooster, 0)                                                          \
  FIELD(int, totalHeadStart, 0)                                                             \
  FIELD(int, totalMysteryBox, 0)                                                            \
  /* ---- caps and upgrade rules ---- */                                                    \
  FIELD(int, maxHoverboard, 9999)                                                           \
  FIELD(int, maxHeadstart, 10)                                                              \
  FIELD(int, maxScorebooster, 7)                                                            \
  FIELD(int, maxLevelItem, 10)                                                              \
  FIELD(float, timeAddPerLevel, 3.0f)                                                       \
  FIELD(Pair, timeUseSkis, 10, 12)                                                          \
  FIELD(Pair, timeUsePower, 5, 10)                                                          \
  FIELD(Pair, timeUseMagnet, 5, 10)                                                         \
  FIELD(Pair, timeUseRocket, 5, 10)                                                         \
  FIELD(Pair, timeUseXPoint, 5, 10)                                                         \
  FIELD(Pair, timeUseCable, 5, 10)                                                          \
  FIELD(int, levelUpgradePower, 0)                                                          \
  FIELD(int, levelUpgradeMagnet, 0)                                                         \
  FIELD(int, levelUpgradeRocket, 0)                                                         \
  FIELD(int, levelUpgradeXPoint, 0)                                                         \
  FIELD(int, levelUpgradeCable, 0)                                                          \
  FIELD(int, levelUpgradeSkis, 0)                                                           \
  /* ---- current run ---- */                                                               \
  FIELD(int, coinPlayer, 0)                                                                 \
  FIELD(float, scorePlayer, 0)                                                              \
  FIELD(int, xPointPlayer, 1)                                                               \
  FIELD(int, numberXpoint, 1)                                                               \
  FIELD(int, timeSaveMe, 0)                                                                 \
  FIELD(float, totalScoreNow, 0)                                                            \
  FIELD(bool, useSkis, false)                                                               \
  FIELD(bool, usePower, false)                                                              \
  FIELD(bool, useMagnet, false)                                                             \
  FIELD(bool, useRocket, false)                                                             \
  FIELD(bool, useJumper, false)                                                             \
  FIELD(bool, useXPoint, false)                                                             \
  FIELD(bool, useCable, false)                                                              \
  FIELD(bool, useBonus, false)                                                              \
  FIELD(bool, allowUseHoverbike, true)                                                      \
  FIELD(int, distanceEnemy, 1)                                                              \
  FIELD(bool, showScorePlay, false)                                                         \
  FIELD(bool, autoTapPlay, false)                                                           \
  FIELD(bool, startViewOnline, false)                                                       \
  FIELD(bool, startBonusRoad, false)                                                        \
  FIELD(bool, runAffterDownBonus, false)                                                    \
  FIELD(bool, runGameOverEffect, false)                                                     \
  FIELD(bool, getPointFirst, false)                                                         \
  /* ---- speed and distance constants ---- */                                              \
  FIELD(float, speedGame, 0.78f)                                                            \
  FIELD(float, maxSpeedGame, 1.5f)                                                          \
  FIELD(float, moreSpeedAni, 0)                                                             \
  FIELD(float, maxSpeedAni, 1.75f)                                                          \
  FIELD(float, speedAddMoreUse, 1.0f)                                                       \
  FIELD(float, speedAddUseRocket, 2.0f)                                                     \
  FIELD(float, speedSlowCollider, 0)                                                        \
  FIELD(int, timeFarEnemy, 5)                                                               \
  FIELD(float, rangeReborn, 100)                                                            \
  FIELD(float, rangeRunObj, 100)                                                            \
  FIELD(float, rangeShowCoin, 50)                                                           \
  FIELD(float, rangeTakeOff, 30)                                                            \
  FIELD(float, rangeHireBack, 10)                                                           \
  FIELD(float, timeShowChest, 1.5f)                                                         \
  FIELD(Pair, KTCScenes, 480, 800)                                                          \
  /* ---- characters and hoverboards ---- */                                                \
  FIELD(std::string, codeHeroUse, "001")                                                    \
  FIELD(std::string, codeSkisUse, "001")                                                    \
  FIELD(std::vector<std::string>, listHeroUnlock, "001")                                    \
  FIELD(std::vector<std::string>, listSkisUnlock, "001")                                    \
  FIELD(std::vector<Ref<GameObject>>, listHeroUse) /* character templates (kept objects) */ \
  FIELD(std::vector<Ref<GameObject>>, listSkisUse) /* hoverboard templates */               \
  FIELD(Ref<GameObject>, mainCharacter)                                                     \
  FIELD(std::string, codeSkisReward, "002")                                                 \
  FIELD(std::string, codeHeroReward, "002")                                                 \
  /* ---- flow, tutorial and rewards ---- */                                                \
  FIELD(StatusGame, statusGame, StatusGame::menu)                                           \
  FIELD(std::string, nextPageOpenBox, "ShowAchievement")                                    \
  FIELD(std::string, gameGuide, "YES")                                                      \
  FIELD(int, stepGuide, 0)                                                                  \
  FIELD(int, bonusFirst, 0)                                                                 \
  FIELD(int, bonusWin, 0)                                                                   \
  FIELD(int, totalWin, 0)                                                                   \
  FIELD(int, winNow, 0)                                                                     \
  FIELD(int, loseNow, 0)                                                                    \
  FIELD(int, failNow, 0)                                                                    \
  FIELD(int, oldTypeMessage, 2)                                                             \
  FIELD(int, runTimeShowInterstitial, 0)                                                    \
  FIELD(int, timeShowInterstitial, 2)                                                       \
  FIELD(std::string, itemBonusViewAds, "Skis")                                              \
  FIELD(Pair, numberSkisBonus, 1, 3)                                                        \
  FIELD(Pair, numberKeyBonus, 1, 2)                                                         \
  /* ---- settings (saved) ---- */                                                          \
  FIELD(int, indexLanguage, 0)                                                              \
  FIELD(int, autoCheckLang, 1)                                                              \
  FIELD(int, volumeBackground, 1)                                                           \
  FIELD(int, volumeAction, 1)                                                               \
  FIELD(int, reducedEffect, 0)                                                              \
  FIELD(int, skyEffect, 0)                                                                  \
  FIELD(int, valueSensitivity, 60)                                                          \
  FIELD(int, countryEnemy, 1)                                                               \
  FIELD(int, curvedWorld, 1)                                                                \
  FIELD(int, clickRate, 0)                                                                  \
  FIELD(int, totalUseGame, 0)                                                               \
  /* ---- saved track position ---- */                                                      \
  FIELD(int, indexTypeTerrain, 0)                                                           \
  FIELD(int, indexRunTerrain, 0)                                                            \
  FIELD(float, pointRunTerrain, 0)                                                          \
  FIELD(float, pointHeroTerrain, 0)                                                         \
  FIELD(std::string, listCodeTerrain)                                                       \
  /* ---- online play and social data ---- */                                               \
  FIELD(std::string, fbID, "Null")                                                          \
  FIELD(std::string, fbName, "Null")                                                        \
  FIELD(std::string, fbLinkAvatar, "Null")                                                  \
  FIELD(PictureRef, fbMyAvatar)                                                             \
  FIELD(PictureRef, fbEnemyAvatar)                                                          \
  FIELD(std::vector<std::string>, fbAvatarEnemy)                                            \
  FIELD(std::vector<std::string>, fbNameEnemy)                                              \
  FIELD(std::vector<float>, fbHighScore)                                                    \
  FIELD(std::string, bonusFacebook, "No")                                                   \
  FIELD(int, coinBonusInvite, 300)                                                          \
  FIELD(int, coinMaxInvite, 5000)                                                           \
  FIELD(std::string, namePlayOnline)                                                        \
  FIELD(std::string, nameRoomOnline)                                                        \
  FIELD(std::vector<std::string>, listNamePlayer)                                           \
  FIELD(Color, colorListLine, 235 / 255.f, 235 / 255.f, 235 / 255.f, 1)                     \
  /* ---- score server and link settings (paths on configurable base addresses) ---- */     \
  FIELD(std::string, linkPost, "/PostScoreZK.php")                                          \
  FIELD(std::string, linkGet, "/GetScoreZK.php")                                            \
  FIELD(std::string, linkGetCountry, "/GetScoreCountryZK.php")                              \
  FIELD(std::string, linkGetDataMultiplayer, "/GetDataMultiplayerZK.php")                   \
  FIELD(std::string, linkGetMissions, "/GetMissions.php")                                   \
  FIELD(std::string, linkGetChallenge, "/GetChallenge.php")                                 \
  FIELD(float, requestTime, 0.1f)                                                           \
  FIELD(float, maxTime, 10.0f)                                                              \
  FIELD(std::string, linkIconGame, "/Others/Icons/IconPellmire.png")                        \
  FIELD(std::string, linkChange, "/Others/ChangeLink.php")                                  \
  FIELD(std::string, linkStoreGame, "?index=0")                                             \
  /* ---- missions and challenges ---- */                                                   \
  FIELD(bool, newMissions, false)                                                           \
  FIELD(bool, newChallenge, false)                                                          \
  FIELD(std::string, dataMissionsUse)                                                       \
  FIELD(std::string, dataChallengeUse)                                                      \
  FIELD(std::string, dataMissionsNew)                                                       \
  FIELD(std::string, dataChallengeNew)                                                      \
  FIELD(std::string, dataMissionsOld)                                                       \
  FIELD(std::string, dataChallengeOld)                                                      \
  FIELD(int, indexItemMissions, 0)                                                          \
  FIELD(int, totalItemMissions, 0)                                                          \
  FIELD(int, runItemMissions, 0)                                                            \
  FIELD(int, indexBonusMissions, 0)                                                         \
  FIELD(int, totalBonusMissions, 0)                                                         \
  FIELD(int, indexBonusChallenge, 0)                                                        \
  FIELD(int, totalBonusChallenge, 0)                                                        \
  FIELD(std::vector<std::string>, listTextRequire)                                          \
  FIELD(std::vector<std::string>, listTextColect)                                           \
  FIELD(bool, autoGetMissions, true)                                                        \
  FIELD(bool, autoGetChallenge, true)                                                       \
  FIELD(std::vector<ListMissionsClass>, listMissions)                                       \
  FIELD(std::vector<ListChallengeClass>, listChallenge)                                     \
  FIELD(std::vector<MissionReward>, listRewardsPaid)                                        \
  /* ---- coin pitch state ---- */                                                          \
  FIELD(float, maxPitchCoin, 0.95f)                                                         \
  FIELD(float, minPitchCoin, 0.75f)                                                         \
  FIELD(float, pitchCoin, 0.95f)                                                            \
  FIELD(float, numChangePith, 0.04f)                                                        \
  FIELD(float, oldTime, 0)                                                                  \
  FIELD(float, oldTimePlayCoin, 0)                                                          \
  /* ---- sound (filled at start-up) ---- */                                                \
  FIELD(std::vector<Ref<AudioSource>>, audioSource) /* the pooled sound players */          \
  FIELD(AudioClipRef, audioBackgrond)                                                       \
  FIELD(AudioClipRef, audioRoadBonus)                                                       \
  FIELD(AudioClipRef, audioButton)                                                          \
  FIELD(AudioClipRef, audioTapPlay)                                                         \
  FIELD(AudioClipRef, audioOpenBox)                                                         \
  FIELD(AudioClipRef, audioSwipeMove)                                                       \
  FIELD(AudioClipRef, audioSwipeUp)                                                         \
  FIELD(AudioClipRef, audioSwipeDown)                                                       \
  FIELD(AudioClipRef, audioUpSkis)                                                          \
  FIELD(AudioClipRef, audioCollider)                                                        \
  FIELD(AudioClipRef, audioColliderDie)                                                     \
  FIELD(AudioClipRef, audioFall)                                                            \
  FIELD(AudioClipRef, audioSurprise)                                                        \
  FIELD(AudioClipRef, audioShowMessage)                                                     \
  FIELD(AudioClipRef, audioRocket)                                                          \
  FIELD(AudioClipRef, audioCable)                                                           \
  FIELD(AudioClipRef, audioTrapoline)                                                       \
  FIELD(AudioClipRef, audioBrokenGlass)                                                     \
  FIELD(AudioClipRef, audioParReborn)                                                       \
  FIELD(AudioClipRef, audioParColSkis)                                                      \
  FIELD(AudioClipRef, audioBonusText)                                                       \
  FIELD(AudioClipRef, audioEatBonusBox)                                                     \
  FIELD(AudioClipRef, audioPoStart)                                                         \
  FIELD(AudioClipRef, audioPoNear)                                                          \
  FIELD(AudioClipRef, audioPoFar)                                                           \
  /* ---- pictures (filled at start-up) ---- */                                             \
  FIELD(std::vector<PictureRef>, listIconItem)                                              \
  FIELD(std::vector<PictureRef>, listIconBonus)                                             \
  FIELD(PictureRef, iconHeadStart)                                                          \
  FIELD(PictureRef, iconScoreBooster)                                                       \
  FIELD(PictureRef, iconAvatarNull)                                                         \
  /* ---- scene references (set by the start-up objects and the main screen) ---- */        \
  FIELD(Ref<GameObject>, containMainGame)                                                   \
  FIELD(Ref<GameObject>, containHeroConstruct)                                              \
  FIELD(Ref<GameObject>, containAchievement)                                                \
  FIELD(Ref<GameObject>, containShopItem)                                                   \
  FIELD(Ref<GameObject>, containHighScore)                                                  \
  FIELD(Ref<GameObject>, containOpenBox)                                                    \
  FIELD(Ref<GameObject>, textCoinPlay)                                                      \
  FIELD(Ref<GameObject>, textScorePlay)                                                     \
  FIELD(Ref<GameObject>, textXPointPlay)                                                    \
  FIELD(Ref<GameObject>, textHighScore)                                                     \
  FIELD(Ref<GameObject>, itemShoeLeft)                                                      \
  FIELD(Ref<GameObject>, itemShoeRight)                                                     \
  FIELD(Ref<GameObject>, itemMagnet)                                                        \
  FIELD(Ref<GameObject>, itemRocket)                                                        \
  FIELD(Ref<GameObject>, itemCable)                                                         \
  FIELD(Ref<GameObject>, panelShowEatItemsLeft)                                             \
  FIELD(Ref<GameObject>, panelShowEatItemsRight)                                            \
  FIELD(Ref<GameObject>, panelEffectAddPoint)                                               \
  FIELD(Ref<GameObject>, panelHighScoreNow)                                                 \
  FIELD(Ref<GameObject>, panelViewEnemy)                                                    \
  FIELD(Ref<GameObject>, panelGameGuide)                                                    \
  FIELD(Ref<GameObject>, panelMissions)                                                     \
  FIELD(Ref<GameObject>, panelChallenge)                                                    \
  FIELD(Ref<GameObject>, panelBonus)                                                        \
  FIELD(Ref<GameObject>, panelCrackGlass)                                                   \
  FIELD(Ref<GameObject>, panelBGEffectBonus)                                                \
  FIELD(Ref<GameObject>, panelTextEffectBonus)                                              \
  FIELD(Ref<GameObject>, panelTextEffectWinLose)                                            \
  FIELD(Ref<GameObject>, panelFakeCity)                                                     \
  FIELD(Ref<GameObject>, parentResultOnline)                                                \
  FIELD(Ref<GameObject>, containMesItems)                                                   \
  FIELD(Ref<GameObject>, containButtonBuy)                                                  \
  FIELD(Ref<GameObject>, containEffectAddPoint)                                             \
  FIELD(Ref<GameObject>, mesSaveMeBox)                                                      \
  FIELD(Ref<GameObject>, mesNotEnoughKey)                                                   \
  FIELD(Ref<GameObject>, bonusFirstBox)                                                     \
  FIELD(Ref<GameObject>, resultOnlineBox)                                                   \
  FIELD(Ref<GameObject>, parReborn)                                                         \
  FIELD(Ref<GameObject>, parSkisCollider)                                                   \
  FIELD(Ref<GameObject>, parSpeedFly)                                                       \
  FIELD(Ref<GameObject>, textDebug) /* the debug overlay's label */                         \
  FIELD(Ref<GameObject>, poolTerrains)                                                      \
  FIELD(Ref<GameObject>, poolOthers)                                                        \
  FIELD(Ref<GameObject>, listResources)
// clang-format on

class Modules {
 public:
  Modules() = delete;

  // ---- fields (listed with their start values in ZK_MODULES_FIELDS) ----
#define ZK_MODULES_DECLARE(type, name, ...) inline static type name{__VA_ARGS__};
  ZK_MODULES_FIELDS(ZK_MODULES_DECLARE)
#undef ZK_MODULES_DECLARE

  /// Every field back to its start value, as a fresh process has it: the saved
  /// progress, the run and the scene references alike. For tests and for a game
  /// booted again in the same process; the game itself never resets Modules as a whole.
  static void RestoreStartValues();

  // ---- conversions ----
  /// Decimal text to integer: an optional '+' or '-', then the digits up to the first
  /// other character; "" is 0, and a number beyond int is held at INT_MAX or INT_MIN.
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
  /// The five track position keys above, handed to the store as one unit: a crash leaves
  /// either the old position or the new one, never a mix.
  static void SaveTrackPosition();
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
  static GameObject* SetModelUseItem(GameObject* tran, const std::string& codeBody,
                                     const Ref<GameObject>& itemAdd, const std::string& nameItem,
                                     bool autoScale);
  /// Destroys the attached model of that name, if any.
  static void RemoveModelUseItem(GameObject* tran, std::string_view nameItem);
  /// Hides the attached model of that name and returns it.
  static GameObject* HideModelUseItem(GameObject* tran, std::string_view nameItem);
  /// The "+N" pop-up: a copy of panelEffectAddPoint under parent, gone after timeDestroy.
  static void ShowPanelEffectAddPoint(int pointAdd, Vector3 location, const Ref<GameObject>& parent,
                                      float timeDestroy);
  /// The in-run banner; the track calls it with type 2 as the bonus road begins. Shows
  /// panelTextEffectBonus with the localized "bonus" / "road" lines, plays its
  /// "TextEffectBonusRoadRun" state and records the type in oldTypeMessage. A missing
  /// banner is skipped; the type is still recorded.
  static void ShowMessageBonusRoad(int typeMessage);
  /// The online race's result banner panelTextEffectWinLose: child 1/0 "you win" (type 0,
  /// green) or "you lose" (type 1, red); with a title and a bonus of at least 1, child 1/1
  /// shows the title and 1/2 "+N coins", and N is added to the wallet and saved. Plays
  /// "TextEffectWinLoseRun".
  static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);
  /// Locks or unlocks the in-run buy buttons.
  static void SetAllowHoverbike(bool allow);
  /// Swipe thresholds from the sensitivity setting.
  static void UpdateValueSensitivity();
  /// Redraws panelMissions: the item's icon and "collected/required".
  static void UpdateValueMissions();
  /// Redraws panelChallenge: one letter a label, the collected ones yellow.
  static void UpdateValueChallenge();
  /// Starts the run's item count from zero and loads the accepted mission record, if any,
  /// into the run counters.
  static void ResetMissions();
  /// Clears the collected letters; with an accepted challenge, loads its word into the
  /// letters to collect and draws this run's reward from the record's range.
  static void ResetChallenge();
  /// Pays a mission, challenge or bonus-road reward of kind indexBonus (0 coins, 1 keys,
  /// 2 hoverboards, 3 head starts, 4 score boosters), saves it and shows panelBonus with
  /// the kind's icon and the amount paid; title "" hides the panel's title. Coins are
  /// at least 100 and rounded to hundreds, halves to even. pointShow is not used.
  static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                     Vector3 pointShow);

  // ---- sharing ----
  /// Composes the share text (see ShareText.h) for the current language and best score;
  /// no service receives it. Where there is a window it is copied to the clipboard.
  static void ClickShareFB();
  /// True when listHeroUnlock holds codeHeroReward, the character promised for sharing.
  static bool CheckReceivedFB();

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
  /// Grants the reward of a completed free-reward video named by itemBonusViewAds ("Key" or "Skis").
  static void RewardKeysSkis();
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

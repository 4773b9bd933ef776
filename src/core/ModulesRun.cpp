// The run flow: reset, continue, first-run bonus, game over, leaving a run and
// coming back from the pages.

#include <cmath>

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "track/TerrainController.h"

namespace zk {

// Moves the game between menu, run, revival, result pages and back, using the shared Modules
// fields as the record of the current run. Coins and score gather in per-run fields, and both ways
// of ending a run add them to the saved totals. A revival keeps these fields and clears only the
// item and crash state, while a full reset drops them, so totals must be stored before it. Each
// revival raises timeSaveMe, from which the next price is worked out.
int Modules::PriceReborn() {
  // 2^timeSaveMe, computed as a float like the price label; large counts saturate.
  const double price = std::pow(2.0, timeSaveMe);
  // The limit is checked before the cast because converting an out-of-range double to int is
  // undefined. A count of 3 costs 8, 30 still fits at 1073741824, and 31 gives the cap.
  return price > 2147483647.0 ? 2147483647 : static_cast<int>(price);
}

// Puts run state and the main screen back to their starting values. Coins and score not yet added
// to the totals are lost here, and timeSaveMe at 0 brings the revival price back to 1.
void Modules::ResetGame() {
  statusGame = StatusGame::menu;
  startBonusRoad = false;
  speedGame = 0.78f;
  speedAddMoreUse = 1.0f;
  coinPlayer = 0;
  scorePlayer = 0;
  xPointPlayer = 1;
  numberXpoint = 1;
  useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
  allowUseHoverbike = true;
  distanceEnemy = 1;
  timeSaveMe = 0;
  totalMysteryBox = 0;
  pitchCoin = 0.95f;
  oldTime = 0;
  showScorePlay = false;
  runGameOverEffect = false;
  getPointFirst = false;
  ResetMissions();
  ResetChallenge();
  SceneOps::Show(panelCrackGlass, false);
  SceneOps::CallOn(listResources, "CallStart");  // the opponents' loader
  for (const Ref<GameObject>* p : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                   &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
    SceneOps::Show(*p, false);
  // The guide starts over from its first step, with every part visible and the arrow unrotated.
  if (gameGuide == "YES" && panelGameGuide) {
    stepGuide = 0;
    for (Transform* c : panelGameGuide->transform.Children()) c->gameObject().SetActive(true);
    if (Transform* t = panelGameGuide->transform.Find("TextGuide")) SceneOps::SetText(&t->gameObject(), "Swipe left");
    if (Transform* t = panelGameGuide->transform.Find("ArrowGuide")) t->SetLocalEulerAngles({0, 0, 0});
    if (Transform* t = panelGameGuide->transform.Find("IconItemBuy")) SceneOps::SetImageEnabled(&t->gameObject(), false);
  }
  SceneOps::DestroyChildren(containButtonBuy);
  SceneOps::DestroyChildren(containMesItems);
  SceneOps::SetText(textXPointPlay, std::string("x").append(std::to_string(xPointPlayer)));
  SceneOps::CallOn(poolOthers, "ResetAllItems");
  startViewOnline = false;
}

// Returns false and changes nothing when there are too few keys. The price is taken before
// RebornGame raises timeSaveMe, so this revival pays the price as it stood and the next one costs
// double, up to the cap.
bool Modules::HandleReborn() {
  const int price = PriceReborn();
  if (totalKey < price) return false;
  totalKey = SaturatingSub(totalKey, price);
  SaveKey();
  HeroController* hero = mainCharacter ? mainCharacter->GetComponent<HeroController>() : nullptr;
  if (hero) hero->ResetItemUse();
  RebornGame();
  if (hero) hero->ReStart();
  if (parReborn) {
    parReborn->SetActive(true);
    SceneOps::PlayParticles(parReborn);
  }
  PlayAudioClipFree(audioParReborn);
  // The position is read after ReStart, so the clearing is centred on where the hero now stands.
  // The radius grows with speed: a range of 50 at 0.78 clears 39 units.
  if (hero) ClearAroundRunner(hero->transform().Position(), rangeReborn * speedGame);
  if (PageMainGame* page = PageMainGame::Find())
    if (auto* chaser = page->createEnemyLeft ? page->createEnemyLeft->GetComponent<EnemyController>() : nullptr)
      chaser->ReStart(false);
  if (hero) hero->statusHero = StatusHero::run;
  return true;
}

// Unlike ResetGame, this leaves speedGame, coins, score and mystery boxes as they were.
void Modules::RebornGame() {
  statusGame = StatusGame::play;
  speedAddMoreUse = 1.0f;
  useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
  distanceEnemy = 2;
  timeSaveMe = SaturatingAdd(timeSaveMe, 1);
  SceneOps::Show(panelCrackGlass, false);
  runGameOverEffect = false;
  getPointFirst = false;
}

// The coins are added on every call, while the board is added only if it is not yet owned. The
// method does not test bonusFirst, so that choice is the caller's.
void Modules::ShowBonusFirst() {
  totalCoin = SaturatingAdd(totalCoin, 5000);
  SaveCoin();
  bool owned = false;
  for (const std::string& c : listSkisUnlock) owned |= c == codeSkisReward;
  if (!owned) {
    listSkisUnlock.push_back(codeSkisReward);
    SaveListSkisUnlock();
  }
  bonusFirst = 1;
  SaveBonusWinFirst();
  if (bonusFirstBox) {
    bonusFirstBox->SetActive(true);
    SceneOps::SetTrigger(bonusFirstBox, "TriOpen");
  }
}

namespace {
void OpenPageAfterRun(const Ref<GameObject>& page) {
  SceneOps::Show(page, true);
  SceneOps::Show(Modules::containMainGame, false);
  SceneOps::CallOnChild(page, "MainCamera", "CallStart");
}
}  // namespace

// Must run once per finished run: coinPlayer is not cleared after being added to the total. Just
// one page opens, and a new high score comes before mystery boxes.
void Modules::HandleGameOver() {
  // The online race of the run: one not won by now is lost.
  if (PageMainGame* page = PageMainGame::Find()) SceneOps::CallOn(page->containUIPlay, "EndRace");
  CheckShowAds();
  UpdateIndexRunTerrain();
  showScorePlay = true;
  totalCoin = SaturatingAdd(totalCoin, coinPlayer);
  SaveCoin();
  // Equalling the record is not a new high score.
  if (scorePlayer > totalScore) {
    totalScore = scorePlayer;
    SaveScore();
    OpenPageAfterRun(containHighScore);
  } else if (totalMysteryBox >= 1) {
    // Names the page that is to follow the box page.
    nextPageOpenBox = "ShowAchievement";
    OpenPageAfterRun(containOpenBox);
  } else {
    OpenPageAfterRun(containAchievement);
  }
}

void Modules::CheckShowAds() {
  // Counts calls up to the limit: with timeShowInterstitial at 3, two calls only count and the
  // third shows the ad and starts again. At 1 or less, every call shows one.
  if (runTimeShowInterstitial < timeShowInterstitial - 1) {
    ++runTimeShowInterstitial;
  } else {
    AdsPackage::ShowInterstitial();
    runTimeShowInterstitial = 0;
  }
}

void Modules::UpdateIndexRunTerrain() {
  TerrainController* track = SceneOps::MainTerrain();
  if (!track) return;
  const ResumePoint p = track->GetPointRunTerrain();
  // A negative code means no usable position, so the previously saved one is kept whole.
  if (Mathf::RoundToInt(p.codeIndex) < 0) return;
  indexTypeTerrain = Mathf::RoundToInt(p.sceneIndex);
  indexRunTerrain = Mathf::RoundToInt(p.codeIndex);
  pointRunTerrain = p.z;
  pointHeroTerrain = p.ground;
  listCodeTerrain = track->listCodeTerrain;
  SaveTrackPosition();
}

void Modules::LeaveRunToMenu(bool fromPause) {
  CheckShowAds();
  // A run left from the pause panel needs normal time again before the menu appears.
  if (fromPause) Time::SetTimeScale(1);
  UpdateIndexRunTerrain();
  if (scorePlayer > totalScore) {
    totalScore = scorePlayer;
    SaveScore();
  }
  totalCoin = SaturatingAdd(totalCoin, coinPlayer);
  SaveCoin();
  autoTapPlay = false;
  // The page reset comes last, once score and coins have been saved.
  if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

void Modules::ReturnFromPage(const Ref<GameObject>& pageContainer, bool play) {
  PlayAudioClipFree(play ? audioTapPlay : audioButton);
  if (play) autoTapPlay = true;
  SceneOps::Show(containMainGame, true);
  SceneOps::Show(pageContainer, false);
  PageMainGame* page = PageMainGame::Find();
  if (!page) return;
  // After a finished run the page has to be reset before another can start, so even a play request
  // goes that way, with autoTapPlay left set. Otherwise play acts at once.
  if (statusGame == StatusGame::over)
    page->ResetGame();
  else if (play)
    page->CheckTapNow();
}

}  // namespace zk

/*
 * Carries the main screen from the menu into a run and turns pointer input into moves of the
 * runner. Awake hands the screen's references to Modules, and Start calls ResetGame, which
 * rebuilds the menu state. ClickPlayGame then leads by a timed call to StartMainGame and
 * SetupCharacterStart, after which Update ticks RunStartAnimation until it switches to play.
 * Modules::statusGame is the shared state that decides whether taps, Escape and the idle count
 * take effect. Several methods are reached by name through Invoke, so renaming one means changing
 * the text as well.
 */
#include "core/PageMainGame.h"

#include <cmath>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "dialogs/MessageSetting.h"
#include "track/ChangeHeightFog.h"
#include "i18n/AllLanguages.h"
#include "platform/Ads.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "store/ButtonItemBuy.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace zk {

// Looks the page up through Modules::containMainGame, so it depends on Awake having filled that
// in.
PageMainGame* PageMainGame::Find() {
  return SceneOps::PageBehaviour<PageMainGame>(Modules::containMainGame, "CamContent");
}

// Looked up at each call because CreateCharacters replaces the figure. The result is null while
// there is none, so callers test it.
HeroController* PageMainGame::Runner() const {
  return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

// Copies the references set on this screen into Modules, where the other pages and the game logic
// read them. This has to be done before Start, whose ResetGame already works through Modules.
void PageMainGame::Awake() {
  AdsPackage::Initialize();
  AdsPackage::ShowBanner(BannerType::SmartAdaptive);
  // Keeps the configured swipe distances apart from the working values that InputButtonStay reads.
  originSwipeDistY = minSwipeDistY;
  originSwipeDistX = minSwipeDistX;
  Modules::containMainGame = containMainGame;
  Modules::containHeroConstruct = containHeroConstruct;
  Modules::containAchievement = containAchievement;
  Modules::containShopItem = containShopItem;
  Modules::containHighScore = containHighScore;
  Modules::containOpenBox = containOpenBox;
  Modules::textCoinPlay = textCoinPlay;
  Modules::textScorePlay = textScorePlay;
  Modules::textXPointPlay = textXPointPlay;
  Modules::textHighScore = textHighScore;
  Modules::containMesItems = containMesItems;
  Modules::containButtonBuy = containButtonBuy;
  Modules::containEffectAddPoint = containEffectAddPoint;
  Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
  Modules::panelShowEatItemsRight = panelShowEatItemsRight;
  Modules::panelEffectAddPoint = panelEffectAddPoint;
  Modules::panelHighScoreNow = panelHighScoreNow;
  Modules::panelViewEnemy = panelViewEnemy;
  Modules::panelGameGuide = panelGameGuide;
  Modules::panelMissions = panelMissions;
  Modules::panelChallenge = panelChallenge;
  Modules::panelBonus = panelBonus;
  Modules::panelCrackGlass = panelCrackGlass;
  Modules::panelBGEffectBonus = panelBGEffectBonus;
  Modules::panelTextEffectBonus = panelTextEffectBonus;
  Modules::panelTextEffectWinLose = panelTextEffectWinLose;
  Modules::parSpeedFly = parSpeedFly;
  Modules::parReborn = parReborn;
  Modules::parSkisCollider = parSkisCollider;
  Modules::mesSaveMeBox = mesSaveMeBox;
  Modules::mesNotEnoughKey = mesNotEnoughKey;
  Modules::itemShoeLeft = itemShoeLeft;
  Modules::itemShoeRight = itemShoeRight;
  Modules::itemMagnet = itemMagnet;
  Modules::itemRocket = itemRocket;
  Modules::itemCable = itemCable;
  Modules::bonusFirstBox = bonusFirstBox;
  Modules::resultOnlineBox = resultOnlineBox;
  Modules::parentResultOnline = parentResultOnline;
  Modules::panelFakeCity = panelFakeCity;
  ChangeAllLanguage();
}

void PageMainGame::Start() {
  // Fires first after 2 s and then every 2 s. It is not stopped during a run; the method itself
  // returns unless the menu is up.
  InvokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f);
  ResetGame();
  Modules::UpdateValueSensitivity();
  MessageSetting::ApplyReducedEffect();
}

void PageMainGame::Update() {
  Engine& engine = Engine::Current();
  // Runs ahead of the pause check and counts unscaled time, so idling is also measured at time
  // scale 0.
  CountIdle();
  if (engine.TimeScale() == 0) {
    // Paused: a press held across the pause must not turn into a swipe.
    firstSwipe = false;
    oldSwipe.clear();
    return;
  }
  if (engine.GetInput().GetKeyDown(KeyCode::Escape)) {
    // With a dialog open the key is swallowed, and nothing else runs this frame.
    if (!CheckNoMessageShow()) return;
    // Only these two states react. During the opening, when the status is start, Escape does
    // nothing.
    if (Modules::statusGame == StatusGame::play)
      ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu)
      ButtonSettingClick();
  }
  if (mesAniStart) RunStartAnimation();
}

// Adds up the seconds without input while the menu is showing. Input, another game state or a
// hidden main screen puts the count back to 0.
void PageMainGame::CountIdle() {
  const Input& input = Engine::Current().GetInput();
  bool touched = !input.PointerEvents().empty() || !input.ClickRequests().empty();
  // Polls the codes from 0 to F3 and stops at the first hit. Releases count too, so the frame in
  // which a key is let go still resets the count. A code placed after F3 would not be seen.
  for (int k = 0; k <= static_cast<int>(KeyCode::F3) && !touched; ++k)
    touched = input.GetKey(static_cast<KeyCode>(k)) || input.GetKeyUp(static_cast<KeyCode>(k));
  if (touched || Modules::statusGame != StatusGame::menu || !SceneOps::IsShown(containMainGame))
    idleSeconds = 0;
  else
    idleSeconds += Time::UnscaledDeltaTime();
}

// ---------------------------------------------------------------- run flow

void PageMainGame::ResetGame() {
  if (parSpeedFly) parSpeedFly->SetActive(false);
  SceneOps::Show(rateBox, false);
  SceneOps::Show(containUIMenu, true);
  SceneOps::Show(containUIPlay, false);
  SceneOps::SetText(textCoinPlay, "0");
  // On the music object rather than this one: this one is hidden with the main screen
  // whenever a page opens, and the music would stop at every run's end.
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, SceneOps::MusicObject());
  SceneOps::SetTrigger(&gameObject(), "TriReset");
  // The camera's follow disables this controller once the move-in ends.
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(true);
  SceneOps::Show(containMainGame, true);
  SceneOps::Show(containHeroConstruct, false);
  SceneOps::Show(containAchievement, false);
  SceneOps::Show(containShopItem, false);
  SceneOps::Show(containHighScore, false);
  SceneOps::Show(containOpenBox, false);
  SceneOps::CallOn(missionsBox, "RefreshMessage");
  SceneOps::CallOn(challengeBox, "RefreshMessage");
  SceneOps::SetText(textSkis, std::to_string(Modules::totalSkis));
  SceneOps::SetText(textKey, std::to_string(Modules::totalKey));
  Modules::ResetGame();
  // The track is reset before CreateCharacters, which hangs the police car on the first shown
  // segment.
  if (TerrainController* track = SceneOps::MainTerrain()) track->ResetTerrain();
  if (CameraController* cam = SceneOps::MainCameraRig()) {
    cam->CallStart();
    // The balloon flight thins the fog; the next run starts in the normal one.
    if (auto* fog = cam->gameObject().GetComponent<ChangeHeightFog>()) {
      fog->ResetValue();
      fog->SetEnabled(false);
    }
  }
  CreateCharacters();
  // Comes last because it can start the next run at once, and ClickPlayGame then hides the menu
  // that was shown above.
  CheckTapNow();
}

// Either starts a run without a tap or asks for a rating. The rating box needs at least three uses
// and a clickRate of 0: with totalUseGame at 2 nothing happens, with 3 the box follows after a
// second.
void PageMainGame::CheckTapNow() {
  if (Modules::autoTapPlay) {
    // Cleared before the start, so the request holds for one run and the reset after it stays in
    // the menu.
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
  } else if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) {
    Invoke("ShowRateBox", 1.0f);
  }
}

void PageMainGame::ClickPlayGame(bool playAudio) {
  // The status stays at menu until StartMainGame runs, so it is the IsInvoking test that stops a
  // second tap during the camera move from starting the run twice.
  if (Modules::statusGame != StatusGame::menu || IsInvoking("StartMainGame")) return;
  // The flag silences only the tap sound; an automatic start still plays the start sound below.
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay);
  Modules::PlayAudioClipFree(Modules::audioPoStart);
  SceneOps::SetTrigger(&gameObject(), "TriPlay");
  SceneOps::Show(rateBox, false);
  SceneOps::Show(containUIMenu, false);
  // The play animation moves the camera in; the run begins when it ends.
  Invoke("StartMainGame", timeAniPlay);
}

void PageMainGame::StartMainGame() {
  // From here until RunStartAnimation sets play, neither a menu tap nor Escape takes effect.
  Modules::statusGame = StatusGame::start;
  SetupCharacterStart();
}

// Prepares the opening scene: it stores where both figures have to end up, moves the runner to its
// show point and sets the clock that RunStartAnimation counts. It moves nothing over time itself.
void PageMainGame::SetupCharacterStart() {
  Modules::PlayAudioClipFree(Modules::audioSurprise);
  HeroController* hero = Runner();
  if (!hero) {
    // Without a figure the start clip has no length: go straight into the run.
    timeAniStart = 0;
    // With both times at 0 the comparison in RunStartAnimation fails on its first call, so the
    // switch to play comes at once.
    runTimeAniStart = 0;
    mesAniStart = true;
    return;
  }
  // Takes off the board that CreateCharacters attached for the menu under the same "Skis" name.
  Modules::RemoveModelUseItem(&hero->gameObject(), "Skis");
  // Must be read before the jump to the show point below, since this is the place the runner
  // glides back to.
  pointHeroTarget = hero->transform().Position();
  if (hero->pointShowHero) {
    Vector3 show = hero->pointShowHero->transform.Position();
    // Only x and z come from the marker; the height is the current ground height, so the runner
    // stands on the track whatever the marker's own height.
    hero->transform().SetPosition({show.x, Modules::pointHeroTerrain, show.z});
  }
  for (auto& o : hero->listObjectHide)
    if (o) o->SetActive(false);
  // The returned value is taken as the length of the opening, so the chase lasts as long as this
  // clip.
  timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
  runTimeAniStart = 0;
  mesAniStart = true;
  if (auto* chaser = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr) {
    chaser->PlayRun();
    // The height is the chaser's present one, so the glide is level and changes only x and z.
    pointEnemyLeftTarget = {chaser->pointX, chaser->transform().Position().y, chaser->pointZNear};
  }
  Invoke("HideCarPolice", 5.0f);
}

// Called by Update while mesAniStart is set. Until the clip time is used up it moves both figures
// toward their targets; the first call after that hands over to the run.
void PageMainGame::RunStartAnimation() {
  const float dt = Time::DeltaTime();
  if (runTimeAniStart < timeAniStart) {
    // At 7.5 units per second a 0.02 s frame moves the figure 0.15 units. Each figure is tested on
    // its own, as either may be absent.
    if (HeroController* hero = Runner())
      hero->transform().SetPosition(
          Vector3::MoveTowards(hero->transform().Position(), pointHeroTarget, 7.5f * dt));
    if (createEnemyLeft)
      createEnemyLeft->transform.SetPosition(
          Vector3::MoveTowards(createEnemyLeft->transform.Position(), pointEnemyLeftTarget, 7.5f * dt));
    runTimeAniStart += dt;
    return;
  }
  // Cleared first, so the hand-over below happens once even though it returns early in one case.
  mesAniStart = false;
  // A short clip can end before the glide does: in 1 s the runner covers 7.5 units, so from 9
  // units away the last 1.5 are made up here.
  if (HeroController* hero = Runner()) hero->transform().SetPosition(pointHeroTarget);
  Modules::statusGame = StatusGame::play;
  SceneOps::Show(containUIPlay, true);
  // An online match cannot be paused, so the button is shown but does not react.
  SceneOps::SetInteractable(buttonPause, !Modules::startViewOnline);
  CreateButtonItemBuys();
  SetupCharacterPlay();
  Invoke("CheckAvatarEnemy", 1.0f);
  // Both panels are hidden first, because the tutorial branch must start without them; the other
  // branch shows them again if they have content.
  SceneOps::Show(panelMissions, false);
  SceneOps::Show(panelChallenge, false);
  if (Modules::gameGuide == "YES") {
    if (Modules::startViewOnline) {
      Modules::gameGuide = "NO";  // in memory only: an online match skips the tutorial
      return;
    }
    Modules::SetAllowHoverbike(false);
    SceneOps::Show(panelGameGuide, true);
    if (panelGameGuide)
      if (Transform* t = panelGameGuide->transform.Find("TextGuide"))
        SceneOps::SetText(&t->gameObject(), Tr(AllLanguages::playSwipeLeft));
    Modules::distanceEnemy = 2;
  } else {
    ShowMissionsChallenge();
  }
}

// Passes both figures from the opening to their own run logic. Either may be missing, and the
// other still starts.
void PageMainGame::SetupCharacterPlay() {
  if (HeroController* hero = Runner()) {
    hero->SetupShowMenu(0);
    hero->ReStart();
  }
  if (auto* chaser = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
    chaser->ReStart(false);
}

// Replaces the runner, the police car and the chaser with fresh copies for the next run. Heights
// are measured from the saved ground height g: with g at 1.5 the camera parent sits at 1.5 and the
// runner at 1.8.
void PageMainGame::CreateCharacters() {
  const float g = Modules::pointHeroTerrain;
  if (parentCam) parentCam->transform.SetPosition({0, g, 0});
  if (Modules::mainCharacter) {
    Engine::Current().Destroy(Modules::mainCharacter.Get());
    // If no asset matches the selected code, the reference stays empty and Runner returns null
    // instead of the old figure.
    Modules::mainCharacter.Reset();
  }
  GameObject* hero = nullptr;
  for (const Ref<GameObject>& asset : Modules::listHeroUse) {
    auto* id = asset ? asset->GetComponent<HeroController>() : nullptr;
    // The first asset with the selected id is used, and the loop ends there.
    if (!id || id->idHero != Modules::codeHeroUse) continue;
    hero = Engine::Current().Instantiate(*asset, containMainGame ? &containMainGame->transform : nullptr);
    break;
  }
  HeroController* runner = hero ? hero->GetComponent<HeroController>() : nullptr;
  if (runner) {
    hero->SetActive(true);
    hero->transform.SetPosition({0, g + 0.3f, 0});
    Modules::mainCharacter = hero;
    runner->CallAniMenu(runner->aniActionMenu, 1.0f, true);
    // The board is matched by object name and is needed by SetModelUseItem below. Without a match
    // mySkis keeps what the asset came with.
    for (const Ref<GameObject>& board : Modules::listSkisUse)
      if (board && board->name == Modules::codeSkisUse) runner->mySkis = board;
  }
  // A hide still pending from the previous run, up to 5 s old, would otherwise make the new car
  // vanish in the menu.
  CancelInvoke("HideCarPolice");
  if (policeCar) {
    if (carPolice) Engine::Current().Destroy(carPolice.Get());
    // The car stands on the first shown segment, so it scrolls away with the track.
    Transform* segment = nullptr;
    if (TerrainController* track = SceneOps::MainTerrain(); track && !track->listShowTerrain.empty())
      if (TerrainInformation* first = track->listShowTerrain.front().Get()) segment = &first->transform();
    // Without a track or a shown segment the car is created with no parent and is still placed
    // below.
    carPolice = Engine::Current().Instantiate(policeCar, segment);
    // Set after parenting and as a world position, so the segment's own place does not shift the
    // car.
    if (carPolice) carPolice->transform.SetPosition(pointPoliceCar + Vector3{0, g, 0});
  }
  if (runner) Modules::SetModelUseItem(hero, runner->codeBody, runner->mySkis, "Skis", true);
  if (createEnemyLeft) Engine::Current().Destroy(createEnemyLeft.Get());
  // Emptied so that a screen without an enemyLeft asset leaves no reference to the destroyed
  // chaser.
  createEnemyLeft.Reset();
  if (enemyLeft) {
    createEnemyLeft = Engine::Current().Instantiate(enemyLeft, pointStartEnemyLeft + Vector3{0, g, 0},
                                                    Quaternion::Identity(),
                                                    containMainGame ? &containMainGame->transform : nullptr);
    // The chaser waits in its idle pose until SetupCharacterStart calls PlayRun.
    if (auto* chaser = createEnemyLeft ? createEnemyLeft->GetComponent<EnemyController>() : nullptr)
      chaser->PlayIdleStart();
  }
}

// ---------------------------------------------------------------- input

bool PageMainGame::CheckNoMessageShow() const {
  // Update relies on this list to swallow Escape. A new dialog has to be added here, or the key
  // would open the pause or settings box on top of it.
  for (const Ref<GameObject>* box :
       {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox, &missionsBox,
        &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox, &networkBox,
        &roomBox, &findOpponentsBox, &bonusFirstBox, &resultOnlineBox})
    if (SceneOps::IsShown(*box)) return false;
  return true;
}

Vector2 PageMainGame::PointerPosition() const { return Engine::Current().GetInput().MousePosition(); }

// A point far outside the screen, so the next press is too distant to count as the second of a
// pair.
void PageMainGame::ResetDoubleTap() { oldTap = {-1000, -1000}; }

// A press does two jobs: close to the previous one it uses the board as a double tap, and in
// either case it becomes the start of a possible swipe.
void PageMainGame::InputButtonDown() {
  const Vector2 p = PointerPosition();
  const float w = static_cast<float>(Screen::Width());
  const float d = Vector2::Distance(oldTap, p);
  // The 10 units are scaled to the real width: with a KTCScenes.x of 720 and a screen 1440 pixels
  // wide, the second tap may be up to 20 pixels away.
  if (d <= 10.f * w / Modules::KTCScenes.x) {
    if (HeroController* hero = Runner()) hero->UseSkis();
    // Forgets the pair once used, so a quick third tap begins a new one instead of using another
    // board.
    oldTap = {-1000, -1000};
  } else {
    oldTap = p;
    // The remembered tap lasts no longer than a quarter of a second, so two slow taps on the same
    // spot are not a pair.
    Invoke("ResetDoubleTap", 0.25f);
  }
  startPos = p;
  firstSwipe = true;
}

// Turns a held press into at most one move. Distances are measured from the press point, so a slow
// drag adds up over several calls until it passes the limit.
void PageMainGame::InputButtonStay() {
  if (!firstSwipe) return;
  const Vector2 p = PointerPosition();
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  const float dx = std::fabs(p.x - startPos.x);
  const float dy = std::fabs(p.y - startPos.y);
  std::string direction;
  // The longer axis decides, and equal distances count as vertical. If that axis is under its own
  // limit the press stays armed and is tested again at the next call.
  if (dx <= dy) {
    // Scaled by height as the tap is by width: a minimum of 40 with a KTCScenes.y of 1280 needs
    // more than 60 pixels on a screen 1920 high.
    if (dy <= minSwipeDistY * h / Modules::KTCScenes.y) return;
    direction = p.y - startPos.y > 0 ? "up" : "down";
  } else {
    if (dx <= minSwipeDistX * w / Modules::KTCScenes.x) return;
    direction = p.x - startPos.x > 0 ? "right" : "left";
  }
  // oldSwipe is cleared on release and on pause, so this is true for the first swipe after either.
  const bool first = oldSwipe.empty();
  oldSwipe = direction;
  if (HeroController* hero = Runner()) {
    if (direction == "up")
      hero->MoveUp(first);
    else if (direction == "down")
      hero->MoveDown(first);
    else if (direction == "right")
      hero->MoveRight(first);
    else
      hero->MoveLeft(first);
  }
  // Disarms the press: a further move needs a new InputButtonDown, however far the finger goes on.
  firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
  firstSwipe = false;
  oldSwipe.clear();
}

// ---------------------------------------------------------------- menu

void PageMainGame::ShowMissionsChallenge() {
  // Empty text means no missions are set, and the panel stays hidden. The values are brought up to
  // date before the panel appears.
  if (!Modules::dataMissionsUse.empty()) {
    Modules::UpdateValueMissions();
    SceneOps::Show(panelMissions, true);
  }
  if (!Modules::dataChallengeUse.empty()) {
    Modules::UpdateValueChallenge();
    SceneOps::Show(panelChallenge, true);
    // Only the challenge panel is taken away again after 2 s; the missions panel has no such timer
    // here.
    Invoke("AudoHideChallenge", 2.0f);
  }
}

// Reached by name from the Invoke above, so its spelling has to match in both places.
void PageMainGame::AudoHideChallenge() { SceneOps::Show(panelChallenge, false); }

void PageMainGame::HideCarPolice() { SceneOps::Show(carPolice, false); }

// Compares the totals with those seen at the last poll and shows the difference: from 10 to 13
// boards the effect gets 3. Changes made during a run wait until the menu is back, because the
// method returns before it updates the old values.
void PageMainGame::EffectAddSkisKeys() {
  if (Modules::statusGame != StatusGame::menu) return;
  if (Modules::totalSkis != oldValueSkis) {
    Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, {0, 0, 0}, parentSkis, 0.3f);
    Invoke("UpdateNewTotalSkis", 0.3f);
    // Taken over at once and not after the delay, so the next poll does not show the same change
    // again.
    oldValueSkis = Modules::totalSkis;
  }
  if (Modules::totalKey != oldValueKeys) {
    Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, {0, 0, 0}, parentKey, 0.3f);
    Invoke("UpdateNewTotalKey", 0.3f);
    oldValueKeys = Modules::totalKey;
  }
}

// Reads the total when the delay ends, so a change made within those 0.3 s is already in the
// label.
void PageMainGame::UpdateNewTotalSkis() { SceneOps::SetText(textSkis, std::to_string(Modules::totalSkis)); }
void PageMainGame::UpdateNewTotalKey() { SceneOps::SetText(textKey, std::to_string(Modules::totalKey)); }
void PageMainGame::UpdateKeys() { SceneOps::SetText(textTotalKeySave, std::to_string(Modules::totalKey)); }

void PageMainGame::UpdateNeedKeys(int total) {
  SceneOps::SetText(textNeedKeys, Tr(AllLanguages::playKeyNeed) + " " + std::to_string(total));
}

// Each row pairs a label with its texts, and the loop gives it the font and the current language.
// A new fixed label needs only a new row.
void PageMainGame::ChangeAllLanguage() {
  const std::pair<Ref<GameObject>*, const Texts*> labels[] = {
      {&textTapToPlay, &AllLanguages::menuTapToPlay},
      {&textButMission, &AllLanguages::menuMissions},
      {&textButChallenge, &AllLanguages::menuChallenge},
      {&textButUpVideo, &AllLanguages::menuUpVideo},
      {&textButTopRun, &AllLanguages::menuTopRun},
      {&textButHero, &AllLanguages::menuHero},
      {&textButShop, &AllLanguages::menuShop},
      {&textButOnline, &AllLanguages::menuOnline},
      {&textButApply, &AllLanguages::menuApply},
      {&textButCancel, &AllLanguages::menuCancel},
      {&textFindOpponents, &AllLanguages::menuFindOpponents},
      {&textTitleBonusFirst, &AllLanguages::playBonusTitle},
      {&textContentBonusFirst, &AllLanguages::playBonusContent},
      {&textButtonBonusFirst, &AllLanguages::playBonusButton},
      {&textNoteGetFree, &AllLanguages::menuGetFree},
  };
  for (const auto& [label, texts] : labels) {
    SceneOps::SetFont(*label, false);
    SceneOps::SetText(*label, Tr(*texts));
  }
  // Font only: this text carries a number, so UpdateNeedKeys builds it when the number is known.
  SceneOps::SetFont(textNeedKeys, false);
}

// The box is activated before the trigger is set, so the opening animation runs on an active
// object. A box that is not assigned is skipped.
void PageMainGame::OpenDialog(const Ref<GameObject>& box) {
  if (!box) return;
  box->SetActive(true);
  SceneOps::SetTrigger(box, "TriOpen");
}

void PageMainGame::ButtonPauseGameClick() {
  // The low two bits are 0 for counts 0, 4 and 8, so an ad is requested on the first click and on
  // every fourth one after it.
  if ((counter & 3) == 0) AdsPackage::ShowInterstitial();
  ++counter;
  // Escape calls this method too, so disabling the button is not enough to keep an online match
  // from pausing.
  if (Modules::startViewOnline) return;
  Modules::PlayAudioClipFree(Modules::audioButton);
  OpenDialog(mesPauseGame);
  SceneOps::CallOn(mesPauseGame, "ShowMessageBox");
}

void PageMainGame::ButtonSettingClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!mesSetting) return;
  mesSetting->SetActive(true);
  // Runs between activation and the opening trigger, which is why OpenDialog is not used here.
  SceneOps::CallOn(mesSetting, "StartShowMessage");
  SceneOps::SetTrigger(mesSetting, "TriOpen");
}

namespace {
// Shared by the three page buttons. The main screen is hidden only once the page is known to
// exist, so a missing page costs a click sound and not an empty display. The start method is
// called on the page's "MainCamera" child after the page is active.
void OpenPage(const Ref<GameObject>& page, const char* startMethod) {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!page) return;
  SceneOps::Show(Modules::containMainGame, false);
  page->SetActive(true);
  SceneOps::CallOnChild(page, "MainCamera", startMethod);
}
}  // namespace

void PageMainGame::ButtonRankingClick() { OpenPage(containAchievement, "CallStart"); }
void PageMainGame::ButtonHeroClick() { OpenPage(containHeroConstruct, "CallStart"); }
void PageMainGame::ButtonShopClick() { OpenPage(containShopItem, "CallStart"); }

void PageMainGame::ButtonOnlineClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  OpenDialog(findOpponentsBox);
}

void PageMainGame::ButtonSkisMenuClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::CallOn(getSkisBox, "ShowMessageBox");
  OpenDialog(getSkisBox);
}

void PageMainGame::ButtonKeyMenuClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::CallOn(getKeysBox, "ShowMessageBox");
  OpenDialog(getKeysBox);
}

void PageMainGame::ButtonMissionsClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  // The box renews its texts before each opening, so a language change made since the last one
  // shows.
  SceneOps::CallOn(missionsBox, "UpdateLanguage");
  OpenDialog(missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::CallOn(challengeBox, "UpdateLanguage");
  OpenDialog(challengeBox);
}

}  // namespace zk

namespace zk {

// Builds the column of usable items at the start of a run. An item the player has none of gets no
// button.
void PageMainGame::CreateButtonItemBuys() {
  // Looked up by name, so a repeated call does not add a second floor.
  if (containButtonBuy && !containButtonBuy->transform.Find("Floor")) {
    // The column of buttons rests on this.
    GameObject* floor = GameObject::Create("Floor", &containButtonBuy->transform);
    // The collider is 20 high and centred here, so its top edge lies at 0, the height of the
    // lowest button.
    floor->transform.SetLocalPosition({0, -10, 0});
    floor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    floor->AddComponent<BoxCollider2D>()->SetSize({120, 20});
  }
  float y = 0;
  if (Modules::totalHeadStart >= 1) {
    CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
    // The booster goes above the head start only if that one exists: with both the buttons sit at
    // 0 and 120, with the booster alone it sits at 0.
    y = 120;
  }
  if (Modules::totalScoreBooster >= 1)
    CallButtonItemBuy(0, y, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
  Modules::SetAllowHoverbike(false);
}

// Makes one button from the shared template and fills in what differs. The icon and number are
// looked up by child name, and a template without one of them still gives a button.
void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const PictureRef& iconButton, int totalTime,
                                     const std::string& codeItem) {
  if (!panelShowBuyItems || !containButtonBuy) return;
  GameObject* button = Engine::Current().Instantiate(*panelShowBuyItems, &containButtonBuy->transform);
  if (!button) return;
  button->SetActive(true);
  button->name = codeItem == "headStart" ? "ButtonHeadStart" : "ButtonScoreBooster";
  button->transform.SetLocalPosition({pointX, pointY, 0});
  button->transform.SetLocalRotation(Quaternion::Identity());
  // Tells the button which item it stands for. It is the same code that chose the object name
  // above.
  if (auto* item = button->GetComponent<ButtonItemBuy>()) item->codeItem = codeItem;
  if (Transform* icon = button->transform.Find("Icon"))
    if (auto* image = icon->gameObject().GetComponent<Image>()) image->SetPicture(iconButton);
  if (Transform* number = button->transform.Find("Number"))
    SceneOps::SetText(&number->gameObject(), std::to_string(totalTime));
  SceneOps::SetTrigger(button, "TriOpen");
}

// Builds the column anew from the current totals, so a used-up head start loses its button and the
// booster moves down to 0.
void PageMainGame::ReCreateButtonItemBuys() {
  SceneOps::DestroyChildren(containButtonBuy);
  CreateButtonItemBuys();
}

// CheckAvatarEnemy, UpdateAvatarEnemy and LoadImage belong to the online opponent
// (online/PageMainGameEnemy.cpp).

}  // namespace zk

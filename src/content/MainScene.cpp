// The main scene: the main screen with its menu and run interface, the pages that
// follow a run, and the dialogs.

#include "content/MainScene.h"

#include "content/BoxPage.h"
#include "content/Chaser.h"
#include "content/FreeGiftDialogs.h"
#include "content/HeroPage.h"
#include "content/MissionDialogs.h"
#include "content/MissionItems.h"
#include "content/Music.h"
#include "content/MusicCrossFade.h"
#include "content/NetworkDialog.h"
#include "content/Pictures.h"
#include "content/ResultsPage.h"
#include "content/RivalPanels.h"
#include "content/RunButtons.h"
#include "content/RunCamera.h"
#include "content/RunDialogs.h"
#include "content/ScorePages.h"
#include "content/SettingsDialog.h"
#include "content/ShopPage.h"
#include "content/SocialDialogs.h"
#include "content/Sounds.h"
#include "content/UiKit.h"
#include "content/WorldPresentation.h"
#include "content/characters/ItemModels.h"
#include "content/characters/Rosters.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/TrackEnvironment.h"
#include "content/track/TrackStage.h"
#include "core/MessageBonusFirst.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "dialogs/CheckActiveMain.h"
#include "dialogs/MessageSetting.h"
#include "dialogs/PlayAudioOnEnable.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/HeroController.h"
#include "runner/ScreenFlash.h"
#include "track/ChangeHeightFog.h"
#include "track/TerrainController.h"
#include "track/TrackHooks.h"

namespace zk {

namespace {

using namespace UiKit;
using UiKit::Anchor;

const std::string& En(const Texts& t) { return t[0]; }

/// The bonus road's curtain: fades in, holds in "BGEffectBonusRoadShow" (the screen fully
/// covered) until "TriClose", then fades out and switches itself off.
AnimatorControllerRef CurtainController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("BGEffectBonusRoad");
    constexpr float kFade = 0.35f;
    auto open = std::make_shared<AnimationClip>("BGEffectBonusRoadOpen", kFade);
    open->AlphaKey("", 0, 0).AlphaKey("", kFade, 1);
    auto shown = std::make_shared<AnimationClip>("BGEffectBonusRoadShow", 1.f);
    shown->AlphaKey("", 0, 1);
    auto close = std::make_shared<AnimationClip>("BGEffectBonusRoadClose", kFade);
    close->AlphaKey("", 0, 1).AlphaKey("", kFade, 0).DeactivateAt(kFade);
    c->AddEmptyState("Idle", 0);
    c->AddState("BGEffectBonusRoadOpen", open);
    c->AddState("BGEffectBonusRoadShow", shown, true);
    c->AddState("BGEffectBonusRoadClose", close);
    c->AddTransition("", "BGEffectBonusRoadOpen", "TriOpen");
    c->AddTransition("", "BGEffectBonusRoadClose", "TriClose");
    c->AddEndTransition("BGEffectBonusRoadOpen", "BGEffectBonusRoadShow");
    return c;
  }();
  return controller;
}

/// A hidden dialog box under the dialog canvas.
Ref<GameObject> BuildDialog(Transform* dialogs, const std::string& name, const std::string& title,
                            Vector2 size = {400, 420}) {
  return &Dialog(name, dialogs, size, title);
}

/// The menu's coin total follows the wallet: it changes at a run's end, in the shop
/// and by rewards, none of which know about this label.
class MenuCoinTotal : public Behaviour {
 public:
  ZK_BEHAVIOUR(MenuCoinTotal)
  Ref<GameObject> label;

 protected:
  void Update() override {
    if (shown_ == Modules::totalCoin || !label) return;
    shown_ = Modules::totalCoin;
    SceneOps::SetText(label, std::to_string(shown_));
  }

 private:
  int shown_ = -1;
};

void BuildMenu(PageMainGame& page, Transform* canvas) {
  GameObject& menu = Element("containUIMenu", canvas, Anchor::Stretch, {0, 0}, {}).gameObject();
  page.containUIMenu = &menu;

  // The whole screen behind the menu buttons starts a run.
  Image& play = Panel("ButtonTapToPlay", &menu.transform, Anchor::Stretch, {0, 0}, {}, Color(0, 0, 0, 0),
                      Picture::Solid("Clear", 4, 4, Color::White()));
  play.gameObject().AddComponent<Button>()->onClick.AddListener(&page, "ClickPlayGameTap");
  // Below the figures' feet, above the bottom row of buttons, on a dark backing: the
  // pale yellow would not read over the sand of the track.
  Panel("BackTapToPlay", &menu.transform, Anchor::Bottom, {0, 106}, {330, 60},
        Color(0.04f, 0.05f, 0.12f, 0.6f))
      .raycastTarget = false;
  Text& tap = Label("TextTapToPlay", &menu.transform, Anchor::Bottom, {0, 104}, {420, 64},
                    En(AllLanguages::menuTapToPlay), 40, Palette::kAccent);
  page.textTapToPlay = &tap.gameObject();
  auto* shade = tap.gameObject().AddComponent<Gradient>();
  shade->SetStartColor(Color::White());
  shade->SetEndColor(Palette::kAccent);

  // Stock counters along the top.
  Image& keys = Panel("parentKey", &menu.transform, Anchor::TopRight, {-16, -16}, {120, 48}, Palette::kPanel);
  WorldPresentation::AddIdleAnimation(
      Panel("IconKey", &keys.transform(), Anchor::Left, {6, 0}, {36, 36}, Color::White(), Pictures::Key(64))
          .gameObject());
  page.textKey =
      &Label("textKey", &keys.transform(), Anchor::Right, {-10, 0}, {70, 40}, "0", 26).gameObject();
  // Centred pivots: the "+N" pop-up of a reward appears at the counter's pivot, and at a
  // corner pivot half of it would lie past the screen's edge.
  keys.gameObject().GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-76, -40}, {120, 48});
  page.parentKey = &keys.gameObject();
  Button& keyPlus = MakeButton("ButtonKeyMenu", &menu.transform, Anchor::TopRight, {-140, -20}, {40, 40},
                               Palette::kGreen, "+", &page, "ButtonKeyMenuClick", 28);
  (void)keyPlus;
  // The coin total beside the keys.
  Image& coins =
      Panel("parentCoin", &menu.transform, Anchor::TopRight, {-192, -16}, {130, 48}, Palette::kPanel);
  Panel("IconCoin", &coins.transform(), Anchor::Left, {6, 0}, {36, 36}, Color::White(), Pictures::Coin(64))
      .raycastTarget = false;
  GameObject& coinText =
      Label("textCoinMenu", &coins.transform(), Anchor::Right, {-8, 0}, {84, 40}, "0", 24).gameObject();
  coins.gameObject().AddComponent<MenuCoinTotal>()->label = &coinText;
  Image& skis =
      Panel("parentSkis", &menu.transform, Anchor::TopRight, {-16, -72}, {120, 48}, Palette::kPanel);
  WorldPresentation::AddIdleAnimation(Panel("IconSkis", &skis.transform(), Anchor::Left, {6, 0}, {36, 36},
                                            Color::White(), Pictures::Hoverboard(64))
                                          .gameObject());
  page.textSkis =
      &Label("textSkis", &skis.transform(), Anchor::Right, {-10, 0}, {70, 40}, "0", 26).gameObject();
  skis.gameObject().GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-76, -96}, {120, 48});
  page.parentSkis = &skis.gameObject();
  MakeButton("ButtonSkisMenu", &menu.transform, Anchor::TopRight, {-140, -76}, {40, 40}, Palette::kGreen, "+",
             &page, "ButtonSkisMenuClick", 28);
  IconButton("ButtonSetting", &menu.transform, Anchor::TopLeft, {16, -16}, {56, 56}, Palette::kPanel,
             Pictures::Gear(64), &page, "ButtonSettingClick");
  BuildSocialMenuButtons(page, &menu.transform);

  Text& free = Label("textNoteGetFree", &menu.transform, Anchor::Top, {-20, -128}, {300, 30},
                     En(AllLanguages::menuGetFree), 16);
  page.textNoteGetFree = &free.gameObject();

  // Missions and challenge on the left.
  page.textButMission =
      &MakeButton("ButtonMissions", &menu.transform, Anchor::Left, {16, 120}, {150, 50}, Palette::kPink,
                  En(AllLanguages::menuMissions), &page, "ButtonMissionsClick", 18)
           .transform()
           .Find("Text")
           ->gameObject();
  page.textButChallenge =
      &MakeButton("ButtonChallenge", &menu.transform, Anchor::Left, {16, 60}, {150, 50}, Palette::kPink,
                  En(AllLanguages::menuChallenge), &page, "ButtonChallengeClick", 18)
           .transform()
           .Find("Text")
           ->gameObject();
  page.textButUpVideo = &MakeButton("ButtonUpVideo", &menu.transform, Anchor::Left, {16, 0}, {150, 50},
                                    Palette::kPanelLight, En(AllLanguages::menuUpVideo), nullptr, "", 16)
                             .transform()
                             .Find("Text")
                             ->gameObject();

  // The main buttons along the bottom.
  struct Entry {
    const char* name;
    const Texts* text;
    const char* method;
    Color color;
    Ref<GameObject>* label;
  } entries[] = {
      {"ButtonRanking", &AllLanguages::menuTopRun, "ButtonRankingClick", Palette::kBlue, &page.textButTopRun},
      {"ButtonHero", &AllLanguages::menuHero, "ButtonHeroClick", Palette::kPink, &page.textButHero},
      {"ButtonShop", &AllLanguages::menuShop, "ButtonShopClick", Palette::kGreen, &page.textButShop},
      {"ButtonOnline", &AllLanguages::menuOnline, "ButtonOnlineClick", Palette::kAccent, &page.textButOnline},
  };
  float x = -171;
  for (const Entry& e : entries) {
    Button& b = MakeButton(e.name, &menu.transform, Anchor::Bottom, {x, 28}, {108, 64}, e.color, En(*e.text),
                           &page, e.method, 20);
    *e.label = &b.transform().Find("Text")->gameObject();
    x += 114;
  }
  // One line each: a long word in some languages would otherwise break in the middle.
  for (Ref<GameObject>* label :
       {&page.textButMission, &page.textButChallenge, &page.textButUpVideo, &page.textButTopRun,
        &page.textButHero, &page.textButShop, &page.textButOnline})
    if (auto* text = (*label)->GetComponent<Text>())
      text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
}

void BuildRunInterface(PageMainGame& page, Transform* canvas) {
  GameObject& run = Element("containUIPlay", canvas, Anchor::Stretch, {0, 0}, {}).gameObject();
  page.containUIPlay = &run;

  Image& scoreBox =
      Panel("PanelScore", &run.transform, Anchor::TopRight, {-12, -12}, {200, 52}, Palette::kPanel);
  page.textScorePlay =
      &Label("textScorePlay", &scoreBox.transform(), Anchor::Center, {0, 0}, {190, 46}, "0000000", 30)
           .gameObject();
  Image& xBox =
      Panel("PanelXPoint", &run.transform, Anchor::TopRight, {-220, -14}, {60, 48}, Palette::kAccent);
  page.textXPointPlay =
      &Label("textXPointPlay", &xBox.transform(), Anchor::Center, {0, 0}, {56, 44}, "x1", 24, Palette::kPanel)
           .gameObject();
  Image& coinBox =
      Panel("PanelCoin", &run.transform, Anchor::TopRight, {-12, -72}, {150, 46}, Palette::kPanel);
  Panel("IconCoin", &coinBox.transform(), Anchor::Left, {6, 0}, {34, 34}, Color::White(), Pictures::Coin(64));
  page.textCoinPlay =
      &Label("textCoinPlay", &coinBox.transform(), Anchor::Right, {-10, 0}, {100, 40}, "0", 26).gameObject();

  Button& pause = IconButton("ButtonPause", &run.transform, Anchor::TopLeft, {14, -14}, {60, 60},
                             Palette::kPanel, Pictures::Pause(64), &page, "ButtonPauseGameClick");
  page.buttonPause = &pause.gameObject();

  // The rival still to beat.
  BuildRivalPanel(page, run);

  // The countdown panels stand in two columns, left at x -490 and right at 250 in the
  // holder's units, rows 60 apart, resting on the holder's floor.
  // The columns span -490 to 480: at this scale they fill the screen's width and the
  // bars stay readable; the first row sits below the buy buttons.
  RectTransform& mesItems = Element("containMesItems", &run.transform, Anchor::Bottom, {0, 40}, {0, 0});
  mesItems.transform().SetLocalScale({0.46f, 0.46f, 1});
  page.containMesItems = &mesItems.gameObject();

  // The in-run buy buttons stand in a column on a floor at the holder's origin.
  RectTransform& buyHolder =
      Element("containButtonBuy", &run.transform, Anchor::BottomRight, {-14, 120}, {96, 260});
  buyHolder.Set({1, 0}, {1, 0}, {0.5f, 0}, {-60, 110}, {96, 260});
  page.containButtonBuy = &buyHolder.gameObject();
  GameObject* buyTemplate = Engine::Current().Instantiate(ButtonItemBuyTemplate(), &run.transform);
  buyTemplate->SetActive(false);
  page.panelShowBuyItems = buyTemplate;
  page.containEffectAddPoint =
      &Element("containEffectAddPoint", &run.transform, Anchor::TopRight, {-240, -105}, {60, 40})
           .gameObject();
  for (auto [field, right] :
       {std::pair{&page.panelShowEatItemsLeft, false}, {&page.panelShowEatItemsRight, true}}) {
    GameObject* panel = Engine::Current().Instantiate(CountdownPanelTemplate(right), &run.transform);
    panel->name = right ? "panelShowEatItemsRight" : "panelShowEatItemsLeft";
    panel->SetActive(false);
    *field = panel;
  }

  // The tutorial's hint: text, a turning arrow and the head-start icon.
  GameObject& guide =
      Element("panelGameGuide", &run.transform, Anchor::Center, {0, 120}, {420, 200}).gameObject();
  // The hint never takes a touch: the turned arrow lies over the middle of the screen,
  // where swipes start.
  // A dark backing behind the prompt, so the yellow text reads over a pale sky too.
  Panel("BackGuide", &guide.transform, Anchor::Top, {0, 4}, {436, 90}, Color(0.04f, 0.05f, 0.12f, 0.78f))
      .raycastTarget = false;
  Text& guideText = Label("TextGuide", &guide.transform, Anchor::Top, {0, -2}, {420, 86}, "Swipe left", 34,
                          Palette::kAccent);
  guideText.raycastTarget = false;
  guideText.SetBestFit(true, 16, 34);  // a long prompt shrinks to stay on its backing
  Panel("ArrowGuide", &guide.transform, Anchor::Bottom, {0, 10}, {80, 80}, Color::White(),
        Pictures::Arrow(96))
      .raycastTarget = false;
  // The same picture the shop and the head-start button show, so "the button with the
  // icon" names something the player can find.
  Image& icon = Panel("IconItemBuy", &guide.transform, Anchor::Bottom, {120, 10}, {64, 64}, Color::White(),
                      Pictures::Boost(96));
  icon.raycastTarget = false;
  icon.SetEnabled(false);
  page.panelGameGuide = &guide;
  guide.SetActive(false);

  for (auto [field, name] : {std::pair{&page.panelViewEnemy, "panelViewEnemy"},
                             {&page.panelMissions, "panelMissions"},
                             {&page.panelChallenge, "panelChallenge"},
                             {&page.panelBonus, "panelBonus"},
                             {&page.panelCrackGlass, "panelCrackGlass"},
                             {&page.panelTextEffectBonus, "panelTextEffectBonus"},
                             {&page.panelTextEffectWinLose, "panelTextEffectWinLose"},
                             {&page.parentResultOnline, "parentResultOnline"}}) {
    GameObject& o = Element(name, &run.transform, Anchor::Center, {0, 0}, {300, 100}).gameObject();
    o.SetActive(false);
    *field = &o;
  }
  BuildRaceView(page, run);
  MissionDialogs::BuildRunPanels(page);
  // The bonus road's curtain: it covers the whole screen while the track changes scene.
  Image& curtain = Panel("panelBGEffectBonus", &run.transform, Anchor::Stretch, {0, 0}, {0, 0},
                         Color(1.0f, 0.96f, 0.86f, 1.0f), nullptr);
  curtain.raycastTarget = false;
  curtain.gameObject().AddComponent<Animator>()->SetController(CurtainController());
  curtain.gameObject().SetActive(false);
  page.panelBGEffectBonus = &curtain.gameObject();
  // The bonus banner sounds whenever it appears, and hides itself at the end of its run.
  page.panelTextEffectBonus->AddComponent<PlayAudioOnEnable>();
  BuildBonusBanner(*page.panelTextEffectBonus);
  run.SetActive(false);
}

/// The pop-up's label rises over its short life.
AnimatorControllerRef AddPointController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("EffectAddPoint");
    auto rise = std::make_shared<AnimationClip>("Rise", 0.3f);
    rise->PositionKey("TextXPoint", 0, {0, 0, 0}).PositionKey("TextXPoint", 0.3f, {0, 24, 0});
    c->AddState("Rise", rise);
    return c;
  }();
  return controller;
}

/// The "+N" pop-up's template: a copy rises from where it is placed.
Ref<GameObject> BuildEffectAddPoint(Transform* holder) {
  static PrefabRef prefab = MakePrefab("EffectAddPoint", [] {
    RectTransform* rt = RectTransform::CreateElement("EffectAddPoint", nullptr, {80, 40});
    // White under the yellow multiplier badge, where a yellow label would vanish.
    Label("TextXPoint", &rt->transform(), Anchor::Center, {0, 0}, {80, 40}, "+1", 30, Color::White());
    rt->gameObject().AddComponent<Animator>()->SetController(AddPointController());
    return &rt->gameObject();
  });
  GameObject* o = Engine::Current().Instantiate(prefab, holder);
  o->SetActive(false);
  return o;
}

void BuildDialogs(PageMainGame& page, Transform* dialogs) {
  // First, so that the settings and free-key dialogs they open draw above them.
  BuildRunDialogs(page, dialogs);
  BuildSettingsDialogs(page, dialogs);
  BuildFreeGiftDialogs(page, dialogs);
  MissionDialogs::BuildDialogs(page, dialogs);
  BuildSocialDialogs(page, dialogs);
  page.networkBox = BuildDialog(dialogs, "networkBox", "");
  page.roomBox = BuildDialog(dialogs, "roomBox", "");
  page.findOpponentsBox = BuildDialog(dialogs, "findOpponentsBox", En(AllLanguages::menuFindOpponents));
  page.resultOnlineBox = BuildDialog(dialogs, "resultOnlineBox", "");
  BuildNetworkDialog(page);

  // Dialogs that only close for now get a close button so a player is never stuck.
  for (Ref<GameObject>* box : {&page.findOpponentsBox}) {
    Transform* frame = (*box)->transform.Find("Box");
    Button& close = MakeButton("ButtonClose", frame, Anchor::Bottom, {0, 24}, {180, 60}, Palette::kBlue,
                               En(AllLanguages::menuCancel), nullptr, "", 24);
    GameObject* target = box->Get();
    close.onClick.AddListener(
        [target] {
          Modules::PlayAudioClipFree(Modules::audioButton);
          if (auto* a = target->GetComponent<Animator>()) a->SetTrigger("TriClose");
        },
        std::string(target->name) + ".Close");
  }

  // The first-run bonus: title, content and the button into the game over.
  GameObject& bonus = Dialog("bonusFirstBox", dialogs, {400, 380}, En(AllLanguages::playBonusTitle));
  auto* message = bonus.AddComponent<MessageBonusFirst>();
  Transform* frame = bonus.transform.Find("Box");
  page.textTitleBonusFirst = &frame->Find("TextTitle")->gameObject();
  Text& content = Label("TextContent", frame, Anchor::Center, {0, 10}, {350, 180},
                        En(AllLanguages::playBonusContent), 22, Palette::kText, true);
  content.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  page.textContentBonusFirst = &content.gameObject();
  Button& ok = MakeButton("ButtonCloseBox", frame, Anchor::Bottom, {0, 24}, {200, 64}, Palette::kGreen,
                          En(AllLanguages::playBonusButton), message, "ButtonCloseBox", 26);
  page.textButtonBonusFirst = &ok.transform().Find("Text")->gameObject();
  page.bonusFirstBox = &bonus;

  // Dialogs animate on real time: some open while the game clock stands still.
  for (Transform* d : dialogs->Children())
    if (auto* animator = d->gameObject().GetComponent<Animator>())
      animator->updateMode = AnimatorUpdateMode::UnscaledTime;
}

}  // namespace

void BuildMainScene() {
  GameObject* main = GameObject::Create("containMainGame");
  GameObject* camContent = GameObject::Create("CamContent", &main->transform);
  auto* page = camContent->AddComponent<PageMainGame>();
  page->containMainGame = main;

  GameObject* mainCamera = GameObject::Create("MainCamera", &main->transform);
  auto* track = mainCamera->AddComponent<TerrainController>();
  TrackStage::SetupController(*track, TrackStage::GameContent());
  track->randomOpening = true;
  Sounds::FillMusic();
  // The music object outlives the scene: one cross-fade on it, whatever scene built it.
  if (GameObject& music = SceneOps::MusicObject(); !music.GetComponent<MusicCrossFade>()) {
    auto* fade = music.AddComponent<MusicCrossFade>();
    fade->menuTheme = Modules::audioBackgrond;
    fade->runTheme = Music::RunTheme();
  }
  // Sky, fog and light follow the scene being streamed.
  auto* environment = mainCamera->AddComponent<TrackEnvironment>();
  environment->track = track;
  environment->SetScenes(TrackStage::GameContent());
  TrackHooks::balloonModel = [] { return SegmentBuilder::BalloonModel(); };
  MissionItems::HookTrack();
  TrackHooks::groundNear = [] {
    auto* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    return hero ? hero->GetGroundNear() : 0.f;
  };
  TrackHooks::showMessageBonusRoad = Modules::ShowMessageBonusRoad;
  // The camera hangs under the main screen's object, whose animations move it in.
  page->parentCam = &BuildCameraRig(&camContent->transform);
  if (Transform* view = page->parentCam->transform.Find("CameraView")) {
    WorldPresentation::SetupCamera(view->gameObject());
    page->parSpeedFly = &WorldPresentation::BuildSpeedLines(view->gameObject());
    environment->heightFog = view->gameObject().GetComponent<ChangeHeightFog>();
  }
  GameObject& curved = WorldPresentation::BuildCurvedWorld();
  // The track is drawn with the main screen and hidden with it.
  GameObject::Create("CheckActiveMain", &main->transform)->AddComponent<CheckActiveMain>();
  camContent->AddComponent<Animator>()->SetController(MainScreenController());
  page->enemyLeft = ChaserTemplate();
  page->policeCar = ChaserCarTemplate();
  page->pointStartEnemyLeft = {-2.3f, 0, -2.0f};
  page->pointPoliceCar = {-5.6f, 0, -9.0f};

  GameObject& canvas = CanvasRoot("CanvasMain", &main->transform, 0);
  // The run's touch surface: every press no control takes.
  RectTransform& surface = Element("TouchSurface", &canvas.transform, Anchor::Stretch, {0, 0}, {});
  auto* touch = surface.gameObject().AddComponent<PointerHandler>();
  touch->catchUnhandled = true;
  touch->onPress.AddListener(page, "InputButtonDown");
  touch->onDrag.AddListener(page, "InputButtonStay");
  touch->onRelease.AddListener(page, "InputButtonUp");
  BuildMenu(*page, &canvas.transform);
  BuildRunInterface(*page, &canvas.transform);
  WireScoreMarker(*track, *page);
  page->panelEffectAddPoint = BuildEffectAddPoint(&canvas.transform);
  // The crash flash and the fall's darkening cover the whole screen, over the run's controls.
  Image& flash = Panel("panelScreenFlash", &canvas.transform, Anchor::Stretch, {0, 0}, {0, 0},
                       Color(1, 1, 1, 0), nullptr);
  flash.raycastTarget = false;
  flash.gameObject().AddComponent<ScreenFlash>();
  // The power-up models are templates of the roster, kept across scenes.
  if (GameObject* roster = Rosters::Build()) {
    using ItemModels::Kind;
    for (auto [field, kind] : {std::pair{&page->itemShoeLeft, Kind::shoeLeft},
                               {&page->itemShoeRight, Kind::shoeRight},
                               {&page->itemMagnet, Kind::magnet},
                               {&page->itemRocket, Kind::rocket},
                               {&page->itemCable, Kind::cable}})
      if (Transform* t = roster->transform.Find(ItemModels::TemplateName(kind))) *field = &t->gameObject();
  }

  page->containHeroConstruct = BuildHeroPage();
  page->containAchievement = BuildResultsPage();
  page->containShopItem = BuildShopPage();
  page->containHighScore = BuildHighScorePage();
  page->containOpenBox = BuildBoxPage();

  GameObject& dialogs = CanvasRoot("CanvasDialogs", nullptr, 10);
  BuildDialogs(*page, &dialogs.transform);
  // The settings' switch and the controller's start-up rule act on one object.
  page->mesSetting->GetComponent<MessageSetting>()->curvedWorld = &curved;
  WorldPresentation::BuildDebugOverlay();
}

}  // namespace zk

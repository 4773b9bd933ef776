/*
 * Builds the bonus banner and the new-high-score page, and supplies the pop-in animation that
 * timed banners share. PopBannerController makes a controller around one named state whose clip
 * scales the object up, holds it, fades it and finally fires "DisableObjects". The high-score page
 * is a self-contained hidden container with its own camera, page behaviour and canvas, where one
 * full-screen control receives the tap.
 */
#include "content/ScorePages.h"

#include <memory>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/EffectUpScore.h"
#include "core/PageHighScore.h"
#include "dialogs/DisableMe.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {
using namespace UiKit;

constexpr float kBannerSeconds = 2.0f;

// Reads the first entry without a check, so the list must hold at least one text.
const std::string& En(const Texts& texts) { return texts.front(); }
AnimatorControllerRef BonusBannerController() {
  static AnimatorControllerRef controller =
      PopBannerController("BonusBanner", "TextEffectBonusRoadRun", kBannerSeconds);
  return controller;
}

}  // namespace

// Makes a new controller on each call, so callers keep the result in a static. The banner
// overshoots to 1.15 at 0.2 s, settles at 0.35 s and starts to fade 0.4 s before the end: with 2
// seconds it is opaque until 1.6. The duration must be longer than 0.4 s, or the second alpha key
// would not come after the first.
AnimatorControllerRef PopBannerController(const std::string& name, const std::string& state, float seconds) {
  auto c = std::make_shared<AnimatorController>(name);
  auto run = std::make_shared<AnimationClip>(state, seconds);
  run->ScaleKey("", 0, {0.3f, 0.3f, 1})
      .ScaleKey("", 0.2f, {1.15f, 1.15f, 1})
      .ScaleKey("", 0.35f, {1, 1, 1})
      .AlphaKey("", 0, 1)
      .AlphaKey("", seconds - 0.4f, 1)
      .AlphaKey("", seconds, 0);
  // Fires when alpha has reached 0, so switching the objects off causes no visible jump.
  run->Event(seconds, "DisableObjects");
  // No transition leads from Idle to the run state, so the banner has to be started by playing
  // that state by name.
  c->AddEmptyState("Idle", 0);
  c->AddState(state, run);
  return c;
}

// Fills an existing object and leaves its active flag as it finds it. The size is set only if the
// object has a RectTransform.
void BuildBonusBanner(GameObject& banner) {
  auto* rect = banner.GetComponent<RectTransform>();
  if (rect) rect->SetSizeDelta({440, 150});
  Panel("Strip", &banner.transform, Anchor::Center, {0, 0}, {440, 150}, Color(0.10f, 0.05f, 0.25f, 0.75f),
        RoundPanel())
      .raycastTarget = false;
  RectTransform& lines = Element("Lines", &banner.transform, Anchor::Center, {0, 0}, {440, 150});
  // The rows are 68 units apart and the labels 66 high, which leaves a gap of 2 between the lines.
  const float rows[2] = {34, -34};
  const Texts* texts[2] = {&AllLanguages::playBonus, &AllLanguages::playRoad};
  for (int i = 0; i < 2; ++i) {
    Text& line = Label(i == 0 ? "TextLine0" : "TextLine1", &lines.transform(), Anchor::Center, {0, rows[i]},
                       {420, 66}, En(*texts[i]), 52, Color::White());
    line.raycastTarget = false;
    auto* gradient = line.gameObject().AddComponent<Gradient>();
    gradient->SetStartColor(Color::FromBytes(255, 240, 120));
    gradient->SetEndColor(Color::FromBytes(255, 150, 0));
  }
  banner.AddComponent<CanvasGroup>();
  banner.AddComponent<Animator>()->SetController(BonusBannerController());
  banner.AddComponent<DisableMe>();
}

Ref<GameObject> BuildHighScorePage() {
  GameObject* container = GameObject::Create("containHighScore");
  GameObject* cam = GameObject::Create("MainCamera", &container->transform);
  // The camera looks back at the character, who runs towards it along +z.
  cam->transform.SetPosition({0, 3.5f, 5.0f});
  cam->transform.SetEulerAngles({20, 180, 0});
  Camera* lens = cam->AddComponent<Camera>();
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = Color::FromBytes(110, 40, 80);
  lens->fieldOfView = 50;
  lens->depth = 5;
  auto* page = cam->AddComponent<PageHighScore>();
  // The camera stands at z = 5 and looks back along -z, so moving from -5 to -0.5 brings the
  // character from 10 units away to 5.5, measured along z.
  page->pointBeginHero = {0, 0, -5.0f};
  page->pointShowHero = {0, 0, -0.5f};
  page->angleBeginHero = {0, 0, 0};

  GameObject& canvas = CanvasRoot("Canvas", &container->transform, 5);
  // The whole page is its tap control.
  Image& tap = Panel("ButtonTapToContinue", &canvas.transform, Anchor::Stretch, {0, 0}, {}, Color(0, 0, 0, 0),
                     Picture::Solid("Clear", 4, 4, Color::White()));
  tap.gameObject().AddComponent<Button>()->onClick.AddListener(page, "TapToContinue");
  Panel("Band", &canvas.transform, Anchor::Top, {0, -100}, {480, 170}, Color(0.09f, 0.05f, 0.16f, 0.55f))
      .raycastTarget = false;
  Text& title = Label("TextTitleHighScore", &canvas.transform, Anchor::Top, {0, -50}, {460, 70},
                      En(AllLanguages::otherNewHighScore), 40, Palette::kAccent);
  Text& score =
      Label("TextHighScore", &canvas.transform, Anchor::Top, {0, -135}, {460, 90}, "0", 64, Color::White());
  score.gameObject().AddComponent<EffectUpScore>();
  Text& hint = Label("TextTapToContinue", &canvas.transform, Anchor::Bottom, {0, 70}, {460, 60},
                     En(AllLanguages::otherTapContinue), 30, Color::White());
  // These labels lie over the tap control; if they took raycasts, a tap on the words would not
  // reach it.
  for (Text* t : {&title, &score, &hint}) t->raycastTarget = false;
  page->textTitleHighScore = &title.gameObject();
  page->textHighScore = &score.gameObject();
  page->textTapToContinue = &hint.gameObject();
  // Deactivated once the page's references are set, so the caller receives a complete but hidden
  // page.
  container->SetActive(false);
  return container;
}

}  // namespace zk

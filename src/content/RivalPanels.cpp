/*
 * Builds in code the parts of the run interface that concern a rival: the score-to-beat panel, the
 * race banner and the marker that flies off. The picture, animation controllers and marker prefab
 * are function-local statics, made at first use and then shared. BuildRivalPanel has to run before
 * BuildRaceView, because it stores the fallback picture in Modules::iconAvatarNull and the
 * banner's avatar reads it from there. Clips find their targets by child name, so the names in the
 * clips and in the built elements must agree.
 */
#include "content/RivalPanels.h"

#include <cmath>
#include <memory>

#include "content/ScorePages.h"
#include "content/UiKit.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "dialogs/AutoDisableMe.h"
#include "dialogs/DisableMe.h"
#include "i18n/AllLanguages.h"
#include "online/RivalPanel.h"
#include "online/RunEffectViewEnemy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "track/RotateQuads.h"
#include "track/TerrainController.h"

namespace zk {

namespace {
using namespace UiKit;

constexpr float kBannerSeconds = 2.6f;
constexpr float kMarkerSeconds = 1.0f;

/// A head and shoulders on a soft blue disc: a player without a picture.
PictureRef NoPictureAvatar() {
  static PictureRef picture = [] {
    constexpr int n = 64;
    auto p = Picture::Solid("iconAvatarNull", n, n, Color(0, 0, 0, 0));
    const Color back = Color::FromBytes(70, 110, 190), figure = Color::FromBytes(225, 235, 250);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float fx = x + 0.5f - n / 2.f, fy = y + 0.5f - n / 2.f;  // y grows downwards
        // Offsets are measured from the disc's centre: the corner pixel (0, 0) gives (-31.5,
        // -31.5), about 44.5 away and beyond the limit of 31.5, so it keeps the transparent fill.
        if (std::hypot(fx, fy) > n / 2.f - 0.5f) continue;
        // The head spans fy -19 to 5. The shoulders are an ellipse centred at fy 30, stretched
        // 1.35 times sideways, whose top is at fy 10, so a strip of the disc shows between the
        // two.
        const bool head = std::hypot(fx, fy + 7) < 12;
        const bool body = fy > 9 && std::hypot(fx / 1.35f, fy - 30) < 20;
        p->SetPixel(x, y, head || body ? figure : back);
      }
    return p;
  }();
  return picture;
}

/// The beaten rival's marker rises and fades over its second of life.
AnimatorControllerRef MarkerController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("EffectAvatar");
    // Movement and scale are keyed on the child "Body" and alpha on the root (the empty path). The
    // clip therefore leaves the root's own position alone, and a copy flies relative to where it
    // was placed. Alpha holds at 1 until 0.5 s, then falls to 0 at the clip's end.
    auto fly = std::make_shared<AnimationClip>("Fly", kMarkerSeconds);
    // Off to the left edge, away from the counters on the right.
    fly->PositionKey("Body", 0, {0, 0, 0})
        .PositionKey("Body", kMarkerSeconds, {-260, -20, 0})
        .ScaleKey("Body", 0, {1, 1, 1})
        .ScaleKey("Body", 0.15f, {1.2f, 1.2f, 1})
        .ScaleKey("Body", kMarkerSeconds, {0.6f, 0.6f, 1})
        .AlphaKey("", 0, 1)
        .AlphaKey("", 0.5f, 1)
        .AlphaKey("", kMarkerSeconds, 0);
    c->AddState("Fly", fly);
    return c;
  }();
  return controller;
}

// The root carries the CanvasGroup and Animator, and the visible parts hang under "Body", which is
// the split the "Fly" clip expects. Renaming "Body" or putting a panel directly under the root
// would leave that part out of the movement.
PrefabRef MarkerTemplate() {
  static PrefabRef prefab = MakePrefab("EffectAvatar", [] {
    RectTransform* rt = RectTransform::CreateElement("EffectAvatar", nullptr, {200, 60});
    RectTransform& body = Element("Body", &rt->transform(), Anchor::Center, {0, 0}, {200, 60});
    Panel("Back", &body.transform(), Anchor::Center, {0, 0}, {200, 60}, Palette::kGreen).raycastTarget =
        false;
    Panel("Avatar", &body.transform(), Anchor::Left, {6, 0}, {50, 50}, Color::White(), nullptr)
        .raycastTarget = false;
    Text& name = Label("TextHighScore", &body.transform(), Anchor::Right, {-6, 0}, {134, 50}, "", 20);
    name.SetBestFit(true, 10, 20);
    name.raycastTarget = false;
    rt->gameObject().AddComponent<CanvasGroup>();
    rt->gameObject().AddComponent<Animator>()->SetController(MarkerController());
    return &rt->gameObject();
  });
  return prefab;
}

// The 2.6 s include the shared 0.4 s fade, so the banner stays opaque until 2.2 s.
AnimatorControllerRef WinLoseController() {
  static AnimatorControllerRef controller =
      PopBannerController("WinLoseBanner", "TextEffectWinLoseRun", kBannerSeconds);
  return controller;
}
}  // namespace

void BuildRivalPanel(PageMainGame& page, GameObject& run) {
  Modules::iconAvatarNull = NoPictureAvatar();
  // Below the pause button, clear of the score, coin and multiplier boxes on the right.
  Image& rival =
      Panel("panelHighScoreNow", &run.transform, Anchor::TopLeft, {14, -86}, {214, 66}, Palette::kPanel);
  rival.raycastTarget = false;
  Panel("Edge", &rival.transform(), Anchor::Left, {3, 0}, {5, 44}, Palette::kPink).raycastTarget = false;
  // Empty until the first target is set up: the ring turns over a faint slot.
  Image& avatar =
      Panel("Avatar", &rival.transform(), Anchor::Left, {10, 0}, {56, 56}, Color(1, 1, 1, 0.25f), nullptr);
  avatar.SetPicture(nullptr);
  avatar.raycastTarget = false;
  avatar.gameObject().AddComponent<RivalAvatar>();
  // Four dots turning over the picture while a download is on its way.
  RectTransform& ring = Element("AvatarWait", &avatar.transform(), Anchor::Center, {0, 0}, {34, 34});
  for (Vector2 at : {Vector2{0, 12}, Vector2{12, 0}, Vector2{0, -12}, Vector2{-12, 0}})
    Panel("Dot", &ring.transform(), Anchor::Center, at, {9, 9}, Palette::kAccent).raycastTarget = false;
  ring.gameObject().AddComponent<RotateQuads>()->speedRotate = -240;
  ring.gameObject().AddComponent<AutoDisableMe>()->imageCheck = &avatar;
  Text& name = Label("TextHighScore", &rival.transform(), Anchor::TopRight, {-8, -4}, {136, 26}, "", 18,
                     Palette::kAccent);
  name.SetBestFit(true, 10, 18);
  name.SetAlignment(TextAnchor::MiddleLeft);
  name.raycastTarget = false;
  // This name differs from the label above only in its first letter: "TextHighScore" holds the
  // rival's name, "textHighScore" the points. The page is given the points label, so a lookup by
  // name must match the case.
  Text& points = Label("textHighScore", &rival.transform(), Anchor::BottomRight, {-8, 4}, {136, 34}, "0", 28);
  points.SetAlignment(TextAnchor::MiddleLeft);
  points.raycastTarget = false;
  page.textHighScore = &points.gameObject();
  page.panelHighScoreNow = &rival.gameObject();
  rival.gameObject().SetActive(false);
}

void BuildRaceView(PageMainGame& page, GameObject& run) {
  // The page must already have its banner object, since the reference is taken without a check.
  GameObject& banner = *page.panelTextEffectWinLose;
  if (auto* rect = banner.GetComponent<RectTransform>()) rect->SetSizeDelta({440, 250});
  RectTransform::Of(banner).SetAnchoredPosition({0, 90});
  // The backing covers the result and the rival; RunEffectViewEnemy lengthens it
  // downwards when a milestone's title and coins show.
  Image& strip =
      Panel("Strip", &banner.transform, Anchor::Top, {0, 0}, {440, 170}, Color(0.06f, 0.08f, 0.2f, 0.82f));
  strip.raycastTarget = false;
  RectTransform& lines = Element("Lines", &banner.transform, Anchor::Center, {0, 0}, {440, 250});
  Text& head = Label("TextResult", &lines.transform(), Anchor::Top, {0, -10}, {420, 76},
                     AllLanguages::playYouWin.front(), 64, Color::White());
  head.raycastTarget = false;
  auto* gradient = head.gameObject().AddComponent<Gradient>();
  gradient->SetStartColor(Color::FromBytes(255, 255, 210));
  gradient->SetEndColor(Color::FromBytes(40, 200, 60));
  // The title starts 172 units down, just below the 170-unit strip, and the coins line ends at 208
  // + 36 = 244, inside the 250-unit banner. Without a longer strip both lines would stand on no
  // backing.
  Text& title =
      Label("TextTitle", &lines.transform(), Anchor::Top, {0, -172}, {420, 36}, "", 28, Palette::kAccent);
  title.raycastTarget = false;
  Text& coins =
      Label("TextBonus", &lines.transform(), Anchor::Top, {0, -208}, {420, 36}, "", 28, Color::White());
  coins.raycastTarget = false;
  // Whom the race was against: the rival's picture and name between the lines.
  RectTransform& who = Element("Rival", &banner.transform, Anchor::Top, {0, -94}, {300, 56});
  Panel("Avatar", &who.transform(), Anchor::Left, {0, 0}, {52, 52}, Color::White(), Modules::iconAvatarNull)
      .raycastTarget = false;
  Text& name = Label("TextName", &who.transform(), Anchor::Right, {0, 0}, {236, 48}, "", 26);
  name.SetBestFit(true, 12, 26);
  name.SetAlignment(TextAnchor::MiddleLeft);
  name.raycastTarget = false;
  // The CanvasGroup gives the clip's root alpha keys something to fade, and DisableMe sits on the
  // same object as the Animator whose clip ends with the "DisableObjects" event.
  banner.AddComponent<CanvasGroup>();
  banner.AddComponent<Animator>()->SetController(WinLoseController());
  banner.AddComponent<DisableMe>();
  banner.SetActive(false);

  // The behaviour goes on the run interface and not on the banner, which has just been deactivated
  // and would take the behaviour out of action with it.
  auto* view = run.AddComponent<RunEffectViewEnemy>();
  // Read once at build time, so Modules::audioBonusText needs its value before this call.
  view->audioEffect = Modules::audioBonusText;
}

void WireScoreMarker(TerrainController& track, PageMainGame& page) {
  track.effectAvatar = MarkerTemplate();
  // Without a run interface the track still has its template, but its holder is left as it was.
  // The holder repeats the position and size of panelHighScoreNow, so moving that panel means
  // changing these numbers too.
  GameObject* run = page.containUIPlay;
  if (!run) return;
  // The marker leaves from where the panel stands.
  track.containEffectAvatar =
      &Element("containEffectAvatar", &run->transform, Anchor::TopLeft, {14, -86}, {214, 66}).gameObject();
}

}  // namespace zk

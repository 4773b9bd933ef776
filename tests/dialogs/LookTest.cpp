/*
 * Measures the menu's layout in screen pixels: buttons against the screen edges, the hero and one
 * another, dialog boxes against their backdrops, and reward pop-ups against the screen. One more
 * test compares the coin label with the wallet. The fixture starts from AtMenu, which has already
 * booted to the menu and found the page. The layout tests repeat their checks for each entry of
 * kSizes and call UseSize before they read a rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ads/HouseAdsLayer.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace zk::test {
namespace {

struct ScreenSize {
  int width, height;
};
// Both sizes are 9:16 and the second doubles the first, so a layout that scales passes both while
// an offset fixed in pixels can fail one.
constexpr ScreenSize kSizes[] = {{540, 960}, {1080, 1920}};

class Look : public AtMenu {
 protected:
  // The 0.1 s of frames gives the layout time to follow the new size before rectangles are read.
  void UseSize(ScreenSize s) {
    engine.GetInput().SetScreenSize(s.width, s.height);
    Run(0.1f);
  }
  static UiRect ScreenOf(GameObject& o) { return ScreenRect(*o.GetComponent<RectTransform>()); }
  static bool Inside(const UiRect& r, ScreenSize s) {
    // Half a pixel of tolerance absorbs rounding: on a 540 wide screen a right edge at 540.5 still
    // passes.
    constexpr float kSlack = 0.5f;
    return r.x >= -kSlack && r.y >= -kSlack && r.Max().x <= s.width + kSlack &&
           r.Max().y <= s.height + kSlack;
  }
  /// The hero's screen bounds at the menu: feet to head, a body's width either side.
  UiRect FigureRect(ScreenSize s) const {
    // Projects the four corners of an upright rectangle, 1 unit wide and 1.9 high, standing at the
    // hero's position, and returns the box around the projected points.
    Camera* cam = Camera::Main();
    EXPECT_NE(cam, nullptr);
    Vector3 base = Modules::mainCharacter->transform.Position();
    // The limits start inverted, so the first projected corner replaces both of them.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (float dx : {-0.5f, 0.5f})
      for (float dy : {0.0f, 1.9f}) {
        Vector3 p = cam->WorldToScreenPoint(base + Vector3{dx, dy, 0}, s.width, s.height);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
    return UiRect::MinMax(lo, hi);
  }
};

TEST_F(Look, MenuButtonsStayOnScreenAndClearOfTheFigure) {
  for (ScreenSize s : kSizes) {
    UseSize(s);
    UiRect figure = FigureRect(s);
    ASSERT_GT(figure.width, 0) << s.width;
    // A figure that projected off the screen would make the overlap checks below pass without
    // testing anything.
    ASSERT_TRUE(figure.Intersect({0, 0, float(s.width), float(s.height)}).width > 0) << "figure on screen";
    int checked = 0;
    for (Button* b : page->containUIMenu->GetComponentsInChildren<Button>()) {
      GameObject& o = b->gameObject();
      if (o.name == "ButtonTapToPlay" || !o.ActiveInHierarchy()) continue;  // the whole screen, by design
      UiRect r = ScreenOf(o);
      EXPECT_TRUE(Inside(r, s)) << o.name << " at " << s.width;
      UiRect overlap = r.Intersect(figure);
      // Two rectangles overlap only if their intersection has both width and height, so a shared
      // edge is allowed.
      EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << o.name << " covers the figure at " << s.width;
      ++checked;
    }
    // Guards against an empty loop: with no buttons found, the checks above would never run.
    EXPECT_GE(checked, 8) << "the menu's buttons were found";
  }
}

// Buttons added by different screens (the counters, the social buttons, the house
// banner) must not land on one another: a covered button cannot be pressed.
TEST_F(Look, MenuButtonsAndTheBannerDoNotOverlapOneAnother) {
  for (ScreenSize s : kSizes) {
    UseSize(s);
    std::vector<GameObject*> parts;
    for (Button* b : page->containUIMenu->GetComponentsInChildren<Button>())
      if (b->gameObject().name != "ButtonTapToPlay" && b->gameObject().ActiveInHierarchy())
        parts.push_back(&b->gameObject());
    HouseAdsLayer& ads = HouseAdsLayer::Current();
    ASSERT_TRUE(ads.BannerShown()) << "the menu shows the house banner";
    parts.push_back(ads.banner.Get());
    // Starting j after i compares each pair once and never a part with itself.
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j) {
        UiRect overlap = ScreenOf(*parts[i]).Intersect(ScreenOf(*parts[j]));
        EXPECT_TRUE(overlap.width <= 0.5f || overlap.height <= 0.5f)
            << parts[i]->name << " and " << parts[j]->name << " overlap at " << s.width;
      }
  }
}

TEST_F(Look, DialogsHaveAnOpaqueBoxOverADimmedFullScreenBackdrop) {
  // These dialogs are not opened by the test; their rectangles and colours are read as they stand
  // on the menu.
  const std::vector<std::pair<const char*, Ref<GameObject>>> dialogs = {
      {"mesSetting", page->mesSetting},          {"getKeysBox", page->getKeysBox},
      {"getSkisBox", page->getSkisBox},          {"missionsBox", page->missionsBox},
      {"mesSaveMeBox", page->mesSaveMeBox},      {"mesPauseGame", page->mesPauseGame},
      {"listLanguageBox", page->listLanguageBox}};
  for (ScreenSize s : kSizes) {
    UseSize(s);
    for (const auto& [name, box] : dialogs) {
      ASSERT_TRUE(box) << name;
      Transform* frame = box->transform.Find("Box");
      Transform* dimmer = box->transform.Find("Dimmer");
      ASSERT_TRUE(frame && dimmer) << name;
      EXPECT_EQ(frame->gameObject().GetComponent<Image>()->GetColor().a, 1.0f)
          << name << " shows the menu through";
      Color dim = dimmer->gameObject().GetComponent<Image>()->GetColor();
      EXPECT_GE(dim.a, 0.5f) << name;
      // The strongest channel is capped at 0.1, so the backdrop is close to black whatever the
      // other two are.
      EXPECT_LE(std::max({dim.r, dim.g, dim.b}), 0.1f) << name << " darkens, not tints";
      UiRect cover = ScreenOf(dimmer->gameObject());
      // A rectangle that holds two opposite corners of the screen holds the whole screen.
      EXPECT_TRUE(cover.Contains({0, 0}) && cover.Contains({float(s.width), float(s.height)}))
          << name << " backdrop leaves part of the screen undimmed at " << s.width;
    }
  }
}

TEST_F(Look, PlusPopUpsStayInsideTheScreen) {
  // The reward counters on the menu and the run's holder under the multiplier badge.
  SceneOps::Show(page->containUIPlay, true);
  for (ScreenSize s : kSizes) {
    UseSize(s);
    for (const Ref<GameObject>& holder :
         {page->parentKey, page->parentSkis, Modules::containEffectAddPoint}) {
      ASSERT_TRUE(holder);
      // The pop-up is appended as the last child, so the old count is its index. The count is
      // taken afresh for each holder and size, so a leftover child would not shift it.
      const int before = holder->transform.ChildCount();
      Modules::ShowPanelEffectAddPoint(5, {0, 0, 0}, holder, 0.3f);
      ASSERT_EQ(holder->transform.ChildCount(), before + 1);
      GameObject& popUp = holder->transform.GetChild(before)->gameObject();
      EXPECT_TRUE(Inside(ScreenOf(popUp), s)) << holder->name << " at " << s.width;
      // Longer than the 0.3 passed to the call above, so the next pop-up does not start right on
      // top of this one.
      Run(0.4f);
    }
  }
}

TEST_F(Look, TheMenuCoinTotalFollowsTheWallet) {
  Transform* label = page->containUIMenu->transform.Find("parentCoin");
  ASSERT_NE(label, nullptr);
  label = label->Find("textCoinMenu");
  ASSERT_NE(label, nullptr);
  // The total is assigned directly with no refresh call, so the label has to pick it up within
  // three frames. The values go up, down to zero and up again, which also catches a label that
  // leaves zero blank.
  for (int coins : {1234, 0, 987654}) {
    Modules::totalCoin = coins;
    Run(0.05f);
    EXPECT_EQ(SceneOps::GetText(&label->gameObject()), std::to_string(coins));
  }
}

}  // namespace
}  // namespace zk::test

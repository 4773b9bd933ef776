/*
 * Checks how rectangles are placed: from anchors, pivots and size deltas, through layout groups
 * and size fitters, to canvas scale and screen pixels. Expected values are written as sums so that
 * each term can be matched to a margin, a parent edge or a pivot. Anchor changes take effect at
 * once and are read straight back. Layout groups, fitters and canvas scaling need a pass first,
 * which comes from Layout::Apply, PrepareFrame or a whole Frame.
 */
#include "UiFixture.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGeometry.h"

namespace zk::test {
namespace {

class UiLayout : public UiFixture {};

// The local position is the anchor's point relative to the parent's pivot plus the anchored
// position. The parent is 400 x 200 with a central pivot, so its lower-left corner is (-200,
// -100), and adding (10, 20) gives (-190, -80).
TEST_F(UiLayout, AnchoredPositionIsTheLocalPositionFromTheAnchorReferencePoint) {
  RectTransform* parent = Element("parent", {240, 400}, {400, 200});  // pivot at its centre
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // With split anchors the size is the anchor span plus the size delta: 400 - 20 = 380 and 200 -
    // 40 = 160 for the stretched case. With both anchors at one point the span is zero and the
    // delta is the size.
    Vector2 local, size;
  } cases[] = {
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {-190, -80}, {50, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {195, 95}, {50, 50}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {10, 10}, {30, 0}, {10, 10}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {380, 160}},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {0, 90}, {400, 60}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = RectTransform::CreateElement(c.name, &parent->transform());
    rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    Vector3 lp = rt->transform().LocalPosition();
    EXPECT_EQ((Vector2{lp.x, lp.y}), c.local) << c.name;
    EXPECT_EQ(rt->Size(), c.size) << c.name;
    EXPECT_EQ(rt->AnchoredPosition(), c.anchored) << c.name;
    // Moving the object (as a physics body or an animation does) moves the anchored position with it.
    rt->transform().SetLocalPosition(lp + Vector3{3, 4, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (c.anchored + Vector2{3, 4})) << c.name;
  }
}

// Three kinds of child are covered: one pinned to a corner, one stretched, and one pinned inside
// the stretched one, which shows that the resize travels down more than one level.
TEST_F(UiLayout, ResizingAParentKeepsChildrenOnTheirAnchors) {
  RectTransform* parent = Element("background", {240, 400}, {200, 100});
  RectTransform* corner = RectTransform::CreateElement("corner", &parent->transform(), {20, 20});
  corner->Set({1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20});
  RectTransform* fill = RectTransform::CreateElement("fill", &parent->transform());
  fill->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
  RectTransform* inner = RectTransform::CreateElement("inner", &fill->transform(), {10, 10});
  inner->Set({0, 0}, {0, 0}, {0, 0}, {2, 2}, {10, 10});

  parent->SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                    300);  // as a label's background grows with its text
  EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-5, -5}));
  // The parent's right edge moves from 100 to 150, and 5 units in from it is 145. The anchored
  // position stays put while the local one changes.
  EXPECT_EQ(corner->transform().LocalPosition().x, 145);
  EXPECT_EQ(fill->Size(), (Vector2{290, 90}));
  EXPECT_EQ(inner->AnchoredPosition(), (Vector2{2, 2}));
  // The fill is now 290 wide, so its left edge is at -145 and the inner element sits 2 units to
  // the right of that.
  EXPECT_EQ(inner->transform().LocalPosition().x, -143);
  Vector2 innerScreen = ScreenRect(*inner).Min();
  // From the parent's centre: half its width or height back to the corner, then the fill's margin
  // of 5 on each side, then the inner offset of 2.
  EXPECT_EQ(innerScreen, (Vector2{240 - 150 + 5 + 2, 400 - 50 + 5 + 2}));
}

// Each call sets position and size along one axis and leaves the other alone, so the top and left
// insets combine.
TEST_F(UiLayout, InsetFromAnEdgePlacesAndSizesAlongThatAxis) {
  RectTransform* parent = Element("p", {240, 400}, {200, 100});
  RectTransform* rt = RectTransform::CreateElement("c", &parent->transform(), {30, 30});
  rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 40);
  rt->SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 50);
  UiRect r = ScreenRect(*rt);
  // The parent's top edge is at 450. An inset of 10 puts the child's top at 440, and its height of
  // 40 puts the lower edge, which the rectangle stores, at 400.
  EXPECT_EQ(r, (UiRect{240 - 100 + 5, 400 + 50 - 10 - 40, 50, 40}));
  // Replaces the left inset, as both edges share the horizontal axis. With no inset the child's
  // right edge meets the parent's at 240 + 100 = 340.
  rt->SetInsetAndSizeFromParentEdge(RectEdge::Right, 0, 20);
  EXPECT_EQ(ScreenRect(*rt).Max().x, 340);
}

// Match 0 scales by width (1080 / 480 = 2.25), match 1 by height (1920 / 800 = 2.4). In between
// the two ratios are blended as powers, not averaged: at 0.5 a 540 x 800 screen gives the square
// root of 1.125 * 1, about 1.0607, where an average would give 1.0625.
TEST_F(UiLayout, CanvasScalesTheReferenceLayoutToTheScreen) {
  struct Case {
    int width, height;
    float match, scale;
  } cases[] = {{480, 800, 0.5f, 1},
               {960, 1600, 0.5f, 2},
               {1080, 1920, 0, 2.25f},
               {1080, 1920, 1, 2.4f},
               {540, 800, 0.5f, 1.0606602f}};
  RectTransform* topRight = Element("pause", {0, 0}, {60, 60});
  topRight->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 60});
  for (const Case& c : cases) {
    engine.GetInput().SetScreenSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    // The new screen size and match value reach the canvas here; the scale and the child's
    // rectangle are read only afterwards.
    events.PrepareFrame();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.width;
    // The canvas size is in units, so multiplying by the scale must give back the pixel width.
    EXPECT_NEAR(canvas->Size().x * c.scale, static_cast<float>(c.width), 1e-2);
    UiRect r = ScreenRect(*topRight);
    EXPECT_NEAR(r.Max().x, c.width - 10 * c.scale, 1e-2) << c.width;
    EXPECT_NEAR(r.Max().y, c.height - 10 * c.scale, 1e-2) << c.width;
    EXPECT_NEAR(r.width, 60 * c.scale, 1e-2) << c.width;
  }
}

// The parent's scale applies to the child's offset as well as its size: 30 becomes 60 pixels, and
// 20 x 10 becomes 40 x 20.
TEST_F(UiLayout, ScreenGeometryComposesParentScaleAndRotation) {
  RectTransform* panel = Element("panel", {240, 400}, {100, 100});
  RectTransform* icon = RectTransform::CreateElement("icon", &panel->transform(), {20, 10});
  icon->SetAnchoredPosition({30, 0});
  panel->transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(ScreenRect(*icon), (UiRect{240 + 60 - 20, 400 - 10, 40, 20}));
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  UiRect r = ScreenRect(*icon);
  // A quarter turn carries the offset (60, 0) to (0, 60), so the icon's centre is (240, 460) and
  // its width and height trade places.
  EXPECT_NEAR(r.x, 240 - 10, 1e-3);
  EXPECT_NEAR(r.y, 400 + 60 - 20, 1e-3);
  EXPECT_NEAR(r.width, 20, 1e-3);
  EXPECT_NEAR(r.height, 40, 1e-3);
  EXPECT_TRUE(ContainsScreenPoint(*icon, {240, 460}));
  // This was the icon's centre before the turn, so a hit test that ignored rotation would still
  // accept it.
  EXPECT_FALSE(ContainsScreenPoint(*icon, {300, 400}));
}

// The rows are 50, 60 and 70 tall. The padding values are used here as left, right, top and
// bottom: the top 20 precedes the first row, and the bottom 5 counts only in the preferred height.
TEST_F(UiLayout, VerticalGroupStacksChildrenByTheirPreferredHeights) {
  RectTransform* list = Element("listItems", {240, 400}, {300, 500});
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 5};
  group->spacing = 4;
  std::vector<LayoutElement*> rows;
  for (int i = 0; i < 3; ++i) {
    RectTransform* row = RectTransform::CreateElement("Row" + std::to_string(i), &list->transform());
    rows.push_back(row->gameObject().AddComponent<LayoutElement>());
    rows.back()->preferredHeight = 50.f + 10.f * static_cast<float>(i);
  }
  RectTransform* skipped = RectTransform::CreateElement("Badge", &list->transform(), {30, 30});
  skipped->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  Layout::Apply(*list);  // at once, as a page does before it scrolls to an entry
  float top = 400 + 250;
  // From the list's top at 650 the rows start at 630, then 630 - 50 - 4 = 576, then 576 - 60 - 4 =
  // 512.
  const float expectedTops[] = {top - 20, top - 20 - 50 - 4, top - 20 - 50 - 4 - 60 - 4};
  for (int i = 0; i < 3; ++i) {
    UiRect r = ScreenRect(*rows[static_cast<size_t>(i)]->gameObject().GetComponent<RectTransform>());
    EXPECT_NEAR(r.Max().y, expectedTops[i], 1e-3) << i;
    EXPECT_NEAR(r.height, 50 + 10 * i, 1e-3) << i;
    EXPECT_NEAR(r.x, 240 - 150 + 10, 1e-3);
    EXPECT_NEAR(r.width, 280, 1e-3);
  }
  EXPECT_EQ(skipped->Size(), (Vector2{30, 30}));
  // Three rows have two gaps, 2 * 4 = 8, for a total of 213. The ignored badge adds neither height
  // nor spacing.
  EXPECT_NEAR(group->PreferredHeight(), 20 + 50 + 60 + 70 + 8 + 5, 1e-3);
  // A row opening by steps (a collapsible entry) pushes the ones below it down next frame.
  rows[0]->preferredHeight += 30;
  Frame();
  EXPECT_NEAR(ScreenRect(*rows[1]->gameObject().GetComponent<RectTransform>()).Max().y, expectedTops[1] - 30,
              1e-3);
  // Hidden rows leave no gap.
  rows[1]->gameObject().SetActive(false);
  Frame();
  // The first row is now 80 tall, so the third one starts at 650 - 20 - 80 - 4 = 546. The hidden
  // row's spacing goes along with its height.
  EXPECT_NEAR(ScreenRect(*rows[2]->gameObject().GetComponent<RectTransform>()).Max().y, top - 20 - 80 - 4,
              1e-3);
}

// The fitter takes its height from whatever on the same object reports a preferred height: a
// layout group first, then a text.
TEST_F(UiLayout, ContentSizeFitterGrowsAListToItsRowsAndALabelToItsText) {
  RectTransform* content = Element("contentList", {240, 400}, {300, 10});
  // The pivot is the point held still during a resize. At the top edge it keeps y = 400 while the
  // list grows from 10 to 190 units.
  content->SetPivot({0.5f, 1});
  content->gameObject().AddComponent<VerticalLayoutGroup>()->spacing = 10;
  content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i)
    RectTransform::CreateElement("Item", &content->transform())
        ->gameObject()
        .AddComponent<LayoutElement>()
        ->preferredHeight = 40;
  events.PrepareFrame();
  EXPECT_NEAR(content->Size().y, 4 * 40 + 3 * 10, 1e-3);
  EXPECT_NEAR(ScreenRect(*content).Max().y, 400, 1e-3);  // grows down from its top pivot

  RectTransform* label = Element("textNote", {240, 400}, {120, 10});
  auto* text = label->gameObject().AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("one two three four five six seven");
  label->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  events.PrepareFrame();
  // The text must really wrap at 120 units, or the height comparison would pass for a single line
  // too.
  EXPECT_GT(text->Layout().lines.size(), 2u);
  EXPECT_NEAR(label->Size().y, text->Layout().height, 1e-3);
}

}  // namespace
}  // namespace zk::test

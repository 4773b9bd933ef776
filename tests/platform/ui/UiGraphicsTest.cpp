/*
 * Builds small interface trees, asks their graphics for meshes, and compares positions, picture
 * coordinates, colours and glyphs with values worked out by hand. Mesh positions are in the
 * element's own space, centred on its pivot, while draw list and raycast values are in screen
 * pixels. Tests of a single graphic call BuildMesh directly. Tests of ordering and clipping first
 * call PrepareFrame, which refreshes the draw list and what a raycast finds. Shared helpers
 * measure a mesh's area and centroid and create labels with a known font and size.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

// The two measuring helpers read the mesh as a list of triangles, three indices each, so they work
// for a fan of any shape as well as for quads.
class UiGraphics : public UiFixture {
 protected:
  // Sums half the cross product of two edges of each triangle. No absolute value is taken, so a
  // triangle wound clockwise subtracts from the total and a mixed winding shows up as too small an
  // area. The i + 2 bound makes an empty mesh give 0.
  static float Area(const UiMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vector2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
              r = m.vertices[m.indices[i + 2]].position;
      a += ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) *
           0.5f;  // signed: counter-clockwise positive
    }
    return a;
  }
  // Averages the triangle centres weighted by area, since a plain vertex average would lean
  // towards wherever the fan has more vertices. Here the area is absolute, so winding does not
  // matter. A mesh without area returns the zero sum instead of dividing by zero.
  static Vector2 Centroid(const UiMesh& m) {
    Vector2 c;
    float total = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vector2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
              r = m.vertices[m.indices[i + 2]].position;
      float a = std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
      c = c + (p + q + r) * (a / 3);
      total += a;
    }
    return total > 0 ? c / total : c;
  }
  // Adds a new label at the screen's centre on each call and leaves earlier ones in place. Font,
  // size and text are set before it returns, so the caller can ask for the layout straight away.
  Text* Label(const std::string& text, Vector2 size, TextAnchor anchor = TextAnchor::UpperLeft) {
    RectTransform* rt = Element("label", {240, 400}, size);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->SetFont(FontRegistry::Default().LanguageFont(0, FontSlot::A));
    t->SetFontSize(24);
    t->SetAlignment(anchor);
    t->SetText(text);
    return t;
  }
};

// Origin 0 fills from the left or the bottom and origin 1 from the right or the top. A quarter of
// the 100-unit width from origin 1 therefore starts at x = 50 - 25 = 25.
TEST_F(UiGraphics, LinearFillsCutTheQuadFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    UiRect covered;  // in the element's space; the element is 100 x 40 around its centre
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {-50, -20, 25, 40}},
      {FillMethod::Horizontal, 1, 0.25f, {25, -20, 25, 40}},
      {FillMethod::Vertical, 0, 0.5f, {-50, -20, 100, 20}},
      {FillMethod::Vertical, 1, 0.5f, {-50, 0, 100, 20}},
      {FillMethod::Horizontal, 0, 1.f, {-50, -20, 100, 40}},
  };
  RectTransform* rt = Element("progressBox", {240, 400}, {100, 40});
  auto* image = rt->gameObject().AddComponent<Image>();
  image->SetType(ImageType::Filled);
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    UiMesh m;
    image->BuildMesh(m);
    ASSERT_EQ(m.vertices.size(), 4u);
    // Vertices 0 and 2 of a quad are its lower-left and upper-right corners, which is enough to
    // recover the rectangle. The check depends on that vertex order.
    Vector2 lo = m.vertices[0].position, hi = m.vertices[2].position;
    // The u span is the covered width over the full width: 25 / 100 = 0.25 for the first case, and
    // still 1 for the vertical fills, which cut only v.
    EXPECT_EQ(UiRect::MinMax(lo, hi), c.covered) << static_cast<int>(c.method) << " " << c.origin;
    // Picture coordinates follow the covered part.
    EXPECT_NEAR(m.vertices[2].uv.x - m.vertices[0].uv.x, c.covered.width / 100, 1e-5);
  }
  // A zero fill must give no triangles at all, not a quad of zero width.
  image->SetFillAmount(0);
  UiMesh empty;
  image->BuildMesh(empty);
  EXPECT_TRUE(empty.indices.empty());
}

// The border is counted in picture pixels and, at this scale, in canvas units too. With 16 of 64
// pixels per corner, the inner edge of a corner lies at u = v = 16 / 64 = 0.25.
TEST_F(UiGraphics, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
  RectTransform* rt = Element("button", {240, 400}, {200, 40});
  auto* image = rt->gameObject().AddComponent<Image>();
  image->SetPicture(Picture::Solid("panel", 64, 64, Color::White()));
  image->SetSliceBorder(16);
  UiMesh m;
  image->BuildMesh(m);
  // Each of the nine quads has its own four vertices, so 9 * 4 = 36; neighbours do not share any.
  ASSERT_EQ(m.vertices.size(), 36u);  // nine quads
  // The lower-left corner quad: 16 x 16 units showing the picture's 16 x 16 corner pixels.
  EXPECT_EQ(UiRect::MinMax(m.vertices[0].position, m.vertices[2].position), (UiRect{-100, -20, 16, 16}));
  EXPECT_NEAR(m.vertices[2].uv.x, 0.25f, 1e-6f);
  EXPECT_NEAR(m.vertices[2].uv.y, 0.25f, 1e-6f);
  // A rect smaller than two borders caps them at half its size, so nothing folds over.
  rt->SetSizeDelta({20, 10});
  UiMesh small;
  image->BuildMesh(small);
  // A 20 x 10 rectangle reaches 10 units sideways and 5 up and down from its centre. Two uncapped
  // 16-unit borders would need 32 units each way and push vertices past these limits.
  for (const UiVertex& v : small.vertices) {
    EXPECT_GE(v.position.x, -10.f);
    EXPECT_LE(v.position.x, 10.f);
    EXPECT_GE(v.position.y, -5.f);
    EXPECT_LE(v.position.y, 5.f);
  }
}

// A rounded progress bar: the filled part is a shorter bar with the same ends,
// not the picture's rounded corners stretched along it.
TEST_F(UiGraphics, SlicedBarsFillAsShorterBars) {
  // The picture is 32 pixels wide with a 10-pixel border, and the bar is exactly two borders tall.
  // A fill along the bar shortens the middle, while the vertical half fill leaves 10 units of
  // height and so squeezes the borders.
  RectTransform* rt = Element("bar", {240, 400}, {200, 20});
  auto* image = rt->gameObject().AddComponent<Image>();
  image->SetPicture(Picture::Solid("pill", 32, 32, Color::White()));
  image->SetSliceBorder(10);
  image->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    UiRect covered;
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.5f, {-100, -10, 100, 20}},
      {FillMethod::Horizontal, 1, 0.25f, {50, -10, 50, 20}},
      {FillMethod::Vertical, 0, 0.5f, {-100, -10, 200, 10}},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    UiMesh m;
    image->BuildMesh(m);
    ASSERT_EQ(m.vertices.size(), 36u) << c.amount;  // nine quads
    // With 36 vertices no single pair is sure to span the shape, so the covered rectangle comes
    // from the smallest and largest coordinates of the whole mesh. For origin 1 at 0.25 that is
    // 200 * 0.25 = 50 units ending at x = 100.
    Vector2 lo = m.vertices[0].position, hi = lo;
    for (const UiVertex& v : m.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    EXPECT_EQ(UiRect::MinMax(lo, hi), c.covered) << c.amount;
    // The first corner shows the picture's whole corner, whatever the fill.
    EXPECT_NEAR(m.vertices[2].uv.x, 10.f / 32, 1e-6f) << c.amount;
  }
  // The sliced path has its own zero case: no corner quads may be left behind when nothing is
  // filled.
  image->SetFillAmount(0);
  UiMesh empty;
  image->BuildMesh(empty);
  EXPECT_TRUE(empty.indices.empty());
}

TEST_F(UiGraphics, RadialFillSweepsItsShareOfTheSquareFromTheOrigin) {
  RectTransform* rt = Element("iconCooldown", {240, 400}, {100, 100});
  auto* image = rt->gameObject().AddComponent<Image>();
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Radial360);
  // The element is 100 x 100, so each share of the turn covers the same share of 10000 square
  // units only at multiples of an eighth: 0.125 gives a triangle of 1250. Other amounts would cut
  // the square unevenly and could not be checked this simply.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.f}) {
    image->SetFillAmount(amount);
    UiMesh m;
    image->BuildMesh(m);
    EXPECT_NEAR(Area(m), 10000 * amount, 1e-1) << amount;  // positive: counter-clockwise triangles
  }
  // From the bottom, clockwise: the first quarter is the lower-left; counter-clockwise the lower-right.
  image->SetFillAmount(0.25f);
  // The first mesh relies on the image's initial fill origin and direction, so it has to be built
  // before the direction is switched.
  UiMesh cw, ccw;
  image->BuildMesh(cw);
  image->SetFillClockwise(false);
  image->BuildMesh(ccw);
  // A full lower-left quarter has its centroid at (-25, -25). The limit of 10 leaves room for
  // rounding but still rules out the neighbouring quarters, whose centroids have the other sign in
  // x or y.
  EXPECT_LT(Centroid(cw).x, -10);
  EXPECT_LT(Centroid(cw).y, -10);
  EXPECT_GT(Centroid(ccw).x, 10);
  EXPECT_NEAR(Area(ccw), 2500, 1e-1);
}

// Checks placement twice: by the layout's own box, which must fit exactly, and by the glyph
// vertices, which may stray a little because letters do not fill their advance widths.
TEST_F(UiGraphics, LabelSitsInItsRectangleByItsAlignment) {
  for (auto [anchor, row] :
       {std::pair{TextAnchor::UpperLeft, 0}, {TextAnchor::MiddleCenter, 1}, {TextAnchor::LowerRight, 2}}) {
    Text* t = Label("Tap to play", {300, 100}, anchor);
    const TextLayout& l = t->Layout();
    Vector2 o = t->LayoutOrigin();
    // The layout origin is the top of the text block and y grows upwards, so the bottom is the
    // origin less the height. The rectangle is 100 tall around its centre, which puts its edges at
    // 50 and -50.
    float top = o.y, bottom = o.y - l.height;
    if (row == 0) {
      EXPECT_NEAR(top, 50, 1e-3);
    }
    if (row == 1) {
      EXPECT_NEAR((top + bottom) / 2, 0, 1e-3);
    }
    if (row == 2) {
      EXPECT_NEAR(bottom, -50, 1e-3);
    }
    UiMesh m;
    t->BuildMesh(m);
    EXPECT_EQ(m.glyphs.size(), 9u);  // letters only: spaces have no ink
    // Starting far outside any real position lets the first vertex replace both limits. The
    // rectangle is 300 wide, so its sides are at -150 and 150.
    float minX = 1e9f, maxX = -1e9f;
    for (const UiVertex& v : m.vertices)
      minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    if (row == 0) {
      EXPECT_NEAR(minX, -150, 3);
    }
    if (row == 1) {
      EXPECT_NEAR((minX + maxX) / 2, 0, 3);
    }
    if (row == 2) {
      EXPECT_NEAR(maxX, 150, 3);
    }
    // Removes the label before the next anchor is tried, as Label would otherwise stack another
    // one at the same place.
    engine.Destroy(&t->gameObject());
  }
}

// Tags take part in colouring but produce no glyphs, and neither does the space. That leaves 3
// glyphs for "Get" and 4 for "KEYS", so index 3 is the first orange one.
TEST_F(UiGraphics, LabelMeshCarriesGlyphsAndRichTextColours) {
  Text* t = Label("Get <color=orange>KEYS</color>", {300, 100});
  t->SetColor(Color::White());
  UiMesh m;
  t->BuildMesh(m);
  ASSERT_EQ(m.glyphs.size(), 7u);
  const Color orange = Color::FromBytes(255, 165, 0);
  for (size_t i = 0; i < m.glyphs.size(); ++i) {
    const UiGlyphQuad& g = m.glyphs[i];
    EXPECT_NE(g.glyph, 0u);
    EXPECT_EQ(g.size, 24);
    EXPECT_EQ(m.vertices[g.firstVertex].color, i < 3 ? Color::White() : orange) << i;
  }
  // The glyph quads lie left to right on one baseline.
  for (size_t i = 1; i < m.glyphs.size(); ++i) {
    EXPECT_GT(m.glyphs[i].origin.x, m.glyphs[i - 1].origin.x);
    EXPECT_EQ(m.glyphs[i].origin.y, m.glyphs[0].origin.y);
  }
}

// The rectangle is sized from the measured line height, so the test does not depend on the font's
// metrics.
TEST_F(UiGraphics, TruncatedLabelDropsTheLinesBelowItsRectangle) {
  Text* t = Label("one\ntwo\nthree\nfour", {300, 10});
  t->SetFontSize(20);
  // Must be read after the font size is set, because the layout follows that size. The extra unit
  // in the new height keeps rounding from costing the second line.
  const float lineHeight = t->Layout().lineHeight;
  auto* rt = t->GetRectTransform();
  rt->SetSizeDelta({300, 2 * lineHeight + 1});
  t->SetVerticalOverflow(VerticalWrapMode::Truncate);
  UiMesh m;
  t->BuildMesh(m);
  EXPECT_EQ(m.glyphs.size(), 6u);  // "one" and "two"
  t->SetVerticalOverflow(VerticalWrapMode::Overflow);
  // The same mesh object is passed again and must hold 3 + 3 + 5 + 4 = 15 glyphs, not 6 more:
  // BuildMesh replaces what was there instead of appending.
  t->BuildMesh(m);
  EXPECT_EQ(m.glyphs.size(), 15u);
}

// Best fit picks a size between 8 and 40 in place of the size 24 set by Label. The exact result
// depends on the font, so only the bounds and the fitted height are checked.
TEST_F(UiGraphics, BestFitShrinksTheTextIntoItsRectangle) {
  Text* t = Label("A long settings caption that must fit", {200, 60});
  t->SetBestFit(true, 8, 40);
  float used = t->UsedFontSize();
  EXPECT_LT(used, 40);
  EXPECT_GE(used, 8);
  EXPECT_LE(t->Layout().height, 60);
  // Shorter text must be fitted afresh and come out larger; a size kept from the long caption
  // would fail here.
  t->SetText("OK");
  EXPECT_GT(t->UsedFontSize(), used);
}

// The gradient is a second component on the label's object that recolours the mesh the label
// builds. The label is red and the gradient has no red-only end, so any vertex it missed would
// stand out.
TEST_F(UiGraphics, GradientReplacesVertexColoursAlongItsAxis) {
  Text* t = Label("BONUS\nROAD", {300, 200});
  t->SetColor(Color::Red());
  auto* g = t->gameObject().AddComponent<Gradient>();
  g->SetStartColor(Color::White());
  g->SetEndColor(Color::FromBytes(255, 150, 0, 255));
  uint64_t before = t->Version();
  g->SetOffset(0);
  EXPECT_GT(t->Version(), before);  // the label rebuilds when its gradient changes

  // Returns the colours at the lowest and highest vertex along one axis. Strict comparisons keep
  // the first vertex on a tie. The colours are copied out, so the result stays valid after the
  // mesh is rebuilt.
  auto extremes = [](const UiMesh& m, bool vertical) {
    auto coord = [&](const UiVertex& v) { return vertical ? v.position.y : v.position.x; };
    const UiVertex *lo = &m.vertices[0], *hi = &m.vertices[0];
    for (const UiVertex& v : m.vertices) {
      if (coord(v) < coord(*lo)) lo = &v;
      if (coord(v) > coord(*hi)) hi = &v;
    }
    return std::pair{lo->color, hi->color};
  };
  UiMesh m;
  t->BuildMesh(m);
  // The end colour belongs to the low side and the start colour to the high side: bottom and top
  // here, left and right once the type is horizontal.
  auto [low, high] = extremes(m, true);
  EXPECT_EQ(low, g->EndColor());
  EXPECT_EQ(high, g->StartColor());
  // Offset 0.5 pulls the blend down: the top gets halfway from end to start.
  g->SetOffset(0.5f);
  t->BuildMesh(m);
  // At the top the blend position is 1 - 0.5 = 0.5. At the bottom it would be -0.5, which has to
  // be held at 0 and so stays the end colour.
  EXPECT_EQ(extremes(m, true).second, Color::Lerp(g->EndColor(), g->StartColor(), 0.5f));
  EXPECT_EQ(extremes(m, true).first, g->EndColor());
  g->SetOffset(0);
  g->SetType(GradientType::Horizontal);
  t->BuildMesh(m);
  EXPECT_EQ(extremes(m, false).first, g->EndColor());
  EXPECT_EQ(extremes(m, false).second, g->StartColor());
  EXPECT_EQ(g->Evaluate(5, 5, 5), g->EndColor());  // no extent: the low end
  // A fading dialog still fades its gradient label.
  t->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  t->BuildMesh(m);
  // The group's alpha multiplies what the gradient wrote: 1 * 0.5 = 0.5. Were it applied to the
  // label's colour first, the gradient would overwrite it.
  EXPECT_NEAR(extremes(m, false).second.a, 0.5f, 1e-6);
  g->SetEnabled(false);
  t->BuildMesh(m);
  // With the gradient off the label's own red returns. Alpha is not compared, since the group
  // still halves it.
  EXPECT_EQ(m.vertices[0].color.r, 1.f);
  EXPECT_EQ(m.vertices[0].color.g, 0.f);
}

// The expected order is the back canvas (-1), the main canvas, then the popup (5). Inside a canvas
// a parent draws before its children, and a whole subtree before the next sibling, hence a, c, b.
TEST_F(UiGraphics, DrawListFollowsSortingOrderThenHierarchyAndSkipsWhatIsHidden) {
  RectTransform* a = Element("a", {100, 100}, {10, 10});
  auto* ia = a->gameObject().AddComponent<Image>();
  RectTransform* b = Element("b", {100, 100}, {10, 10});
  auto* ib = b->gameObject().AddComponent<Image>();
  auto* ic = RectTransform::CreateElement("c", &a->transform())->gameObject().AddComponent<Image>();
  GameObject* popupCanvas = engine.CreateObject("PopupCanvas");
  popupCanvas->AddComponent<Canvas>()->sortingOrder = 5;
  auto* ip = RectTransform::CreateElement("p", &popupCanvas->transform)->gameObject().AddComponent<Image>();
  GameObject* backCanvas = engine.CreateObject("BackCanvas");
  backCanvas->AddComponent<Canvas>()->sortingOrder = -1;
  auto* iback =
      RectTransform::CreateElement("bg", &backCanvas->transform)->gameObject().AddComponent<Image>();
  auto* hidden = RectTransform::CreateElement("h", &b->transform())->gameObject().AddComponent<Image>();
  hidden->SetEnabled(false);
  // Components and siblings changed since the last call show in the draw list and in raycasts
  // after this, so it is repeated after the reordering below.
  events.PrepareFrame();
  std::vector<const Graphic*> order;
  for (const UiDrawItem& item : events.DrawList()) order.push_back(item.graphic);
  EXPECT_THAT(order, ::testing::ElementsAre(iback, ia, ic, ib, ip));
  // The hit is the last drawn graphic under the point. The popup's element draws later still but
  // does not lie there.
  EXPECT_EQ(events.Raycast({100, 100}), ib);
  b->transform().SetAsFirstSibling();
  events.PrepareFrame();
  EXPECT_EQ(events.Raycast({100, 100}), ic);  // c (a's child) now draws last on the main canvas
}

// The mask turns its rectangle into a screen clip: 100 x 100 around (240, 400) starts at (190,
// 350).
TEST_F(UiGraphics, MaskClipsDrawingAndPointerHits) {
  RectTransform* view = Element("Viewport", {240, 400}, {100, 100});
  view->gameObject().AddComponent<RectMask2D>();
  RectTransform* item = RectTransform::CreateElement("Item", &view->transform(), {100, 300});
  item->gameObject().AddComponent<Image>();
  events.PrepareFrame();
  // The viewport has a mask but no graphic of its own, so the item's image is the entry at the
  // back of the list.
  const UiDrawItem& d = events.DrawList().back();
  EXPECT_TRUE(d.clipped);
  EXPECT_EQ(d.clip, (UiRect{190, 350, 100, 100}));
  EXPECT_NE(events.Raycast({240, 420}), nullptr);
  // The item is 300 tall around y = 400 and reaches 550, while the mask ends at 450. A hit test on
  // the item's rectangle alone would wrongly succeed.
  EXPECT_EQ(events.Raycast({240, 500}), nullptr);  // on the item, outside the mask
}

}  // namespace
}  // namespace zk::test

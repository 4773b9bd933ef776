// The CPU drawing of the overlay: pixels by their centres, each once where two
// triangles meet, clipped like a scissor box, and the same whatever the bands.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/OverlayRaster.h"

namespace zk::test {
namespace {

constexpr int kW = 16, kH = 12;

std::vector<uint8_t> Draw(const OverlayDrawList& list, int bandRows) {
  std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4, 0);
  for (size_t i = 3; i < frame.size(); i += 4) frame[i] = 255;
  OverlayRaster raster;
  raster.Draw(list, kW, kH);
  for (int y = 0; y < kH; y += bandRows)
    raster.Composite(frame.data() + static_cast<size_t>(y) * kW * 4, y, std::min(bandRows, kH - y));
  return frame;
}

const uint8_t* Px(const std::vector<uint8_t>& f, int x, int y) {
  return &f[(static_cast<size_t>(y) * kW + x) * 4];
}

TEST(OverlayRaster, CoversPixelCentresOnceAndKeepsToTheClip) {
  OverlayDrawList list;
  // Half-transparent red over x 2.5..9.5, y 1..5: columns 2-8 and rows 1-4 have their centres
  // inside (a centre on the left edge is in, on the right edge out, as on a GPU).
  list.AddQuad({2.5f, 1, 7, 4}, {1, 0, 0, 0.5f});
  list.SetClip(ScreenRect{0, 7, 5, 5});  // x 0-4, y 7-11
  list.AddQuad({1, 6, 10, 6}, {0, 0, 1, 1});
  const std::vector<uint8_t> f = Draw(list, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool red = x >= 2 && x <= 8 && y >= 1 && y <= 4;
      const bool blue = x >= 1 && x <= 4 && y >= 7;
      // A pixel drawn twice by the quad's two triangles would come out at 191.
      EXPECT_EQ(Px(f, x, y)[0], red ? 128 : 0) << x << "," << y;
      EXPECT_EQ(Px(f, x, y)[2], blue ? 255 : 0) << x << "," << y;
    }
}

TEST(OverlayRaster, ReadsTheTextureBilinearWithTheBottomRowAtZero) {
  // Two rows: black below (v = 0), white above.
  auto picture = std::make_shared<Picture>();
  picture->name = "Rows";
  picture->width = 1;
  picture->height = 2;
  picture->rgba = {255, 255, 255, 255, 0, 0, 0, 255};  // stored top row first
  OverlayDrawList list;
  list.AddTriangles({{{0, 0}, {0, 0}, Color::White()},
                     {{16, 0}, {1, 0}, Color::White()},
                     {{16, 12}, {1, 1}, Color::White()},
                     {{0, 12}, {0, 1}, Color::White()}},
                    {0, 1, 2, 0, 2, 3}, picture);
  const std::vector<uint8_t> f = Draw(list, kH);
  // Edge-clamped: the lowest quarter is black, the top quarter white, between a ramp.
  EXPECT_EQ(Px(f, 8, 0)[0], 0);
  EXPECT_EQ(Px(f, 8, 11)[0], 255);
  // Centre y 5.5: v = 5.5 / 12, which is 0.417 of the way from the lower texel's centre to the upper's.
  EXPECT_NEAR(Px(f, 8, 5)[0], 106, 1);
  for (int y = 1; y < kH; ++y) EXPECT_GE(Px(f, 8, y)[0], Px(f, 8, y - 1)[0]) << y;
}

TEST(OverlayRaster, BandsDrawWhatOneWholePassDraws) {
  OverlayDrawList list;
  list.AddTriangles({{{1.3f, 0.2f}, {0, 0}, {1, 0, 0, 0.7f}},
                     {{14.8f, 5.1f}, {0, 0}, {0, 1, 0, 0.4f}},
                     {{4.2f, 11.9f}, {0, 0}, {0, 0, 1, 0.9f}}},
                    {0, 1, 2});
  list.AddQuad({0, 3, 16, 2}, {1, 1, 1, 0.3f});
  const std::vector<uint8_t> whole = Draw(list, kH);
  for (int rows : {1, 3, 5}) EXPECT_EQ(Draw(list, rows), whole) << rows;
  EXPECT_NE(whole, Draw(OverlayDrawList{}, kH));
}

// The layer is drawn afresh every frame: nothing of the last list is left.
TEST(OverlayRaster, EachDrawStartsFromAClearLayer) {
  OverlayDrawList before, after;
  before.AddQuad({0, 0, 8, 12}, {1, 0, 0, 1});
  after.AddQuad({8, 0, 8, 12}, {0, 1, 0, 1});
  after.AddQuad({0, 0, 1, 12}, {0, 0, 1, 1});  // the rows reach back over where red was
  OverlayRaster raster;
  raster.Draw(before, kW, kH);
  raster.Draw(after, kW, kH);
  std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4, 0);
  raster.Composite(frame.data(), 0, kH);
  for (int x : {1, 7}) EXPECT_EQ(Px(frame, x, 5)[0], 0) << x;
  for (int x : {8, 15}) EXPECT_EQ(Px(frame, x, 5)[1], 255) << x;
}

// From the second frame on only what changed is drawn again: after any change
// the layer must be what a fresh raster draws from the new list alone.
TEST(OverlayRaster, DrawingOnlyWhatChangedGivesWhatAFreshDrawGives) {
  auto picture = std::make_shared<Picture>();
  picture->name = "Checks";
  picture->width = picture->height = 2;
  picture->rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 200, 255, 255, 255, 255};
  auto textured = [&](OverlayDrawList& l, float x) {
    l.AddTriangles({{{x, 1}, {0, 0}, Color::White()},
                    {{x + 6, 1}, {1, 0}, Color::White()},
                    {{x + 6, 9}, {1, 1}, Color::White()},
                    {{x, 9}, {0, 1}, Color::White()}},
                   {0, 1, 2, 0, 2, 3}, picture);
  };
  // Three overlapping quads and a textured one: the usual interface.
  auto base = [&](OverlayDrawList& l) {
    l.AddQuad({0, 0, 9, 6}, {1, 0, 0, 0.6f});
    l.AddQuad({4, 3, 9, 6}, {0, 1, 0, 0.5f});
    l.AddQuad({2, 8, 12, 3}, {0, 0, 1, 1});
    textured(l, 9);
  };
  struct Case {
    const char* what;
    std::function<void(OverlayDrawList&)> after;
    std::function<void()> between = [] {};
  };
  const Case cases[] = {
      {"nothing changes", base},
      {"a quad moves",
       [&](OverlayDrawList& l) {
         l.AddQuad({1, 0, 9, 6}, {1, 0, 0, 0.6f});
         l.AddQuad({4, 3, 9, 6}, {0, 1, 0, 0.5f});
         l.AddQuad({2, 8, 12, 3}, {0, 0, 1, 1});
         textured(l, 9);
       }},
      {"a colour under another quad changes",
       [&](OverlayDrawList& l) {
         l.AddQuad({0, 0, 9, 6}, {1, 1, 0, 0.6f});
         l.AddQuad({4, 3, 9, 6}, {0, 1, 0, 0.5f});
         l.AddQuad({2, 8, 12, 3}, {0, 0, 1, 1});
         textured(l, 9);
       }},
      {"a quad in the middle goes",
       [&](OverlayDrawList& l) {
         l.AddQuad({0, 0, 9, 6}, {1, 0, 0, 0.6f});
         l.AddQuad({2, 8, 12, 3}, {0, 0, 1, 1});
         textured(l, 9);
       }},
      {"two overlapping quads swap",
       [&](OverlayDrawList& l) {
         l.AddQuad({4, 3, 9, 6}, {0, 1, 0, 0.5f});
         l.AddQuad({0, 0, 9, 6}, {1, 0, 0, 0.6f});
         l.AddQuad({2, 8, 12, 3}, {0, 0, 1, 1});
         textured(l, 9);
       }},
      {"a quad comes at the end",
       [&](OverlayDrawList& l) {
         base(l);
         l.AddQuad({0, 10, 16, 2}, {1, 1, 1, 0.3f});
       }},
      {"the clip narrows",
       [&](OverlayDrawList& l) {
         l.SetClip(ScreenRect{3, 0, 5, 12});
         base(l);
       }},
      {"everything goes", [](OverlayDrawList&) {}},
      {"a picture's pixels change", base,
       [&] {
         picture->rgba[0] = 0;
         picture->version++;
       }},
  };
  auto composite = [](const OverlayRaster& r) {
    std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4, 90);
    r.Composite(frame.data(), 0, kH);
    return frame;
  };
  for (const Case& c : cases) {
    picture->rgba[0] = 255;
    OverlayDrawList before, after;
    base(before);
    OverlayRaster raster;
    raster.Draw(before, kW, kH);
    c.between();
    c.after(after);
    raster.Draw(after, kW, kH);
    OverlayRaster fresh;
    fresh.Draw(after, kW, kH);
    EXPECT_EQ(composite(raster), composite(fresh)) << c.what;
  }
}

}  // namespace
}  // namespace zk::test

// The CPU stretch a software rasteriser's scene goes through: it must sample as
// a GPU's bilinear filter with clamped edges does, on the doubling path and the
// general one, whole or in bands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Upscale.h"

namespace zk::test {
namespace {

std::vector<uint8_t> Noise(int w, int h, uint32_t seed) {
  std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (uint8_t& b : p) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return p;
}

// Linear filtering as the graphics API defines it, in floating point.
std::vector<uint8_t> Reference(const std::vector<uint8_t>& src, int sw, int sh, int w, int h) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, sw - 1);
    y = std::clamp(y, 0, sh - 1);
    return static_cast<double>(src[(static_cast<size_t>(y) * sw + x) * 4 + c]);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) * sw / w - 0.5, v = (y + 0.5) * sh / h - 0.5;
      const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      const double fx = u - x0, fy = v - y0;
      for (int c = 0; c < 4; ++c) {
        const double top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        const double bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        out[(static_cast<size_t>(y) * w + x) * 4 + c] =
            static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  return out;
}

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int d = 0;
  for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(a[i] - b[i]));
  return d;
}

TEST(Upscale, SamplesAsABilinearTextureFilterDoes) {
  struct Case {
    int sw, sh, w, h;
  } cases[] = {
      {1, 1, 4, 3},                            // one pixel everywhere
      {2, 1, 4, 2},                            // doubling, the smallest
      {37, 21, 74, 42},                        // doubling with an odd source and a vector loop remainder
      {135, 240, 270, 480}, {5, 3, 7, 8},      // general ratios, different across and down
      {64, 64, 65, 130},    {10, 10, 10, 10},  // same size: a copy
      {15, 9, 40, 24},                         // eight thirds, as a software rasteriser's scene
  };
  Upscaler up;  // one instance across sizes: its tables must follow each new size
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h);
    const auto src = Noise(c.sw, c.sh, static_cast<uint32_t>(c.sw * 31 + c.h));
    std::vector<uint8_t> out(static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4, 7);
    up.Stretch(src.data(), c.sw, c.sh, out.data(), c.w, c.h);
    // 1/256 weight steps and one rounding per direction: at most one level off.
    EXPECT_LE(LargestDifference(out, Reference(src, c.sw, c.sh, c.w, c.h)), 1);
    if (c.sw == c.w && c.sh == c.h) {
      EXPECT_EQ(out, src);
    }
  }
}

TEST(Upscale, DoublingBlendsAQuarterOfTheNeighbourExactly) {
  // A black and a white pixel side by side: the doubled row steps 0, 1/4, 3/4, 1
  // (rounded to the nearest level), the clamped edges keep their own colour.
  const std::vector<uint8_t> src = {0, 0, 0, 255, 255, 255, 255, 255};
  std::vector<uint8_t> out(4 * 2 * 4);
  Upscaler().Stretch(src.data(), 2, 1, out.data(), 4, 2);
  for (int row = 0; row < 2; ++row) {
    const uint8_t expected[4] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(out[(row * 4 + x) * 4], expected[x]) << x;
      EXPECT_EQ(out[(row * 4 + x) * 4 + 3], 255);
    }
  }
}

TEST(Upscale, BandsCoverEveryRowOnceInOrderWithTheSamePixels) {
  const int sw = 50, sh = 30, w = 100, h = 60;
  const auto src = Noise(sw, sh, 5);
  Upscaler up;
  std::vector<uint8_t> whole(static_cast<size_t>(w) * h * 4);
  up.Stretch(src.data(), sw, sh, whole.data(), w, h);
  for (int bandRows : {1, 7, 60, 500}) {
    SCOPED_TRACE(bandRows);
    std::vector<uint8_t> joined;
    int next = 0;
    up.Stretch(src.data(), sw, sh, w, h, bandRows, [&](int first, int rows, const uint8_t* pixels) {
      EXPECT_EQ(first, next);
      EXPECT_LE(rows, bandRows);
      next = first + rows;
      joined.insert(joined.end(), pixels, pixels + static_cast<size_t>(rows) * w * 4);
    });
    EXPECT_EQ(next, h);
    EXPECT_EQ(joined, whole);
  }
}

}  // namespace
}  // namespace zk::test

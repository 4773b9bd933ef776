/*
 * Draws flag pictures from colour functions instead of image data. PaintFor turns a language code
 * into a Paint, Flag evaluates that Paint at nine points per pixel and averages the results, and
 * All repeats this along the language list. A Paint receives unit coordinates, so the ones with
 * discs, stars or diagonals capture the frame size and convert to pixels first; otherwise a circle
 * would come out as an ellipse. Nothing is cached: a call to Flag draws a new picture.
 */
#include "content/Flags.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "i18n/AllLanguages.h"

namespace zk::Flags {

namespace {

// Point (u, v) in [0, 1] x [0, 1], v downwards; returns the colour there.
using Paint = std::function<Color(float u, float v)>;

Color Rgb(int r, int g, int b) {
  return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// Inside a regular five-pointed star of outer radius r centred at (cx, cy), in pixels.
bool InStar(float x, float y, float cx, float cy, float r) {
  // At this ratio of the radii each edge lies on a straight line from one tip to another, which
  // gives the regular star.
  const float inner = r * 0.382f;
  // The star as a ten-sided polygon, tested by the crossing rule.
  float px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    const float a = -Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
    const float rr = (i % 2 == 0) ? r : inner;
    px[i] = cx + rr * std::cos(a);
    py[i] = cy + rr * std::sin(a);
  }
  bool in = false;
  // j trails i and starts at 9, so the closing edge from corner 9 to corner 0 is tested too. A
  // level edge fails the first condition, which keeps the division away from zero.
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
  return in;
}

// Distance from (x, y) to the line through (x0, y0) and (x1, y1).
float LineDistance(float x, float y, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  return std::fabs(dy * x - dx * y + x1 * y0 - y1 * x0) / std::sqrt(dx * dx + dy * dy);
}

Paint Stripes(std::vector<Color> colors, bool vertical) {
  return [colors = std::move(colors), vertical](float u, float v) {
    const float t = vertical ? u : v;
    // Equal bands: with three colours t = 0.5 gives 1.5, so index 1. The minimum keeps t = 1 in
    // the last band. The list must not be empty, because size() - 1 would wrap round.
    const auto i = std::min(static_cast<size_t>(t * static_cast<float>(colors.size())), colors.size() - 1);
    return colors[i];
  };
}

Paint PaintFor(std::string_view code, float w, float h) {
  const Color white = Color::White(), red = Rgb(206, 17, 38), blue = Rgb(0, 57, 166);
  if (code == "RU") return Stripes({white, blue, Rgb(213, 43, 30)}, false);
  if (code == "FR") return Stripes({Rgb(0, 85, 164), white, Rgb(239, 65, 53)}, true);
  if (code == "DE") return Stripes({Color::Black(), Rgb(221, 0, 0), Rgb(255, 206, 0)}, false);
  if (code == "ES")
    return [=](float, float v) { return v < 0.25f || v >= 0.75f ? Rgb(170, 21, 27) : Rgb(241, 191, 0); };
  if (code == "PT")
    return [=](float u, float v) {
      const float x = u * w, y = v * h, cx = 0.4f * w, cy = 0.5f * h, r = 0.2f * h;
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) return Rgb(255, 225, 0);
      return u < 0.4f ? Rgb(0, 102, 0) : Rgb(255, 0, 0);
    };
  if (code == "SA")
    return [=](float u, float v) {
      // A green field with a white sword-like bar under a white band of script.
      if (v > 0.66f && v < 0.72f && u > 0.2f && u < 0.8f) return white;
      if (v > 0.3f && v < 0.52f && u > 0.22f && u < 0.78f && std::fmod(u * 30.f, 1.f) < 0.55f) return white;
      return Rgb(0, 108, 53);
    };
  if (code == "JP")
    return [=](float u, float v) {
      const float x = u * w - 0.5f * w, y = v * h - 0.5f * h, r = 0.3f * h;
      return x * x + y * y < r * r ? Rgb(188, 0, 45) : white;
    };
  if (code == "KR")
    return [=](float u, float v) {
      const float x = u * w - 0.5f * w, y = v * h - 0.5f * h, r = 0.25f * h;
      if (x * x + y * y < r * r) {
        // The two halves of the circle, red above, blue below, with an S-shaped border.
        const float s = r / 2;
        const bool upper = y < 0;
        const float dl = (x + s) * (x + s) + y * y, dr = (x - s) * (x - s) + y * y;
        // Starts from a straight split, then two circles of half the radius bend it. At 60 x 40, r
        // is 10 and s is 5: the point (-5, 2) lies below the middle, but dl = 4 is under 25, so it
        // turns red.
        bool redPart = upper;
        if (dl < s * s) redPart = true;
        if (dr < s * s) redPart = false;
        return redPart ? Rgb(205, 46, 58) : Rgb(0, 71, 160);
      }
      // Four black bar groups in the corners.
      const float ax = std::fabs(x), ay = std::fabs(y);
      // The absolute values mirror one corner into four. The height from 0.18 h to 0.4 h holds
      // three bars, each filling 70 percent of its third.
      if (ax > 0.3f * w && ax < 0.42f * w && ay > 0.18f * h && ay < 0.4f * h &&
          std::fmod((ay - 0.18f * h) / (0.22f * h) * 3.f, 1.f) < 0.7f)
        return Color::Black();
      return white;
    };
  if (code == "CN")
    return [=](float u, float v) {
      const float x = u * w, y = v * h;
      if (InStar(x, y, 0.17f * w, 0.27f * h, 0.16f * h)) return Rgb(255, 222, 0);
      const float small[4][2] = {{0.33f, 0.1f}, {0.4f, 0.2f}, {0.4f, 0.35f}, {0.33f, 0.45f}};
      for (const auto& s : small)
        if (InStar(x, y, s[0] * w, s[1] * h, 0.055f * h)) return Rgb(255, 222, 0);
      return Rgb(222, 41, 16);
    };
  if (code == "VN")
    return [=](float u, float v) {
      return InStar(u * w, v * h, 0.5f * w, 0.52f * h, 0.33f * h) ? Rgb(255, 205, 0) : Rgb(218, 37, 29);
    };
  if (code == "EN")
    return [=](float u, float v) {
      // A blue field, white and red diagonals, a white cross with a red cross inside.
      const float x = u * w, y = v * h;
      const float cross = std::min(std::fabs(x - 0.5f * w), std::fabs(y - 0.5f * h));
      // The first match wins, so the cross covers the diagonals and red covers its white border.
      // At height 40 the red cross is 8 wide with 2.8 of white on either side.
      if (cross < 0.1f * h) return red;
      if (cross < 0.17f * h) return white;
      const float diag = std::min(LineDistance(x, y, 0, 0, w, h), LineDistance(x, y, 0, h, w, 0));
      if (diag < 0.05f * h) return red;
      if (diag < 0.11f * h) return white;
      return Rgb(1, 33, 105);
    };
  return [](float, float) { return Color(0.6f, 0.6f, 0.6f, 1); };
}

}  // namespace

PictureRef Flag(std::string_view code, int width, int height) {
  auto p = std::make_shared<Picture>();
  p->name = "Flag" + std::string(code);
  p->width = width;
  p->height = height;
  p->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Paint paint = PaintFor(code, w, h);
  const float radius = h * 0.12f;
  constexpr int kSamples = 3;  // per axis: smooth stripes, discs and stars
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
          const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
          // Rounded corners: samples outside the rounded frame stay clear.
          const float qx = std::max(std::fabs(px - w / 2) - (w / 2 - radius), 0.f);
          const float qy = std::max(std::fabs(py - h / 2) - (h / 2 - radius), 0.f);
          // qx and qy measure how far the sample lies beyond the inner rectangle, and are zero
          // along the straight sides. At 60 x 40 the radius is 4.8; the sample (0.5, 0.5) gives
          // 4.3 and 4.3, and 36.98 exceeds 23.04, so it is left out.
          if (qx * qx + qy * qy > radius * radius) continue;
          const Color c = paint(px / w, py / h);
          r += c.r, g += c.g, b += c.b, a += 1;
        }
      if (a == 0) continue;
      // The colour is divided by the samples inside the frame, the alpha by all nine. With three
      // inside, the pixel keeps its full colour at alpha 1/3, so no dark fringe appears.
      p->SetPixel(x, y, Color(r / a, g / a, b / a, a / (kSamples * kSamples)));
    }
  return p;
}

std::vector<PictureRef> All() {
  std::vector<PictureRef> flags;
  for (const std::string& code : AllLanguages::listLangShort) flags.push_back(Flag(code));
  return flags;
}

}  // namespace zk::Flags

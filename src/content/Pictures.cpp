/*
 * Draw turns a signed distance in pixels and a colour function into a picture, calling both at
 * pixel centres, with y growing downwards from the top row. The shapes are built by combining
 * distances: min joins two shapes, max keeps their overlap, a negated distance cuts a hole, and
 * fabs(d) minus half a thickness turns an outline into a band. Icon measures are fractions of the
 * size, so proportions hold at any scale. Play fills its buffer itself by counting samples.
 */
#include "content/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zk::Pictures {

namespace {

// Measures the distance to the rectangle shrunk by r on every side, then subtracts r to round it;
// r must not exceed half the shorter side. For a 10 x 10 square with r = 2, the centre gives -3 -
// 2 = -5, and the corner (0, 0) gives sqrt(8) - 2 = 0.83, which is outside.
float RoundRectDistance(float x, float y, float w, float h, float r) {
  float qx = std::fabs(x - w / 2) - (w / 2 - r);
  float qy = std::fabs(y - h / 2) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float DiscDistance(float x, float y, float cx, float cy, float r) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}

Shade Solid(Color c) {
  return [c](float, float) { return c; };
}

}  // namespace

PictureRef Draw(const char* name, int w, int h, const Distance& d, const Shade& shade) {
  auto p = std::make_shared<Picture>();
  p->name = name;
  p->width = w;
  p->height = h;
  // The buffer starts fully transparent, and pixels skipped below stay that way. The sides are
  // widened before multiplying so that the product is not computed in int.
  p->rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      // Treats the outline as a straight edge through the pixel: a distance of 0 gives half cover,
      // 0.2 gives 0.3, -0.5 or less gives full cover and 0.5 or more none. This only works if
      // distances are in pixels.
      float cover = Mathf::Clamp01(0.5f - d(cx, cy));
      if (cover <= 0) continue;
      Color c = shade(cx, cy);
      // Only alpha is scaled; the colour channels are not premultiplied.
      c.a *= cover;
      p->SetPixel(x, y, c);
    }
  return p;
}

PictureRef RoundedRect(int width, int height, int radius) {
  float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(radius);
  return Draw(
      "RoundedRect", width, height, [=](float x, float y) { return RoundRectDistance(x, y, w, h, r); },
      Solid(Color::White()));
}

PictureRef Disc(int diameter) {
  float r = static_cast<float>(diameter) / 2;
  // The radius is half a pixel short so that the soft edge fits the picture. For a diameter of 64
  // it is 31.5, and cover reaches zero at 32, the border.
  return Draw(
      "Disc", diameter, diameter, [=](float x, float y) { return DiscDistance(x, y, r, r, r - 0.5f); },
      Solid(Color::White()));
}

PictureRef Ring(int diameter, int thickness) {
  float r = static_cast<float>(diameter) / 2, t = static_cast<float>(thickness);
  // The band is centred at r - t / 2 - 0.5. For diameter 64 and thickness 6 that is 28.5, so it
  // runs from 25.5 to 31.5.
  return Draw(
      "Ring", diameter, diameter,
      [=](float x, float y) { return std::fabs(DiscDistance(x, y, r, r, r - t / 2 - 0.5f)) - t / 2; },
      Solid(Color::White()));
}

PictureRef Coin(int size) {
  float r = static_cast<float>(size) / 2;
  const Color rim = Color::FromBytes(230, 150, 20), face = Color::FromBytes(255, 214, 64);
  return Draw(
      "Coin", size, size, [=](float x, float y) { return DiscDistance(x, y, r, r, r - 0.5f); },
      [=](float x, float y) {
        // Measured from the full radius, so the rim is the outer 18% of it: at size 64, everything
        // beyond 26.24 from the centre. The lighter mark in the middle is a diamond, since it
        // bounds the sum of the two offsets.
        float d = DiscDistance(x, y, r, r, r);
        bool star = std::fabs(x - r) + std::fabs(y - r) < r * 0.35f;
        return d > -r * 0.18f ? rim : (star ? Color::FromBytes(255, 245, 170) : face);
      });
}

PictureRef Key(int size) {
  float s = static_cast<float>(size);
  const Color gold = Color::FromBytes(120, 200, 255);
  // A ring bow at the top and a bit with two teeth going down.
  return Draw(
      "Key", size, size,
      [=](float x, float y) {
        float bow = std::fabs(DiscDistance(x, y, s * 0.5f, s * 0.28f, s * 0.18f)) - s * 0.07f;
        // The parts overlap so that no gap shows: the stem starts at 0.40 s, above the bow's lower
        // edge at 0.53 s, and the teeth start at 0.52 s, left of the stem's right edge at 0.56 s.
        float stem = RoundRectDistance(x - s * 0.44f, y - s * 0.40f, s * 0.12f, s * 0.55f, s * 0.03f);
        float tooth1 = RoundRectDistance(x - s * 0.52f, y - s * 0.78f, s * 0.16f, s * 0.08f, s * 0.02f);
        float tooth2 = RoundRectDistance(x - s * 0.52f, y - s * 0.64f, s * 0.12f, s * 0.07f, s * 0.02f);
        return std::min({bow, stem, tooth1, tooth2});
      },
      Solid(gold));
}

PictureRef Hoverboard(int size) {
  float s = static_cast<float>(size);
  const Color board = Color::FromBytes(255, 90, 160), glow = Color::FromBytes(120, 255, 240);
  return Draw(
      "Hoverboard", size, size,
      [=](float x, float y) {
        // The deck ends at 0.38 s + 0.22 s = 0.60 s, where the disc begins and where the colour
        // switches, so these numbers have to move together.
        float deck = RoundRectDistance(x - s * 0.08f, y - s * 0.38f, s * 0.84f, s * 0.22f, s * 0.11f);
        float pad = DiscDistance(x, y, s * 0.5f, s * 0.72f, s * 0.12f);
        return std::min(deck, pad);
      },
      [=](float, float y) { return y > s * 0.6f ? glow : board; });
}

PictureRef Pause(int size) {
  float s = static_cast<float>(size);
  return Draw(
      "Pause", size, size,
      [=](float x, float y) {
        float a = RoundRectDistance(x - s * 0.26f, y - s * 0.2f, s * 0.16f, s * 0.6f, s * 0.04f);
        float b = RoundRectDistance(x - s * 0.58f, y - s * 0.2f, s * 0.16f, s * 0.6f, s * 0.04f);
        return std::min(a, b);
      },
      Solid(Color::White()));
}

PictureRef Gear(int size) {
  float s = static_cast<float>(size), r = s / 2;
  return Draw(
      "Gear", size, size,
      [=](float x, float y) {
        float ang = std::atan2(y - r, x - r);
        // The cosine goes through eight periods in a turn, which gives eight teeth where it
        // exceeds 0.3 and the smaller radius between them.
        float teeth = std::cos(ang * 8) > 0.3f ? r * 0.92f : r * 0.72f;
        float outer = DiscDistance(x, y, r, r, teeth);
        float hole = -DiscDistance(x, y, r, r, r * 0.3f);
        return std::max(outer, hole);
      },
      Solid(Color::White()));
}

PictureRef Arrow(int size) {
  float s = static_cast<float>(size);
  // Points left at rotation 0, the direction of the tutorial's first hint.
  return Draw(
      "Arrow", size, size,
      [=](float x, float y) {
        float shaft = RoundRectDistance(x - s * 0.4f, y - s * 0.4f, s * 0.5f, s * 0.2f, s * 0.04f);
        // t runs from 0 at the tip to 1 at the base of the head, and the half-height grows with
        // it. At size 100, x = 28 gives t = 0.5 and a half-height of 18. Outside that span the
        // large value leaves only the shaft.
        float t = (x - s * 0.08f) / (s * 0.4f);
        float head = (t < 0 || t > 1) ? 1e3f : std::fabs(y - s / 2) - t * s * 0.36f;
        return std::min(shaft, head);
      },
      Solid(Color::White()));
}

PictureRef Cross(int size) {
  const float c = static_cast<float>(size) / 2, half = 0.086f * size, reach = 0.3125f * size;
  return Draw(
      "Cross", size, size,
      [=](float x, float y) {
        const float u = x - c, v = y - c;
        // Dividing by the square root of 2 turns u - v and u + v into distances from the two
        // diagonals. The square of half-side reach then trims the arms; at size 64 it is 20.
        const float bar = std::min(std::fabs(u - v), std::fabs(u + v)) / 1.41421356f - half;
        return std::max(bar, std::max(std::fabs(u), std::fabs(v)) - reach);
      },
      Solid(Color::White()));
}

PictureRef Play(int size) {
  auto p = std::make_shared<Picture>();
  p->name = "Play";
  p->width = p->height = size;
  p->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  const float s = static_cast<float>(size);
  const Vector2 a{0.28f * s, 0.18f * s}, b{0.28f * s, 0.82f * s}, c{0.84f * s, 0.5f * s};
  auto side = [](Vector2 p0, Vector2 p1, Vector2 q) {
    return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
  };
  // A triangle has no cheap distance: 4 x 4 samples per pixel give its coverage.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const Vector2 q{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4,
                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4};
          const float d1 = side(a, b, q), d2 = side(b, c, q), d3 = side(c, a, q);
          // A sample is inside when it lies on the same side of all three edges. Either sign is
          // accepted, so the order of the corners does not matter.
          inside += (d1 <= 0 && d2 <= 0 && d3 <= 0) || (d1 >= 0 && d2 >= 0 && d3 >= 0);
        }
      if (inside) p->SetPixel(x, y, Color(1, 1, 1, static_cast<float>(inside) / 16.f));
    }
  return p;
}

PictureRef Boost(int size) {
  float s = static_cast<float>(size);
  const Color top = Color::FromBytes(120, 255, 160), bottom = Color::FromBytes(40, 200, 255);
  auto chevron = [s](float x, float y, float tipY) {
    // A "^" of thickness 0.12 s: distance to the two arms (rows run top first).
    float dx = std::fabs(x - s / 2);
    // The arm drops 0.8 for each unit away from the middle. At size 100 the upper chevron starts
    // at y = 18 and ends 36 to the side at 46.8.
    float arm = std::fabs((y - tipY) - dx * 0.8f) - s * 0.07f;
    return dx > s * 0.36f ? 1e3f : arm;
  };
  return Draw(
      "Boost", size, size,
      [=](float x, float y) { return std::min(chevron(x, y, s * 0.18f), chevron(x, y, s * 0.46f)); },
      [=](float, float y) { return Color::Lerp(top, bottom, y / s); });
}

PictureRef VerticalGradient(int width, int height, Color top, Color bottom) {
  float h = static_cast<float>(height);
  // A constant distance of -1 gives every pixel full cover, so alpha comes from the colours alone.
  // Rows are sampled at their centres: a height of 2 blends at 0.25 and 0.75.
  return Draw(
      "Gradient", width, height, [](float, float) { return -1.f; },
      [=](float, float y) { return Color::Lerp(top, bottom, y / h); });
}

}  // namespace zk::Pictures

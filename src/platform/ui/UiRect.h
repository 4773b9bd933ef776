#pragma once
// An axis-aligned rectangle of interface geometry (position is the lower-left corner).

#include <algorithm>

#include "platform/Math.h"

namespace zk {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  static UiRect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  /// Edges count as inside, so adjacent elements both own their shared border.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  /// The overlap of two rectangles (zero size when they do not meet).
  UiRect Intersect(const UiRect& o) const {
    Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
    Vector2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return MinMax(lo, hi);
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace zk

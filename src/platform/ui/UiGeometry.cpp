/*
 * Converts between an element's local rectangle and the screen through the object's world matrix.
 * Going out, the four corners are transformed and can be reduced to bounds; coming back, the
 * matrix is inverted in 2D, so hit tests respect rotation.
 */
#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void WorldCorners(const RectTransform& rt, Vector3 out[4]) {
  UiRect r = rt.Rect();
  const Transform& t = rt.transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

UiRect ScreenRect(const RectTransform& rt) {
  Vector3 c[4];
  WorldCorners(rt, c);
  // Starting from a real corner, not from zero, keeps the origin out of the bounds. A 2 by 2
  // square turned 45 degrees gives bounds about 2.83 wide.
  Vector2 lo{c[0].x, c[0].y}, hi = lo;
  for (const Vector3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return UiRect::MinMax(lo, hi);
}

bool ScreenToLocal(const RectTransform& rt, Vector2 screen, Vector2& local) {
  // Invert the 2D part of the world matrix: columns for local x and y, and the origin.
  const Matrix4x4& m = rt.transform().LocalToWorldMatrix();
  float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
  float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return false;
  float px = screen.x - m.m[3][0], py = screen.y - m.m[3][1];
  // With scale 2 and origin (100, 50), det is 4 and screen (110, 54) becomes local (5, 2).
  local = {(d * px - b * py) / det, (-c * px + a * py) / det};
  return true;
}

bool ContainsScreenPoint(const RectTransform& rt, Vector2 screen) {
  Vector2 local;
  return ScreenToLocal(rt, screen, local) && rt.Rect().Contains(local);
}

}  // namespace zk

/*
 * Recolours a finished mesh so that its vertices blend between two colours along one axis. The
 * setters store a value and call Touch, so the element on the same object is rebuilt; ModifyMesh
 * then measures the vertices and asks Evaluate for each colour.
 */
#include "platform/ui/Gradient.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace zk {

void Gradient::Touch() {
  // The element must rebuild; its version is what the renderer watches.
  if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Gradient::SetType(GradientType t) {
  type_ = t;
  Touch();
}
void Gradient::SetOffset(float o) {
  offset_ = o;
  Touch();
}
void Gradient::SetStartColor(Color c) {
  start_ = c;
  Touch();
}
void Gradient::SetEndColor(Color c) {
  end_ = c;
  Touch();
}

Color Gradient::Evaluate(float coordinate, float min, float max) const {
  // With coordinates from 0 to 20 and an offset of 0.25, a vertex at 15 gets 0.75 - 0.25 = 0.5, an
  // even mix. A zero extent counts as the low end, which avoids a division by zero.
  float t = max > min ? (coordinate - min) / (max - min) : 0.f;
  return Color::Lerp(end_, start_, t - offset_);
}

void Gradient::ModifyMesh(UiMesh& mesh) const {
  if (mesh.vertices.empty()) return;
  auto coord = [&](const UiVertex& v) {
    return type_ == GradientType::Vertical ? v.position.y : v.position.x;
  };
  auto [lo, hi] =
      std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                          [&](const UiVertex& a, const UiVertex& b) { return coord(a) < coord(b); });
  const float min = coord(*lo), max = coord(*hi);
  for (UiVertex& v : mesh.vertices) v.color = Evaluate(coord(v), min, max);
}

}  // namespace zk

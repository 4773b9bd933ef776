/*
 * Computes the drawn position of a world point from static settings shared by all callers.
 */
#include "platform/scene/CurvedWorld.h"

#include <algorithm>

namespace zk {

Vector3 CurvedWorld::Bend(Vector3 p) {
  if (!enabled) return p;
  const float d = p.z - pivot.z;
  // Clamping leaves points short of the bias unmoved; with d = 30, bias 10 and bend -2 the shift
  // is -0.8.
  const float dx = std::max(d - horizontalBias, 0.f), dy = std::max(d - verticalBias, 0.f);
  return {p.x + horizontalBend * dx * dx * kScale, p.y + verticalBend * dy * dy * kScale, p.z};
}

void CurvedWorld::Reset() {
  enabled = true;
  horizontalBend = verticalBend = horizontalBias = verticalBias = 0;
  pivot = {0, 0, 0};
}

}  // namespace zk

#pragma once
// The curved-world bend: the world is drawn bent sideways and downwards with
// the distance along z from a pivot, so the track seems to fall away over a
// horizon and turn. Only drawing is affected; positions, physics and game
// logic stay straight.
//
// For a world point p, with d = p.z - pivot.z:
//   p.x += horizontalBend * max(d - horizontalBias, 0)^2 / 1000
//   p.y += verticalBend   * max(d - verticalBias, 0)^2 / 1000
// A negative verticalBend drops the far world down; the sign of horizontalBend
// turns it right (+) or left (-). A bias keeps the first units flat.

#include "platform/Math.h"

namespace zk {

struct CurvedWorld {
  static inline bool enabled = true;
  static inline float horizontalBend = 0;
  static inline float verticalBend = 0;
  static inline float horizontalBias = 0;
  static inline float verticalBias = 0;
  static inline Vector3 pivot{0, 0, 0};

  static constexpr float kScale = 0.001f;

  /// Where the renderer draws a world point (the identity while disabled).
  static Vector3 Bend(Vector3 world);
  /// Back to a straight world: no bend, no bias, pivot at the origin, enabled.
  static void Reset();
};

}  // namespace zk

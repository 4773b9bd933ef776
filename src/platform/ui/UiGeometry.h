#pragma once
// Where interface elements are on the screen. Under a root canvas, world space is
// screen pixels (origin bottom-left, y up), so these compose every parent's
// position, rotation and scale, animations and physics included.

#include "platform/Math.h"
#include "platform/ui/UiRect.h"

namespace zk {

class RectTransform;

/// The rectangle's corners in world space: lower-left, upper-left, upper-right, lower-right.
void WorldCorners(const RectTransform& rt, Vector3 out[4]);
/// Axis-aligned screen bounds of the element's rectangle.
UiRect ScreenRect(const RectTransform& rt);
/// A screen point in the element's own space (projected along z); false if the
/// element is scaled to nothing.
bool ScreenToLocal(const RectTransform& rt, Vector2 screen, Vector2& local);
/// Whether a screen point falls inside the element's rectangle.
bool ContainsScreenPoint(const RectTransform& rt, Vector2 screen);

}  // namespace zk

#pragma once
// The pointer side of interface components: what the event system calls on the
// element a press lands on, and on the element that takes the drag.

#include "platform/Math.h"

namespace zk {

/// Screen pixels, origin bottom-left, y up.
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;  // since the previous event of this press
};

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  /// Takes presses, releases and clicks.
  virtual bool WantsPress() const { return false; }
  /// Takes drags (moves of a held pointer).
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEventData&) {}
  /// The press ends (over this element or not).
  virtual void OnPointerUp(const PointerEventData&) {}
  /// The press ends over the element it began on, without a drag taken elsewhere.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace zk

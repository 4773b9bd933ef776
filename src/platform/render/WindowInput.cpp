/*
 * Translates pointer and key events into posts to an Input held by reference, which must outlive
 * this object. A press claims the single pointer slot; later moves and releases must match its
 * source and id until a release or Cancel frees it. Key gestures are spaced out through
 * gestureEnd_ and do not look at that slot.
 */
#include "platform/render/WindowInput.h"

namespace zk {

namespace {
// Lengths of the gestures that Input::PostSwipe and PostDoubleTap post.
constexpr double kSwipeSeconds = 0.1, kDoubleTapSeconds = 0.1;
}  // namespace

Vector2 WindowInput::ToScreen(float x, float y) const {
  return {x, static_cast<float>(input_.ScreenHeight()) - y};
}

// Queues key gestures with a 0.02 s gap: swipes asked for at 5.00 and 5.05 start at 5.00 and 5.12,
// since the first lasts until 5.10. A negative gestureEnd_ means none has been posted yet.
double WindowInput::GestureStart(double now, double length) {
  constexpr double kGap = 0.02;
  double at = gestureEnd_ < 0 || now > gestureEnd_ + kGap ? now : gestureEnd_ + kGap;
  gestureEnd_ = at + length;
  return at;
}

void WindowInput::PointerDown(PointerSource source, long long id, float x, float y, double now) {
  if (down_) return;  // a second finger (or the mouse during a touch) is ignored
  down_ = true;
  source_ = source;
  id_ = id;
  last_ = ToScreen(x, y);
  input_.PostPointer(PointerPhase::Press, last_, now);
}

void WindowInput::PointerMove(PointerSource source, long long id, float x, float y, double now) {
  if (!down_ || source != source_ || id != id_) return;
  last_ = ToScreen(x, y);
  input_.PostPointer(PointerPhase::Drag, last_, now);
}

void WindowInput::PointerUp(PointerSource source, long long id, float x, float y, double now) {
  if (!down_ || source != source_ || id != id_) return;
  down_ = false;
  last_ = ToScreen(x, y);
  input_.PostPointer(PointerPhase::Release, last_, now);
}

void WindowInput::Cancel(double now) {
  if (!down_) return;
  down_ = false;
  // Cancel gets no coordinates, so the release goes to the last known position.
  input_.PostPointer(PointerPhase::Release, last_, now);
}

void WindowInput::Key(KeyCode key, bool down, bool repeat, double now) {
  if (repeat) return;
  switch (key) {
    case KeyCode::Left:
    case KeyCode::A:
      if (down) input_.PostSwipe(SwipeDirection::Left, GestureStart(now, kSwipeSeconds));
      break;
    case KeyCode::Right:
    case KeyCode::D:
      if (down) input_.PostSwipe(SwipeDirection::Right, GestureStart(now, kSwipeSeconds));
      break;
    case KeyCode::Up:
    case KeyCode::W:
      if (down) input_.PostSwipe(SwipeDirection::Up, GestureStart(now, kSwipeSeconds));
      break;
    case KeyCode::Down:
    case KeyCode::S:
      if (down) input_.PostSwipe(SwipeDirection::Down, GestureStart(now, kSwipeSeconds));
      break;
    case KeyCode::Space:
      if (down) input_.PostDoubleTap(GestureStart(now, kDoubleTapSeconds));
      break;
    case KeyCode::Escape:
    case KeyCode::Return:
    // These keys pass on both press and release, while the gestures above are posted on the press
    // alone.
    case KeyCode::F3: input_.PostKey(key, down, now); break;
  }
}

}  // namespace zk

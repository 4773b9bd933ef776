#pragma once
// How the desktop's mouse, touch and keys become the game's input: one pointer
// at a time (the first finger or the left mouse button) in screen pixels with
// the origin at the bottom-left; arrow keys and WASD are the four swipes and
// space the double tap, posted exactly as scripted swipes are; Escape is the
// back key.

#include "platform/Input.h"

namespace zk {

enum class PointerSource { Mouse, Touch };

class WindowInput {
 public:
  explicit WindowInput(Input& input) : input_(input) {}

  /// A press at pixel (x, y) measured from the top-left (window convention).
  void PointerDown(PointerSource source, long long id, float x, float y, double now);
  void PointerMove(PointerSource source, long long id, float x, float y, double now);
  void PointerUp(PointerSource source, long long id, float x, float y, double now);
  /// A key went down or up; repeats of a held key are ignored.
  void Key(KeyCode key, bool down, bool repeat, double now);
  /// Forgets a pointer that is down (the window lost focus); posts its release.
  void Cancel(double now);

 private:
  Vector2 ToScreen(float x, float y) const;
  /// When a gesture made from a key may start: after the previous one has ended,
  /// so that two quick key presses never interleave their drags.
  double GestureStart(double now, double length);

  Input& input_;
  bool down_ = false;
  PointerSource source_ = PointerSource::Mouse;
  long long id_ = 0;
  Vector2 last_;
  double gestureEnd_ = -1;
};

}  // namespace zk

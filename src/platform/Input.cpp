/*
 * Queues input events by time and turns those that are due into the state of one frame. The Post
 * functions may be called in any order of time, since Push numbers each event and a heap sorts
 * them. BeginFrame must run once per frame before the queries: it clears the last frame's edges
 * and lists, then replays due events, while held keys and the pointer carry over.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zk {

void Input::SetScreenSize(int width, int height) {
  // At least one pixel each way, so a minimised window never yields a zero size.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

Vector2 Input::ReferenceToScreen(Vector2 ref) const {
  // At 540 by 960 pixels, the reference centre (240, 400) becomes (270, 480).
  return {ref.x * static_cast<float>(width_) / kReferenceWidth,
          ref.y * static_cast<float>(height_) / kReferenceHeight};
}

namespace {
// Heap order: the root is the earliest event, and of events at one time the first posted.
struct Later {
  template <class Q>
  bool operator()(const Q& a, const Q& b) const {
    // The standard heap keeps its greatest element in front, so "greater" here means later. The
    // sequence number makes a tap's press come out before its release, though both carry the same
    // time.
    return a.time > b.time || (a.time == b.time && a.seq > b.seq);
  }
};
}  // namespace

void Input::Push(Queued q) {
  // A heap, not a sorted vector: a script posts its events all at once and out of
  // order (a swipe's drags land after the next swipe's press), which made sorted
  // insertion quadratic.
  q.seq = seq_++;
  queue_.push_back(q);
  std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void Input::PostPointer(PointerPhase phase, Vector2 screenPos, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 0;
  q.what = static_cast<uint8_t>(phase);
  q.position = screenPos;
  Push(q);
}

void Input::PostKey(KeyCode key, bool down, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 1;
  q.what = static_cast<uint8_t>(key);
  q.down = down;
  Push(q);
}

void Input::PostClick(std::string target, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 2;
  // The index is taken before the append, so it names the slot that target is about to fill.
  q.click = static_cast<uint32_t>(clickTargets_.size());
  clickTargets_.push_back(std::move(target));
  Push(q);
}

void Input::PostTap(Vector2 screenPos, double atTime) {
  PostPointer(PointerPhase::Press, screenPos, atTime);
  PostPointer(PointerPhase::Release, screenPos, atTime);
}

void Input::PostSwipe(SwipeDirection direction, double atTime) {
  Vector2 centre = ReferenceToScreen({kReferenceWidth / 2, kReferenceHeight / 2});
  Vector2 d;
  switch (direction) {
    case SwipeDirection::Left: d = {-200, 0}; break;
    case SwipeDirection::Right: d = {200, 0}; break;
    case SwipeDirection::Up: d = {0, 200}; break;
    case SwipeDirection::Down: d = {0, -200}; break;
  }
  Vector2 end = ReferenceToScreen(Vector2{kReferenceWidth / 2, kReferenceHeight / 2} + d);
  PostPointer(PointerPhase::Press, centre, atTime);
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    // Five drags, 0.02 s and 40 reference pixels apart. The last shares its time and place with
    // the release, and posting order keeps it ahead.
    PostPointer(PointerPhase::Drag, centre + (end - centre) * t, atTime + 0.1 * t);
  }
  PostPointer(PointerPhase::Release, end, atTime + 0.1);
}

void Input::PostDoubleTap(double atTime) {
  Vector2 centre = ReferenceToScreen({kReferenceWidth / 2, kReferenceHeight / 2});
  PostTap(centre, atTime);
  PostTap(centre, atTime + 0.1);
}

void Input::BeginFrame(double now) {
  framePointer_.clear();
  frameClicks_.clear();
  std::fill(std::begin(keyPressed_), std::end(keyPressed_), false);
  std::fill(std::begin(keyReleased_), std::end(keyReleased_), false);
  pressedThisFrame_ = releasedThisFrame_ = false;
  // A tiny tolerance so events stamped at a frame's time land in that frame.
  while (!queue_.empty() && queue_.front().time <= now + 1e-9) {
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    const Queued q = queue_.back();
    queue_.pop_back();
    switch (q.kind) {
      case 0: {
        const auto phase = static_cast<PointerPhase>(q.what);
        framePointer_.push_back({phase, q.position});
        pointer_ = q.position;
        if (phase == PointerPhase::Press) {
          pointerDown_ = true;
          // Press and release can fall in one frame: both edges are then true while pointerDown_
          // ends false.
          pressedThisFrame_ = true;
        } else if (phase == PointerPhase::Release) {
          pointerDown_ = false;
          releasedThisFrame_ = true;
        }
        break;
      }
      case 1: {
        const size_t k = q.what;
        // Only a change of state counts as an edge, so a repeated key-down while held gives no
        // second press.
        if (q.down && !keyDown_[k]) keyPressed_[k] = true;
        if (!q.down && keyDown_[k]) keyReleased_[k] = true;
        keyDown_[k] = q.down;
        break;
      }
      // Moving the text out leaves its slot in place, so indices held by waiting clicks stay
      // right.
      default: frameClicks_.push_back(std::move(clickTargets_[q.click])); break;
    }
  }
  // Every posted click has been taken: the targets' slots can be reused.
  if (queue_.empty()) clickTargets_.clear();
}

bool Input::GetKeyDown(KeyCode key) const { return keyPressed_[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) const { return keyDown_[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) const { return keyReleased_[static_cast<size_t>(key)]; }

int Screen::Width() { return Engine::Current().GetInput().ScreenWidth(); }
int Screen::Height() { return Engine::Current().GetInput().ScreenHeight(); }

}  // namespace zk

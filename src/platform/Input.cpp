#include "platform/Input.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zk {

void Input::SetScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

Vector2 Input::ReferenceToScreen(Vector2 ref) const {
  return {ref.x * static_cast<float>(width_) / kReferenceWidth,
          ref.y * static_cast<float>(height_) / kReferenceHeight};
}

void Input::Push(Queued q) {
  q.seq = seq_++;
  // Keep the queue ordered by time, then by posting order.
  auto it = std::upper_bound(queue_.begin(), queue_.end(), q, [](const Queued& a, const Queued& b) {
    return a.time < b.time || (a.time == b.time && a.seq < b.seq);
  });
  queue_.insert(it, std::move(q));
}

void Input::PostPointer(PointerPhase phase, Vector2 screenPos, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 0;
  q.pointer = {phase, screenPos};
  Push(std::move(q));
}

void Input::PostKey(KeyCode key, bool down, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 1;
  q.key = key;
  q.down = down;
  Push(std::move(q));
}

void Input::PostClick(std::string target, double atTime) {
  Queued q{};
  q.time = atTime;
  q.kind = 2;
  q.click = std::move(target);
  Push(std::move(q));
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
  size_t taken = 0;
  // A tiny tolerance so events stamped at a frame's time land in that frame.
  while (taken < queue_.size() && queue_[taken].time <= now + 1e-9) {
    Queued& q = queue_[taken++];
    switch (q.kind) {
      case 0:
        framePointer_.push_back(q.pointer);
        pointer_ = q.pointer.position;
        if (q.pointer.phase == PointerPhase::Press) {
          pointerDown_ = true;
          pressedThisFrame_ = true;
        } else if (q.pointer.phase == PointerPhase::Release) {
          pointerDown_ = false;
          releasedThisFrame_ = true;
        }
        break;
      case 1: {
        auto k = static_cast<size_t>(q.key);
        if (q.down && !keyDown_[k]) keyPressed_[k] = true;
        if (!q.down && keyDown_[k]) keyReleased_[k] = true;
        keyDown_[k] = q.down;
        break;
      }
      default: frameClicks_.push_back(std::move(q.click)); break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(taken));
}

bool Input::GetKeyDown(KeyCode key) const { return keyPressed_[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) const { return keyDown_[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) const { return keyReleased_[static_cast<size_t>(key)]; }

int Screen::Width() { return Engine::Current().GetInput().ScreenWidth(); }
int Screen::Height() { return Engine::Current().GetInput().ScreenHeight(); }

}  // namespace zk

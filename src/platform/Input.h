#pragma once
// Pointer, key and scripted-click input. Front ends (window, input script) post
// events stamped with the real time at which they happen; each frame takes the
// ones that are due, in order.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zk {

enum class KeyCode { Escape, Left, Right, Up, Down, Space, Return, A, D, S, W, F3 };
enum class PointerPhase { Press, Drag, Release };
enum class SwipeDirection { Left, Right, Up, Down };

/// A pointer event in screen pixels, origin bottom-left, y up.
struct PointerEvent {
  PointerPhase phase;
  Vector2 position;
};

class Input {
 public:
  /// Reference resolution of the touch layout; scripted coordinates use it.
  static constexpr float kReferenceWidth = 480.f, kReferenceHeight = 800.f;

  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  Vector2 ReferenceToScreen(Vector2 ref) const;

  // --- posting (front ends) ---
  void PostPointer(PointerPhase phase, Vector2 screenPos, double atTime);
  void PostKey(KeyCode key, bool down, double atTime);
  /// Clicks the first active, interactable button matching target (see ClickHandler).
  void PostClick(std::string target, double atTime);
  /// Press at the centre, drag 200 reference pixels over 0.1 s, release.
  void PostSwipe(SwipeDirection direction, double atTime);
  /// Two taps at the centre, 0.1 s apart.
  void PostDoubleTap(double atTime);
  void PostTap(Vector2 screenPos, double atTime);
  bool HasPending() const { return !queue_.empty(); }
  /// Events posted so far (a front end tells its own from others' by it).
  long long PostedCount() const { return seq_; }

  // --- engine ---
  /// Moves every event due at or before now into this frame.
  void BeginFrame(double now);

  // --- queries about this frame ---
  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
  bool GetMouseButton(int button) const { return button == 0 && pointerDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
  Vector2 MousePosition() const { return pointer_; }
  const std::vector<PointerEvent>& PointerEvents() const { return framePointer_; }
  const std::vector<std::string>& ClickRequests() const { return frameClicks_; }

  /// Resolves a scripted click; returns false when no button matched. Set by the
  /// interface toolkit.
  std::function<bool(std::string_view)> clickHandler;

 private:
  // Small and flat, since a script posts all its events (up to millions) at once;
  // a click's target waits in clickTargets_.
  struct Queued {
    double time;
    long long seq;
    Vector2 position;
    uint32_t click;  // index into clickTargets_
    uint8_t kind;    // 0 pointer, 1 key, 2 click
    uint8_t what;    // the PointerPhase or the KeyCode
    bool down;
  };
  void Push(Queued q);

  std::vector<Queued> queue_;  // a heap, earliest first (see Push)
  std::vector<std::string> clickTargets_;
  long long seq_ = 0;
  int width_ = 540, height_ = 960;
  std::vector<PointerEvent> framePointer_;
  std::vector<std::string> frameClicks_;
  bool keyDown_[16] = {}, keyPressed_[16] = {}, keyReleased_[16] = {};
  bool pointerDown_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
  Vector2 pointer_;
};

/// Screen size of the current engine, in pixels.
struct Screen {
  static int Width();
  static int Height();
};

}  // namespace zk

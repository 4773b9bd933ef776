#pragma once
// A scroll view: dragging moves its content inside the viewport; past the edges
// the content stretches elastically and springs back; released, it glides and
// slows down by the deceleration rate. Runs on real time, so it scrolls while
// the game is paused. The content must be a child of the viewport.

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiEvent.h"

namespace zk {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour, public PointerTarget {
 public:
  const char* TypeName() const override { return "ScrollRect"; }

  void SetContent(RectTransform* content);
  RectTransform* Content() const { return content_.Get(); }
  /// The visible area; defaults to the scroll view's own rectangle.
  void SetViewport(RectTransform* viewport);
  RectTransform* Viewport() const;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the spring takes to bring the content back inside (smoothing time).
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the glide speed left after one second.
  float decelerationRate = 0.135f;

  /// The content's anchored position.
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 p);
  /// Glide speed in content units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }
  /// How far the content lies outside the viewport's edges (0 when inside).
  Vector2 OutOfBounds() const;
  UiEvent<Vector2> onValueChanged;

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  Vector2 Offset(Vector2 delta) const;
  bool PointerLocal(Vector2 screen, Vector2& local) const;
  void Move(Vector2 p);

  Ref<RectTransform> content_, viewport_;
  Vector2 velocity_, pointerStart_, contentStart_, previous_;
  bool dragging_ = false;
};

}  // namespace zk

#pragma once
// A capsule collider: a segment with rounded caps along one local axis. The
// height scales with that axis of the object's scale, the radius with the
// larger of the other two.

#include "platform/physics/Collider.h"

namespace zk {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  const char* TypeName() const override { return "CapsuleCollider"; }
  /// Radius in local units (default 0.5).
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  /// Total height including both caps, in local units (default 2); never less than twice the radius.
  float Height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }
  /// Axis of the capsule: 0 = x, 1 = y (default), 2 = z.
  int Direction() const { return direction_; }
  /// An axis outside 0..2 is refused with a warning.
  void SetDirection(int axis);
};

}  // namespace zk

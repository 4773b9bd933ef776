#pragma once
// A sphere collider; the radius scales with the largest axis of the object's scale.

#include "platform/physics/Collider.h"

namespace zk {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  const char* TypeName() const override { return "SphereCollider"; }
  /// Radius in local units (default 0.5).
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
};

}  // namespace zk

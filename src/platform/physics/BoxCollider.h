#pragma once
// A box collider: size along the object's local axes, scaled by its transform.

#include "platform/physics/Collider.h"

namespace zk {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  const char* TypeName() const override { return "BoxCollider"; }
  /// Full size in local units (default 1, 1, 1).
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
  }
};

}  // namespace zk

#pragma once
// An axis-aligned 2D box: it moves with the Rigidbody2D on its object, or, without
// one, is a fixed obstacle (a floor) for the bodies under the same parent.

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

class Physics2DWorld;

class BoxCollider2D : public Component {
 public:
  BoxCollider2D() = default;
  ~BoxCollider2D() override;
  const char* TypeName() const override { return "BoxCollider2D"; }

  /// Size in the object's local units, scaled by its local scale (default 1, 1).
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  /// Centre relative to the object's position, in its local units.
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  /// Coulomb friction against what it rests on (default 0.4); two surfaces combine by their geometric mean.
  float Friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction < 0 ? 0 : friction; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  Vector2 size_{1, 1};
  Vector2 offset_;
  float friction_ = 0.4f;
  Physics2DWorld* world_ = nullptr;
};

}  // namespace zk

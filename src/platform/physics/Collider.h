#pragma once
// Base of the collider components. A collider takes part in contacts, triggers
// and queries while it is enabled and its object is active; it moves with the
// nearest enabled Rigidbody on its object or an ancestor, or, without one, is a
// static shape that follows its transform (moving it is cheap and expected).

#include "platform/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ShapeGeometry.h"

namespace zk {

class Rigidbody;
class PhysicsWorld;

namespace physics {
struct ColliderRecord;
}

class Collider : public Component {
 public:
  ~Collider() override;
  const char* TypeName() const override { return "Collider"; }

  ColliderShape Shape() const { return shape_; }
  /// Centre of the shape in the object's local space (scaled with the object).
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  /// A trigger reports entry and exit instead of touching physically.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  /// The nearest enabled Rigidbody on this object or an ancestor (null for a static collider).
  Rigidbody* AttachedRigidbody() const;
  /// World box around the shape; empty (zero size at the origin) while the collider is not enabled and
  /// active.
  Bounds GetBounds() const;
  /// The shape placed in the world by the current transform (scale included).
  physics::ShapeGeometry WorldGeometry() const;

 protected:
  explicit Collider(ColliderShape shape) : shape_(shape) {}
  void OnEnable() override;
  void OnDisable() override;
  /// A dimension changed: the world refits the shape at its next update.
  void ShapeChanged();

  Vector3 size_{1, 1, 1};  // box
  float radius_ = 0.5f;    // sphere, capsule
  float height_ = 2;       // capsule, caps included
  int direction_ = 1;      // capsule axis: 0 x, 1 y, 2 z

 private:
  friend class PhysicsWorld;
  ColliderShape shape_;
  Vector3 center_;
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  physics::ColliderRecord* record_ = nullptr;
};

}  // namespace zk

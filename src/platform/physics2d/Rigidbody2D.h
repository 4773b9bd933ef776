#pragma once
// A 2D body for interface panels. It moves its object's local x and y (the
// interface positions its elements by their local position) and meets the 2D
// box colliders under the same parent; z, rotation and scale are left alone.

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

class Physics2DWorld;

enum class RigidbodyType2D {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved by its velocity only; others bump into it
  Static      // never moves
};

enum class ForceMode2D {
  Force,   // mass * distance / s^2, over one step
  Impulse  // mass * distance / s, at once
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;
  const char* TypeName() const override { return "Rigidbody2D"; }

  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
  /// Mass (default 1); values that are not positive are refused with a warning.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// Multiplies the world's 2D gravity for this body (default 1).
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale) { gravityScale_ = scale; }
  /// Linear damping per second (default 0).
  float Drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  /// Velocity in the parent's local units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  /// Adds a force, applied at the next step (ignored by kinematic and static bodies).
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  Vector2 velocity_;
  Vector2 pendingForce_;
  Vector2 pendingImpulse_;
  Physics2DWorld* world_ = nullptr;
};

}  // namespace zk

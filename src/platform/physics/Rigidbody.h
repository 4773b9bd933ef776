#pragma once
// A simulated body. Its pose is its object's world position and rotation; the
// colliders on its object and its descendants (down to another Rigidbody) are
// its shape. A dynamic body is moved by the simulation, which writes the pose
// back into the transform after every step; setting the transform meanwhile
// teleports it (velocity kept). A kinematic body follows its transform and is
// moved by nothing else; it pushes dynamic bodies but never drags them, since a
// teleport carries no velocity.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

class PhysicsWorld;

namespace physics {
struct BodyRecord;
}

enum class ForceMode {
  Force,          // mass * distance / s^2, over one step
  Acceleration,   // distance / s^2, over one step, whatever the mass
  Impulse,        // mass * distance / s, at once
  VelocityChange  // distance / s, at once, whatever the mass
};

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Axis locks, combined as bits.
struct RigidbodyConstraints {
  static constexpr uint32_t None = 0;
  static constexpr uint32_t FreezePositionX = 1u << 1;
  static constexpr uint32_t FreezePositionY = 1u << 2;
  static constexpr uint32_t FreezePositionZ = 1u << 3;
  static constexpr uint32_t FreezeRotationX = 1u << 4;
  static constexpr uint32_t FreezeRotationY = 1u << 5;
  static constexpr uint32_t FreezeRotationZ = 1u << 6;
  static constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;
  const char* TypeName() const override { return "Rigidbody"; }

  /// Mass (default 1); values that are not positive are refused with a warning.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// Kinematic bodies follow their transform and are not moved by contacts, forces or gravity.
  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  /// Kept as content asks; the transform always shows the pose of the latest step.
  RigidbodyInterpolation Interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

  /// Linear velocity in world units per second (zero for kinematic bodies).
  Vector3 Velocity() const;
  /// Sets the velocity at once; a non-zero value wakes the body.
  void SetVelocity(Vector3 velocity);
  /// Angular velocity in radians per second around the world axes.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  /// Linear damping per second (default 0).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular damping per second (default 0.05).
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// RigidbodyConstraints bits; frozen axes also lose their velocity.
  uint32_t Constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);

  /// Adds a force through the centre, applied at the next simulation step; wakes the body.
  /// Ignored for kinematic bodies and while the body is not active.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  /// Puts the body to sleep: it stops and is not simulated until woken.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void PropertiesChanged(bool rebuild);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  uint32_t constraints_ = RigidbodyConstraints::None;
  // Velocities while the body is outside the world; inside, the simulation holds them.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  PhysicsWorld* world_ = nullptr;
  physics::BodyRecord* record_ = nullptr;
};

}  // namespace zk

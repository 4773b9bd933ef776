/*
 * Keeps a body's settings and velocities and passes changes on to the Bullet body behind its
 * record. A setter stores its value here first and then tells the world, if there is one, so a
 * body can be configured before OnEnable adds it. Velocities have two homes: the fields while the
 * body is outside the world, the Bullet body while record_->inWorld is set. This code only reads
 * world_ and record_, and either may be null.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace zk {

namespace {
bool InWorld(const physics::BodyRecord* r) { return r && r->inWorld; }

// Velocity with the frozen axes removed.
Vector3 Unfrozen(Vector3 v, uint32_t constraints, bool rotation) {
  // The three bits of a group are adjacent in the order X, Y, Z, so shifting the X bit reaches the
  // others: FreezePositionX is 2, and 2 << 2 = 8 is FreezePositionZ.
  uint32_t x = rotation ? RigidbodyConstraints::FreezeRotationX : RigidbodyConstraints::FreezePositionX;
  if (constraints & x) v.x = 0;
  if (constraints & (x << 1)) v.y = 0;
  if (constraints & (x << 2)) v.z = 0;
  return v;
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Of(Engine::CurrentOrNull())) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::PropertiesChanged(bool rebuild) {
  if (world_) world_->BodyChanged(*this, rebuild);
}

void Rigidbody::SetMass(float mass) {
  // Negating the comparison also refuses NaN, which mass <= 0 would let through. AddForce divides
  // by mass_, so it must not become zero.
  if (!(mass > 0)) {
    Log::Warn("Rigidbody on \"", gameObject().name, "\": mass ", mass, " refused (must be positive)");
    return;
  }
  mass_ = mass;
  PropertiesChanged(false);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // An unchanged value stops here because this is the one setter that asks the world for a
  // rebuild.
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  PropertiesChanged(true);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity == useGravity_) return;
  useGravity_ = useGravity;
  PropertiesChanged(false);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag < 0 ? 0 : drag;
  PropertiesChanged(false);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0 ? 0 : drag;
  PropertiesChanged(false);
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  constraints_ = constraints & RigidbodyConstraints::FreezeAll;
  // Writing both velocities back strips the newly frozen axes through Unfrozen, which reads
  // constraints_, so the new bits must already be stored.
  SetVelocity(Velocity());
  SetAngularVelocity(AngularVelocity());
  PropertiesChanged(false);
}

Vector3 Rigidbody::Velocity() const {
  if (!InWorld(record_)) return velocity_;
  const btVector3& v = record_->body->getLinearVelocity();
  return record_->kinematic ? Vector3{} : Vector3{v.x(), v.y(), v.z()};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = Unfrozen(velocity, constraints_, false);
  if (!InWorld(record_) || record_->kinematic) return;
  record_->body->setLinearVelocity(btVector3(velocity_.x, velocity_.y, velocity_.z));
  if (velocity_.SqrMagnitude() > 0) record_->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  if (!InWorld(record_)) return angularVelocity_;
  const btVector3& v = record_->body->getAngularVelocity();
  return record_->kinematic ? Vector3{} : Vector3{v.x(), v.y(), v.z()};
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = Unfrozen(velocity, constraints_, true);
  if (!InWorld(record_) || record_->kinematic) return;
  record_->body->setAngularVelocity(btVector3(angularVelocity_.x, angularVelocity_.y, angularVelocity_.z));
  if (angularVelocity_.SqrMagnitude() > 0) record_->body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!record_ || kinematic_) return;
  switch (mode) {
    case ForceMode::Force: record_->pendingForce += force; break;
    // Everything is reduced to a force or a velocity change using the mass at the time of the
    // call: with mass 2, an acceleration of 3 adds a force of 6, and an impulse of 10 adds a
    // velocity change of 5.
    case ForceMode::Acceleration: record_->pendingForce += force * mass_; break;
    case ForceMode::Impulse: record_->pendingVelocityChange += force / mass_; break;
    case ForceMode::VelocityChange: record_->pendingVelocityChange += force; break;
  }
}

void Rigidbody::Sleep() {
  velocity_ = {};
  angularVelocity_ = {};
  if (!InWorld(record_) || record_->kinematic) return;
  btRigidBody& b = *record_->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (InWorld(record_) && !record_->kinematic) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return InWorld(record_) && !record_->kinematic && record_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace zk

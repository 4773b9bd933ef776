/*
 * Connects a body to the current engine's 2D world and gathers the forces that the world's next
 * step turns into velocity.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace zk {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
  if (Physics2DWorld* w = Physics2DWorld::Of(Engine::CurrentOrNull())) w->Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN is refused too; the step divides by the mass.
  if (!(mass > 0)) {
    Log::Warn("Rigidbody2D on \"", gameObject().name, "\": mass ", mass, " refused (must be positive)");
    return;
  }
  mass_ = mass;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Calls between two steps add up.
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    pendingForce_ = pendingForce_ + force;
  else
    pendingImpulse_ = pendingImpulse_ + force;
}

}  // namespace zk

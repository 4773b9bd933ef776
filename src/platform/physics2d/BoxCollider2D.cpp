/*
 * Ties a collider to the current engine's 2D world: enabling joins it, disabling or destruction
 * leaves it if still joined.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include "platform/Engine.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace zk {

BoxCollider2D::~BoxCollider2D() {
  if (world_) world_->Remove(*this);
}

void BoxCollider2D::OnEnable() {
  if (Physics2DWorld* w = Physics2DWorld::Of(Engine::CurrentOrNull())) w->Add(*this);
}

void BoxCollider2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace zk

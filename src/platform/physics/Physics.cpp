/*
 * Forwards the static physics calls to the world of the current engine, looked up afresh on each
 * call. Queries and settings go through WorldOrWarn and fall back to a neutral answer when there
 * is no world: no hit, an empty list or the default setting. World itself returns null without
 * logging, so it can be used to test whether physics is installed.
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace zk {

namespace {
// Queries without a world answer "nothing there"; say so once, it is a set-up mistake.
PhysicsWorld* WorldOrWarn() {
  PhysicsWorld* w = PhysicsWorld::Of(Engine::CurrentOrNull());
  // The flag is shared by all callers and never reset, so the error appears once per process, even
  // if the engine changes later.
  static bool warned = false;
  if (!w && !warned) {
    warned = true;
    Log::Error("Physics: no physics world in the current engine (call Physics::Install at start-up)");
  }
  return w;
}
}  // namespace

PhysicsWorld& Physics::Install(Engine& engine) { return PhysicsWorld::Install(engine); }

PhysicsWorld* Physics::World() { return PhysicsWorld::Of(Engine::CurrentOrNull()); }

Vector3 Physics::Gravity() {
  PhysicsWorld* w = WorldOrWarn();
  // The fallback equals the gravity a new world starts with.
  return w ? w->Gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
  // Without a world the value is dropped, not kept for a world installed later.
  if (PhysicsWorld* w = WorldOrWarn()) w->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
  PhysicsWorld* w = WorldOrWarn();
  return w ? w->QueriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = WorldOrWarn()) w->SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* w = WorldOrWarn();
  return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = WorldOrWarn();
  // On a miss hit keeps its earlier contents, because the world writes it only on success.
  return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = WorldOrWarn();
  return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* w = WorldOrWarn();
  return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = WorldOrWarn()) w->SyncTransforms();
}

}  // namespace zk

#pragma once
// The 3D physics world of one engine: steps the bodies inside the engine's fixed
// step, collects contact and trigger begins and ends during the step and calls
// the behaviours after it, and answers ray and overlap queries.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace zk {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
 public:
  /// Figures of the latest fixed step, for tests and benchmarks.
  struct StepStats {
    int colliders = 0;       // colliders in the world
    int bodies = 0;          // bodies in the world
    int movedColliders = 0;  // colliders refitted since the step before (their transform changed)
    int nearStatics = 0;     // colliders without a body near enough to a body to be simulated
    int pairs = 0;           // broadphase pairs
    int touching = 0;        // touching collider pairs after the step
  };

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  /// Adds the world to an engine once (later calls return it); enabled colliders and bodies join it.
  static PhysicsWorld& Install(Engine& engine);
  /// The world installed in an engine, or null.
  static PhysicsWorld* Of(const Engine* engine);

  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// See Physics::Raycast.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
               QueryTriggerInteraction triggers);
  /// See Physics::RaycastAll.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                     QueryTriggerInteraction triggers);
  /// See Physics::OverlapSphere.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
  /// Refits every collider and body whose transform changed since the last update.
  void SyncTransforms();

  const StepStats& LastStepStats() const { return stats_; }

  // --- engine hooks ---
  void FixedStep(float stepSeconds) override;
  void AfterFixedStep() override;
  void OnObjectDestroyed(GameObject& object) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c, bool reattach);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void BodyChanged(Rigidbody& b, bool rebuild);
  void AdoptLiveComponents();
  bool WantsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  }

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  StepStats stats_;
  bool queriesHitTriggers_ = true;
};

}  // namespace zk

#pragma once
// Game-facing physics queries and settings of the current engine's world.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace zk {

class Collider;
class Engine;
class PhysicsWorld;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  // as the world's QueriesHitTriggers setting says (default: yes)
  Ignore,
  Collide
};

struct RaycastHit {
  Collider* collider = nullptr;
  /// The hit collider's body, or null.
  Rigidbody* rigidbody = nullptr;
  /// The body's transform when the collider has a body, else the collider's.
  Transform* transform = nullptr;
  Vector3 point;
  /// Outward surface normal at the point.
  Vector3 normal;
  /// Distance from the ray origin to the point.
  float distance = 0;
};

struct Physics {
  /// Every layer except "Ignore Raycast".
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

  /// Adds the physics world to an engine (once; later calls return the same world).
  /// Colliders and bodies that are already enabled join it.
  static PhysicsWorld& Install(Engine& engine);
  /// The current engine's world, or null when none was installed.
  static PhysicsWorld* World();

  /// Gravity of the current world (default (0, -9.81, 0)).
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  /// Whether queries report triggers when asked with UseGlobal (default true).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  /// True when the ray hits a collider within maxDistance. A collider that
  /// contains the origin is not hit. The direction need not be unit length.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As above, filling hit with the closest hit.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider along the ray, each once, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
      uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(
      Vector3 center, float radius, uint32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Brings the world up to date with every transform now (queries and steps do it themselves).
  static void SyncTransforms();
};

}  // namespace zk

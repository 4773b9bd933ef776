#pragma once
// Private to platform_physics (includes Bullet): what the world keeps for every
// collider and body, and the Bullet world behind them.
//
// Every collider has a slot with its exact world shape; queries and refits work on
// the slots alone. Bullet sees the bodies (a compound shape each, holding their
// colliders), the triggers on bodies, and only those colliders without a body that
// are within reach of a body this step: the track's hundreds of boxes slide every
// frame, and refitting a slot is far cheaper than moving a Bullet object.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/physics/BulletIncludes.h"
#include "platform/physics/ListBroadphase.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

namespace zk {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace zk

namespace zk::physics {

/// User index of a Bullet collision object, saying what its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  uint64_t serial = 0;  // creation order: orders events deterministically
  size_t slot = 0;      // index in the world's slots

  bool attached = false;    // placed: a compound child, or an own object (in Bullet or not)
  bool needsAttach = true;  // membership or trigger flag changed: rebuild at the next update
  bool shapeDirty = true;   // a dimension or the centre changed
  bool queued = false;      // in the world's list of records to update
  bool trigger = false;     // as placed
  bool inBullet = false;    // its own collision object is in the Bullet world
  BodyRecord* body = nullptr;
  int childIndex = -1;
  uint64_t movedAtStep = 0;  // steps done when it last moved

  ShapeGeometry geometry;  // exact world shape; a translated collider's centre is its box's
  Vector3 dims;            // dimensions last given to the Bullet shape
  btTransform local;       // placement in the body's compound
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // without a body, or a trigger

  /// No body: enters Bullet only while a body is near.
  bool IsStatic() const { return object && !body; }
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  const GameObject* object = nullptr;
  Transform* transform = nullptr;
  uint64_t serial = 0;

  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> children;  // in compound order

  bool inWorld = false;
  bool kinematic = false;     // as added to the world
  bool needsRebuild = false;  // kinematic flag changed: re-add
  bool propertiesDirty = true;
  bool massDirty = true;
  uint64_t seenVersion = 0;
  // Pose from the transform at the last read, or from the simulation at the last write.
  Vector3 position;
  Quaternion rotation;
  Vector3 velocityBeforeStep;
  Vector3 pendingForce;           // summed forces (mass units), for the next step
  Vector3 pendingVelocityChange;  // summed velocity changes, for the next step
};

/// The world box of a collider, which every scan reads, in its own tight array.
struct ColliderBox {
  Vector3 center, half;  // the shape's centre, and half the box's size
  bool isStatic = false;
  bool inBullet = false;
  Vector3 Min() const { return center - half; }
  Vector3 Max() const { return center + half; }
};

/// What the refit of every step reads for a collider. After a full fit it keeps
/// what the fit depended on, so that a collider without a body whose own placement
/// is unchanged under a parent that only moved (a segment sliding) just follows
/// its parent.
struct ColliderSlot {
  const Transform* transform = nullptr;
  uint64_t seenVersion = 0;           // transform version of the last refit
  const Transform* parent = nullptr;  // null: always refit in full
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale;
  Vector3 centerInParent;
  float parentBasis[9] = {};
  std::unique_ptr<ColliderRecord> record;
};

// --- contacts ---

struct PairKey {
  uint64_t a, b;  // serials, a < b
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
  }
};

struct PointInfo {
  Vector3 point;
  Vector3 normal;  // towards side a
  float separation;
};

enum class EventKind { CollisionEnter, TriggerEnter, CollisionExit, TriggerExit };

struct Event {
  EventKind kind;
  PairKey key;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  Vector3 velocityA, velocityB;
  std::vector<PointInfo> points;
};

struct Touch {
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  bool trigger = false;
  uint64_t seenStep = 0;
};

// Only bodies need their boxes refreshed inside the step; every other object in
// Bullet gets its box when it is placed.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c,
                const std::vector<std::unique_ptr<BodyRecord>>& bodies)
      : btDiscreteDynamicsWorld(d, b, s, c), bodies_(bodies) {}
  void updateAabbs() override;

 private:
  const std::vector<std::unique_ptr<BodyRecord>>& bodies_;
};

// Which collider pairs the broadphase keeps: contacts need a non-kinematic body on
// one side, triggers need a body on one side, and a body never meets itself.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

}  // namespace zk::physics

namespace zk {

struct PhysicsWorld::Impl {
  using BodyRecord = physics::BodyRecord;
  using ColliderRecord = physics::ColliderRecord;
  using ColliderSlot = physics::ColliderSlot;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btHashedOverlappingPairCache pairCache;
  physics::ListBroadphase broadphase{pairCache};
  btSequentialImpulseConstraintSolver solver;
  physics::PairFilter filter;
  std::vector<physics::ColliderBox> boxes;  // parallel to slots
  std::vector<ColliderSlot> slots;
  std::vector<ColliderRecord*> dirty;  // to attach or refit at the next update, moved or not
  bool regroupAll = false;             // bodies came or went: check which body each collider has
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<const GameObject*> bodyObjects;  // parallel to bodies
  // Declared after everything it points at, so it goes first.
  physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config, bodies};

  uint64_t nextSerial = 1;
  uint64_t stepCount = 0;
  int refitSinceStep = 0;
  float stepSeconds = 0.02f;
  std::vector<std::pair<btVector3, btVector3>> reach;  // boxes near the bodies, this step

  std::unordered_map<physics::PairKey, physics::Touch, physics::PairKeyHash> touching;
  std::vector<physics::Event> events;  // collected by the step, delivered after it
  struct Found {
    ColliderRecord* a;
    ColliderRecord* b;
    std::vector<physics::PointInfo> points;
  };
  std::vector<Found> found;

  ~Impl();

  // --- WorldSync.cpp: keeping Bullet in line with the components ---
  BodyRecord* BodyOf(const GameObject& o);
  BodyRecord* FindBody(const Transform& t);
  void Queue(ColliderRecord& r, bool reattach);
  ColliderSlot& SlotOf(const ColliderRecord& r) { return slots[r.slot]; }
  void ReadPose(BodyRecord& b);
  void ApplyProperties(BodyRecord& b);
  void UpdateMass(BodyRecord& b);
  void AddToWorld(BodyRecord& b);
  void RemoveFromWorld(BodyRecord& b);
  void Teleport(BodyRecord& b);
  void RemoveChild(BodyRecord& b, int index);
  void Attach(ColliderRecord& r);
  void Detach(ColliderRecord& r);
  void Refit(ColliderRecord& r);
  bool Translate(ColliderSlot& s, physics::ColliderBox& box);
  /// The exact world shape, its centre brought up to the box's.
  const physics::ShapeGeometry& GeometryOf(ColliderRecord& r);
  void RememberPlacement(ColliderRecord& r);
  void StoreBox(const ColliderRecord& r);
  void PlaceObject(ColliderRecord& r);
  void AddStatic(ColliderRecord& r);
  void RemoveStatic(ColliderRecord& r);
  /// Refits whatever changed; returns how many colliders it refitted.
  int Sync();
  /// Puts into Bullet the colliders without a body that are near a body, and takes out
  /// those far from all; returns how many are in.
  int UpdateReach();
  void WakeBodiesOnMovedSupports();
  void ApplyForces(float dt);
  void WriteBack();

  // --- WorldContacts.cpp: begins and ends, and calling the behaviours ---
  ColliderRecord* RecordOf(const btCollisionObject* o, int childIndex);
  void CollectContacts();
  void QueueExit(const physics::PairKey& key, const physics::Touch& t);
  void DropTouches(uint64_t serial);
  void Dispatch();
};

}  // namespace zk

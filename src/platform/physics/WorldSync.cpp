// Keeping Bullet in line with the components: placing colliders and bodies,
// refitting what moved, and choosing which colliders without a body Bullet sees.

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace zk {

using physics::Bt;
using physics::Zk;

namespace {

// Compound children closer than this to their last placement are left alone, so
// the rounding of writing a body's pose back does not refit its shape every step.
constexpr float kPlacementTolerance = 1e-5f;
// A collider without a body enters Bullet when its box comes this close to a
// body's, and leaves when it is twice as far; contacts form well inside that.
constexpr float kReach = 0.5f;

btTransform PoseOf(const physics::BodyRecord& b) {
  const Quaternion& q = b.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(b.position));
}

bool NearlySame(const btTransform& a, const btTransform& b) {
  const float tol2 = kPlacementTolerance * kPlacementTolerance;
  if ((a.getOrigin() - b.getOrigin()).length2() > tol2) return false;
  for (int i = 0; i < 3; ++i)
    if ((a.getBasis()[i] - b.getBasis()[i]).length2() > tol2) return false;
  return true;
}

// Per-step damping that matches v / (1 + drag * dt) for Bullet's v * (1 - d)^dt.
float BulletDamping(float drag, float dt) {
  // Also keeps a zero dt out of the division below. For drag 1 and dt 0.02 the result is 1 -
  // 1.02^-50, about 0.63, and Bullet's 0.37^0.02 then gives back 1 / 1.02 per step.
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

// Reads three neighbouring bits, x at firstBit, then y and z just above it. A set bit gives factor
// 0, which freezes that axis, so the constraint flags must keep this order.
btVector3 Factor(uint32_t constraints, uint32_t firstBit) {
  return btVector3(constraints & firstBit ? 0.f : 1.f, constraints & (firstBit << 1) ? 0.f : 1.f,
                   constraints & (firstBit << 2) ? 0.f : 1.f);
}

// Copies the 3 by 3 part without the translation, so that Translate can tell a parent that slid
// from one that turned or was scaled.
void ReadBasis(const Matrix4x4& m, float out[9]) {
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 3; ++i) out[c * 3 + i] = m.m[c][i];
}

bool Overlaps(const Vector3& lo, const Vector3& hi, const btVector3& rlo, const btVector3& rhi, float grow) {
  return lo.x <= rhi.x() + grow && hi.x >= rlo.x() - grow && lo.y <= rhi.y() + grow &&
         hi.y >= rlo.y() - grow && lo.z <= rhi.z() + grow && hi.z >= rlo.z() - grow;
}

}  // namespace

namespace physics {

// Sleeping bodies have not moved, and for kinematic ones Teleport, Refit and UpdateMass refresh
// the box themselves.
void DynamicsWorld::updateAabbs() {
  for (const auto& b : bodies_)
    if (b->inWorld && !b->kinematic && b->body->isActive()) updateSingleAabb(b->body.get());
}

// The answer rests on the records' kinematic, body and trigger values, so these must be set before
// an object is added to the world. A changed kinematic flag therefore means a rebuild.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  struct Side {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
  };
  auto sideOf = [](const btBroadphaseProxy* p) {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    Side s;
    if (o->getUserIndex() == kBodyObject) {
      s.body = static_cast<const BodyRecord*>(o->getUserPointer());
      s.dynamic = !s.body->kinematic;
    } else {
      auto* r = static_cast<const ColliderRecord*>(o->getUserPointer());
      s.body = r->body;
      s.trigger = r->trigger;
      s.dynamic = r->body && !r->body->kinematic;
    }
    return s;
  };
  Side a = sideOf(p0), b = sideOf(p1);
  if (!a.body && !b.body) return false;
  // A trigger on a body is an object of its own, so it would otherwise meet the compound of that
  // same body.
  if (a.body && a.body == b.body) return false;
  // Two solid sides need one that can be pushed, so a kinematic body makes no pair with a static
  // collider or another kinematic body.
  if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
  return true;
}

}  // namespace physics

PhysicsWorld::Impl::~Impl() {
  for (ColliderSlot& s : slots)
    if (s.record->inBullet) world.removeCollisionObject(s.record->object.get());
  for (auto& b : bodies)
    if (b->inWorld) world.removeRigidBody(b->body.get());
}

// The hit's index is used in bodies as well, so both arrays must be changed together. Null means
// the object has no body.
PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::BodyOf(const GameObject& o) {
  for (size_t i = 0; i < bodyObjects.size(); ++i)
    if (bodyObjects[i] == &o) return bodies[i].get();
  return nullptr;
}

// Walks up from the transform itself and stops at the first object with a body, so a nested body
// wins over an outer one.
PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::FindBody(const Transform& t) {
  if (bodies.empty()) return nullptr;
  for (const Transform* p = &t; p; p = p->Parent())
    if (BodyRecord* b = BodyOf(p->gameObject())) return b;
  return nullptr;
}

// The flags add up until the next Sync, and if both are set the reattach covers the reshape. The
// list holds plain pointers, so a record must not be destroyed while it is queued.
void PhysicsWorld::Impl::Queue(ColliderRecord& r, bool reattach) {
  if (reattach)
    r.needsAttach = true;
  else
    r.shapeDirty = true;
  if (!r.queued) {
    r.queued = true;
    dirty.push_back(&r);
  }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Impl::ReadPose(BodyRecord& b) {
  b.position = b.transform->Position();
  b.rotation = b.transform->Rotation();
}

void PhysicsWorld::Impl::ApplyProperties(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  if (!b.kinematic && rb.UseGravity())
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // The gravity flag has to be settled first, because UpdateMass reads it to choose the body's
  // gravity.
  UpdateMass(b);
  body.setDamping(BulletDamping(rb.Drag(), stepSeconds), BulletDamping(rb.AngularDrag(), stepSeconds));
  body.setLinearFactor(Factor(rb.Constraints(), RigidbodyConstraints::FreezePositionX));
  body.setAngularFactor(Factor(rb.Constraints(), RigidbodyConstraints::FreezeRotationX));
  b.propertiesDirty = false;
}

void PhysicsWorld::Impl::UpdateMass(BodyRecord& b) {
  btRigidBody& body = *b.body;
  // Bullet computes a compound's inertia from its local box, so the box has to be current first.
  b.compound->recalculateLocalAabb();
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    float mass = b.rigidbody->Mass();
    btVector3 inertia(0, 0, 0);
    // An empty compound has no extent to work from; its inertia stays zero, and torques then
    // cannot turn the body.
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  // The body's gravity is a force, so it follows the mass.
  body.setGravity(body.getFlags() & BT_DISABLE_WORLD_GRAVITY ? btVector3(0, 0, 0) : world.getGravity());
  body.updateInertiaTensor();
  if (b.inWorld) world.updateSingleAabb(&body);
  b.massDirty = false;
}

// In a rebuild RemoveFromWorld has just stored the velocities on the component, and they are
// picked up here. The kinematic flag is copied ahead of ApplyProperties and addRigidBody, since
// the collision flags and the pair filter go by it.
void PhysicsWorld::Impl::AddToWorld(BodyRecord& b) {
  Vector3 velocity = b.rigidbody->Velocity(), angularVelocity = b.rigidbody->AngularVelocity();
  b.kinematic = b.rigidbody->IsKinematic();
  ReadPose(b);
  b.seenVersion = b.transform->Version();
  btTransform pose = PoseOf(b);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  ApplyProperties(b);
  world.addRigidBody(b.body.get(), physics::kMoverGroup, -1);
  b.inWorld = true;
  if (b.kinematic) {
    // Bullet puts a zero-mass body to sleep when it is added, so the state has to be forced after
    // that.
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    b.body->forceActivationState(ACTIVE_TAG);
    b.body->setDeactivationTime(0);
    b.body->setLinearVelocity(Bt(velocity));
    b.body->setAngularVelocity(Bt(angularVelocity));
  }
  world.updateSingleAabb(b.body.get());
  b.needsRebuild = false;
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRecord& b) {
  if (!b.inWorld) return;
  // A kinematic body hands over zero, so one that turns dynamic in a rebuild starts at rest, while
  // a dynamic body added again as dynamic keeps its motion.
  Vector3 v = b.kinematic ? Vector3{} : Zk(b.body->getLinearVelocity());
  Vector3 w = b.kinematic ? Vector3{} : Zk(b.body->getAngularVelocity());
  world.removeRigidBody(b.body.get());
  b.inWorld = false;
  // Kept on the component while the body is out of the world.
  b.rigidbody->SetVelocity(v);
  b.rigidbody->SetAngularVelocity(w);
}

void PhysicsWorld::Impl::Teleport(BodyRecord& b) {
  btTransform pose = PoseOf(b);
  if (b.kinematic) {
    // Both poses equal: the kinematic velocity Bullet derives from them stays zero,
    // so whatever rests on a moved kinematic body is not dragged along.
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
  } else {
    // This call also moves the interpolation pose along and turns the world inertia to the new
    // rotation, while the velocities stay as they are.
    b.body->setCenterOfMassTransform(pose);
    b.body->activate(true);
  }
  world.updateSingleAabb(b.body.get());
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Impl::RemoveChild(BodyRecord& b, int index) {
  // Bullet fills the gap with its last child, and children must copy that move to keep the same
  // order. Removing index 1 from A, B, C, D leaves A, D, C, with D's childIndex now 1.
  b.compound->removeChildShapeByIndex(index);
  ColliderRecord* last = b.children.back();
  b.children[static_cast<size_t>(index)] = last;
  last->childIndex = index;
  b.children.pop_back();
  b.massDirty = true;
}

void PhysicsWorld::Impl::StoreBox(const ColliderRecord& r) {
  physics::ColliderBox& box = boxes[r.slot];
  box.center = r.geometry.center;
  // Takes the box as symmetric about the shape's centre, so one corner is enough.
  box.half = r.geometry.aabbMax - r.geometry.center;
  box.isStatic = r.IsStatic();
  box.inBullet = r.inBullet;
}

// Translate moves only the box's centre, so the record's centre and bounds may lag behind. The
// rest of the geometry still holds, because Translate refuses any change that would turn or resize
// the shape.
const physics::ShapeGeometry& PhysicsWorld::Impl::GeometryOf(ColliderRecord& r) {
  const physics::ColliderBox& box = boxes[r.slot];
  r.geometry.center = box.center;
  r.geometry.aabbMin = box.Min();
  r.geometry.aabbMax = box.Max();
  return r.geometry;
}

void PhysicsWorld::Impl::PlaceObject(ColliderRecord& r) {
  const physics::ShapeGeometry& g = GeometryOf(r);
  r.object->setWorldTransform(ShapeTransform(g));
  // Bullet's own box refresh adds the same distance, so a pair is not dropped while its contact
  // points may still be kept.
  btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  broadphase.setAabb(r.object->getBroadphaseHandle(), Bt(g.aabbMin) - margin, Bt(g.aabbMax) + margin,
                     &dispatcher);
}

void PhysicsWorld::Impl::AddStatic(ColliderRecord& r) {
  r.object->setWorldTransform(ShapeTransform(GeometryOf(r)));
  world.addCollisionObject(r.object.get(), physics::kStaticGroup, -1);
  r.inBullet = true;
  boxes[r.slot].inBullet = true;
  PlaceObject(r);
}

void PhysicsWorld::Impl::RemoveStatic(ColliderRecord& r) {
  world.removeCollisionObject(r.object.get());
  r.inBullet = false;
  boxes[r.slot].inBullet = false;
}

// Expects a detached record, or the compound would get the shape twice, and a body whose cached
// pose is current, which is why Sync handles bodies first.
void PhysicsWorld::Impl::Attach(ColliderRecord& r) {
  ColliderSlot& s = SlotOf(r);
  r.trigger = r.collider->IsTrigger();
  r.body = FindBody(*r.transform);
  if (!r.shape) r.shape = physics::MakeShape(r.collider->Shape());
  r.geometry = r.collider->WorldGeometry();
  r.dims = physics::BulletDims(r.geometry);
  physics::ApplyDims(*r.shape, r.geometry.kind, r.dims);
  if (r.body && !r.trigger) {
    BodyRecord& b = *r.body;
    // Turns the world placement into one relative to the body: an unrotated body at (10, 0, 0) and
    // a shape at (12, 0, 0) give a local origin of (2, 0, 0).
    r.local = PoseOf(b).inverseTimes(ShapeTransform(r.geometry));
    b.compound->addChildShape(r.local, r.shape.get());
    r.childIndex = static_cast<int>(b.children.size());
    b.children.push_back(&r);
    b.massDirty = true;
  } else {
    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(physics::kDefaultFriction);
    o.setRestitution(0);
    o.setUserPointer(&r);
    o.setUserIndex(physics::kColliderObject);
    o.forceActivationState(DISABLE_DEACTIVATION);
    // Without a body the object is only prepared here; UpdateReach decides when it enters Bullet.
    if (r.body) {
      // A trigger on a body follows it as an object of its own.
      o.setWorldTransform(ShapeTransform(r.geometry));
      world.addCollisionObject(&o, physics::kMoverGroup, -1);
      r.inBullet = true;
      PlaceObject(r);
    }
  }
  r.attached = true;
  r.needsAttach = false;
  r.shapeDirty = false;
  s.seenVersion = r.transform->Version();
  r.movedAtStep = stepCount;
  StoreBox(r);
  RememberPlacement(r);
}

// The object must leave the world before it is freed, and RemoveChild needs body and childIndex
// before they are cleared. Resetting the box also drops isStatic, so UpdateReach passes over the
// slot.
void PhysicsWorld::Impl::Detach(ColliderRecord& r) {
  if (r.object) {
    if (r.inBullet) world.removeCollisionObject(r.object.get());
    r.object.reset();
  } else if (r.body && r.childIndex >= 0) {
    RemoveChild(*r.body, r.childIndex);
  }
  r.inBullet = false;
  r.body = nullptr;
  r.childIndex = -1;
  r.attached = false;
  boxes[r.slot] = {};
}

void PhysicsWorld::Impl::RememberPlacement(ColliderRecord& r) {
  ColliderSlot& s = SlotOf(r);
  const Transform* p = r.transform->Parent();
  // Only a collider without a body but with a parent can take the short path in Translate; a null
  // parent leads to a full Refit.
  s.parent = r.IsStatic() ? p : nullptr;
  if (!s.parent) return;
  s.localPosition = r.transform->LocalPosition();
  s.localRotation = r.transform->LocalRotation();
  s.localScale = r.transform->LocalScale();
  ReadBasis(p->LocalToWorldMatrix(), s.parentBasis);
  // With local position (1, 0, 0), no rotation, scale 2 and collider centre (0, 1, 0), the stored
  // centre is (1, 2, 0).
  s.centerInParent =
      Matrix4x4::TRS(s.localPosition, s.localRotation, s.localScale).MultiplyPoint(r.collider->Center());
}

// Leaves the box untouched when it returns false. Changed dimensions are not looked for here, as
// they arrive through Queue and are refitted earlier in the same Sync.
bool PhysicsWorld::Impl::Translate(ColliderSlot& s, physics::ColliderBox& box) {
  const Transform& t = *s.transform;
  if (!s.parent || t.Parent() != s.parent || !(t.LocalPosition() == s.localPosition) ||
      !(t.LocalRotation() == s.localRotation) || !(t.LocalScale() == s.localScale))
    return false;
  const Matrix4x4& pm = s.parent->LocalToWorldMatrix();
  float basis[9];
  ReadBasis(pm, basis);
  // The comparison is exact because any turn or scaling of the parent changes the shape itself,
  // not just its place.
  if (!std::equal(basis, basis + 9, s.parentBasis)) return false;
  box.center = pm.MultiplyPoint(s.centerInParent);
  return true;
}

void PhysicsWorld::Impl::Refit(ColliderRecord& r) {
  r.movedAtStep = stepCount;
  r.geometry = r.collider->WorldGeometry();
  Vector3 dims = physics::BulletDims(r.geometry);
  bool resized = !(dims == r.dims);
  if (resized) {
    r.dims = dims;
    physics::ApplyDims(*r.shape, r.geometry.kind, dims);
  }
  StoreBox(r);
  if (r.object) {
    if (r.inBullet) PlaceObject(r);
  } else if (r.body) {
    BodyRecord& b = *r.body;
    btTransform local = PoseOf(b).inverseTimes(ShapeTransform(r.geometry));
    // When the whole body moved, the child's local pose comes out almost the same and the compound
    // is left alone.
    if (resized || !NearlySame(local, r.local)) {
      r.local = local;
      b.compound->updateChildTransform(r.childIndex, local, true);
      b.massDirty = b.massDirty || resized;
      if (b.inWorld) world.updateSingleAabb(b.body.get());
    }
  }
  r.shapeDirty = false;
  RememberPlacement(r);
}

// Bodies come first, since placing a child needs its body's current pose. Queued records follow,
// then a scan for changed transform versions, which skips those just handled.
int PhysicsWorld::Impl::Sync() {
  for (auto& bp : bodies) {
    BodyRecord& b = *bp;
    if (!b.inWorld) {
      AddToWorld(b);
      continue;
    }
    if (b.needsRebuild) {
      RemoveFromWorld(b);
      AddToWorld(b);
      continue;
    }
    if (b.propertiesDirty) ApplyProperties(b);
    uint64_t v = b.transform->Version();
    if (v != b.seenVersion) {
      b.seenVersion = v;
      ReadPose(b);
      Teleport(b);
    }
  }
  int moved = 0;
  if (regroupAll) {
    regroupAll = false;
    for (ColliderSlot& s : slots)
      if (FindBody(*s.transform) != s.record->body) Queue(*s.record, true);
  }
  if (!dirty.empty()) {
    std::vector<ColliderRecord*> list;
    // Swapped out first, so a record queued during the loop waits for the next update instead of
    // changing the list being walked.
    list.swap(dirty);
    for (ColliderRecord* r : list) {
      r->queued = false;
      if (r->needsAttach) {
        if (r->attached) Detach(*r);
        Attach(*r);
      } else {
        Refit(*r);
        SlotOf(*r).seenVersion = r->transform->Version();
      }
      ++moved;
    }
  }
  // Siblings sit next to each other in the slots: the body above a parent is looked
  // up once for a run of them.
  const Transform* lastParent = nullptr;
  BodyRecord* lastParentBody = nullptr;
  bool haveLast = false;
  auto bodyFor = [&](const Transform& t) -> BodyRecord* {
    if (bodies.empty()) return nullptr;
    if (BodyRecord* b = BodyOf(t.gameObject())) return b;
    const Transform* p = t.Parent();
    if (!haveLast || p != lastParent) {
      lastParent = p;
      lastParentBody = p ? FindBody(*p) : nullptr;
      haveLast = true;
    }
    return lastParentBody;
  };
  for (size_t i = 0; i < slots.size(); ++i) {
    ColliderSlot& s = slots[i];
    uint64_t v = s.transform->Version();
    if (v == s.seenVersion) continue;
    s.seenVersion = v;
    ++moved;
    physics::ColliderBox& box = boxes[i];
    BodyRecord* body = bodyFor(*s.transform);
    // The common case, a segment of the track sliding: without touching the record.
    if (box.isStatic && !body && Translate(s, box)) {
      if (box.inBullet) {
        s.record->movedAtStep = stepCount;
        PlaceObject(*s.record);
      }
      continue;
    }
    ColliderRecord& r = *s.record;
    // A moved collider may have been re-parented into or out of a body.
    if (body != r.body) {
      Detach(r);
      Attach(r);
    } else {
      Refit(r);
    }
  }
  // Waits until the colliders are done, so a body with many changed children is recalculated once.
  for (auto& b : bodies)
    if (b->massDirty) UpdateMass(*b);
  refitSinceStep += moved;
  return moved;
}

int PhysicsWorld::Impl::UpdateReach() {
  reach.clear();
  for (auto& b : bodies) {
    if (!b->inWorld) continue;
    btVector3 lo, hi;
    b->compound->getAabb(b->body->getWorldTransform(), lo, hi);
    reach.emplace_back(lo, hi);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const physics::ColliderBox& box = boxes[i];
    if (box.inBullet && !box.isStatic) reach.emplace_back(Bt(box.Min()), Bt(box.Max()));
  }
  int in = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const physics::ColliderBox& box = boxes[i];
    if (!box.isStatic) continue;
    // The wider limit for leaving stops a collider near the border from going in and out every
    // step: at a gap of 0.8, one already in stays in and one outside stays out.
    float grow = box.inBullet ? 2 * kReach : kReach;
    bool near = false;
    for (const auto& [lo, hi] : reach)
      if (Overlaps(box.Min(), box.Max(), lo, hi, grow)) {
        near = true;
        break;
      }
    in += near;
    if (near == box.inBullet) continue;
    ColliderRecord& r = *slots[i].record;
    if (near)
      AddStatic(r);
    else
      RemoveStatic(r);
  }
  return in;
}

void PhysicsWorld::Impl::WakeBodiesOnMovedSupports() {
  // A body asleep on a collider that moved would float where its support was.
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* objects[2] = {m->getBody0(), m->getBody1()};
    for (int s = 0; s < 2; ++s) {
      const btCollisionObject* self = objects[s];
      const btCollisionObject* other = objects[1 - s];
      if (self->getUserIndex() != physics::kBodyObject || self->getActivationState() != ISLAND_SLEEPING)
        continue;
      // The step numbers match only if the collider was placed or moved since the last counted
      // step.
      if (other->getUserIndex() == physics::kColliderObject &&
          static_cast<const ColliderRecord*>(other->getUserPointer())->movedAtStep == stepCount)
        const_cast<btCollisionObject*>(self)->activate(true);
    }
  }
}

void PhysicsWorld::Impl::ApplyForces(float dt) {
  for (auto& bp : bodies) {
    BodyRecord& b = *bp;
    // A force acts over the step and a velocity change at once: force 10 on mass 2 with dt 0.02
    // adds 0.1.
    Vector3 dv = b.pendingVelocityChange + b.pendingForce * (dt / b.rigidbody->Mass());
    // Cleared before the kinematic check, so forces given to a body that cannot take them do not
    // pile up and burst out later.
    b.pendingForce = {};
    b.pendingVelocityChange = {};
    if (!b.inWorld || b.kinematic) {
      b.velocityBeforeStep = {};
      continue;
    }
    if (dv.SqrMagnitude() > 0) {
      b.body->setLinearVelocity(b.body->getLinearVelocity() + Bt(dv) * b.body->getLinearFactor());
      b.body->activate(true);
    }
    b.velocityBeforeStep = Zk(b.body->getLinearVelocity());
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& bp : bodies) {
    BodyRecord& b = *bp;
    if (!b.inWorld || b.kinematic || !b.body->isActive()) continue;
    const btTransform& t = b.body->getWorldTransform();
    Vector3 p = Zk(t.getOrigin());
    btQuaternion bq = t.getRotation();
    Quaternion q{bq.x(), bq.y(), bq.z(), bq.w()};
    // An unchanged pose is not written, so a body that stayed put does not look moved to Sync.
    if (p == b.position && q == b.rotation) continue;
    b.position = p;
    b.rotation = q;
    b.transform->SetPositionAndRotation(p, q);
    // Without this the next Sync would take the simulation's own movement for an outside change
    // and teleport the body, waking it as well.
    b.seenVersion = b.transform->Version();
  }
}

}  // namespace zk

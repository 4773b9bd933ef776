/*
 * Keeps the registry of colliders and bodies behind the simulation, runs the fixed step and
 * answers ray and sphere queries. Components add and remove themselves; most changes are only
 * queued or flagged and take effect in Impl::Sync, which steps and queries run first. Collider
 * records live in slots, with their world boxes in the parallel array boxes, so queries can reject
 * by box before they touch a record. Components and records point at each other, and both links
 * must be cut together.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LiveComponents.h"
#include "platform/Log.h"
#include "platform/WorldRegistry.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace zk {

using physics::BodyRecord;
using physics::Bt;
using physics::ColliderRecord;
using physics::ColliderSlot;
using physics::Zk;

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  impl_->stepSeconds = engine.FixedDeltaTime();
  impl_->pairCache.setOverlapFilterCallback(&impl_->filter);
  impl_->world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet then refreshes the boxes of active objects only, not of every object on each step.
  impl_->world.setForceUpdateAllAabbs(false);
  WorldRegistry<PhysicsWorld>::Enter(engine, *this);
}

PhysicsWorld::~PhysicsWorld() {
  // Components can outlive the world, so their pointers into it are cleared; otherwise a later
  // OnDisable or destructor would call into a dead world.
  for (auto& s : impl_->slots) {
    s.record->collider->world_ = nullptr;
    s.record->collider->record_ = nullptr;
  }
  for (auto& b : impl_->bodies) {
    b->rigidbody->world_ = nullptr;
    b->rigidbody->record_ = nullptr;
  }
  WorldRegistry<PhysicsWorld>::Leave(*this);
}

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
  if (PhysicsWorld* w = Of(&engine)) return *w;
  PhysicsWorld& w = engine.AddSystem<PhysicsWorld>(engine);
  // Components enabled before the world existed found none to join, so they are collected here,
  // once, when the world is created.
  w.AdoptLiveComponents();
  return w;
}

PhysicsWorld* PhysicsWorld::Of(const Engine* engine) { return WorldRegistry<PhysicsWorld>::Of(engine); }

Vector3 PhysicsWorld::Gravity() const { return Zk(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  impl_->world.setGravity(Bt(gravity));
  // Bullet hands the new gravity to awake bodies only.
  for (auto& b : impl_->bodies)
    if (b->inWorld && !b->kinematic && b->rigidbody->UseGravity()) {
      // Bodies that are out of the world, kinematic or without gravity are passed over. The rest
      // are woken, since a sleeping body would not respond to the new pull.
      b->body->setGravity(Bt(gravity));
      b->body->activate(true);
    }
}

void PhysicsWorld::AdoptLiveComponents() {
  ForEachLiveComponent(engine_, [this](Component& c) {
    // A set world_ marks a component that has already joined, so none is added twice.
    if (auto* b = dynamic_cast<Rigidbody*>(&c); b && !b->world_) AddBody(*b);
    if (auto* col = dynamic_cast<Collider*>(&c); col && !col->world_) AddCollider(*col);
  });
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.world_) return;
  auto r = std::make_unique<ColliderRecord>();
  r->collider = &c;
  r->transform = &c.transform();
  r->serial = impl_->nextSerial++;
  r->slot = impl_->slots.size();
  c.world_ = this;
  c.record_ = r.get();
  // The raw pointer queued here stays valid when r is moved into the slot below, because moving a
  // unique_ptr does not move the record.
  impl_->Queue(*r, true);
  const Transform* t = r->transform;
  ColliderSlot slot;
  slot.transform = t;
  slot.seenVersion = t->Version();
  slot.record = std::move(r);
  impl_->slots.push_back(std::move(slot));
  // slots and boxes must grow and shrink together: index i means the same collider in both. The
  // new box is a placeholder, and queries ignore the collider until it is attached.
  impl_->boxes.emplace_back();
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  ColliderRecord* r = c.record_;
  c.world_ = nullptr;
  c.record_ = nullptr;
  if (!r) return;
  // Attachment, touches and the dirty queue all refer to the record, so they are cleared before it
  // is freed below.
  if (r->attached) impl_->Detach(*r);
  impl_->DropTouches(r->serial);
  if (r->queued) {
    auto& d = impl_->dirty;
    d.erase(std::find(d.begin(), d.end(), r));
  }
  auto& slots = impl_->slots;
  auto& boxes = impl_->boxes;
  // The index is copied first because the move assignment below already destroys the record r
  // points to. With slots A, B, C, removing A puts C in slot 0 and updates its index; removing C
  // only pops the end.
  size_t slot = r->slot;
  if (slot != slots.size() - 1) {
    slots[slot] = std::move(slots.back());
    boxes[slot] = boxes.back();
    slots[slot].record->slot = slot;
  }
  slots.pop_back();
  boxes.pop_back();
}

void PhysicsWorld::ColliderChanged(Collider& c, bool reattach) {
  // An unregistered collider has no record, so the change needs no queueing; joining a world
  // queues it anyway.
  if (ColliderRecord* r = c.record_) impl_->Queue(*r, reattach);
}

void PhysicsWorld::AddBody(Rigidbody& b) {
  if (b.world_) return;
  // One body per object. A refused body keeps a null world_ and record_, so later BodyChanged and
  // RemoveBody calls on it have no effect on the world.
  if (impl_->BodyOf(b.gameObject())) {
    Log::Warn("Rigidbody on \"", b.gameObject().name,
              "\": the object already has a body; this one is ignored");
    return;
  }
  auto r = std::make_unique<BodyRecord>();
  r->rigidbody = &b;
  r->object = &b.gameObject();
  r->transform = &b.transform();
  r->serial = impl_->nextSerial++;
  // The body starts with an empty compound and zero inertia; it has no collider shapes at this
  // point.
  r->compound = std::make_unique<btCompoundShape>(true, 1);
  btRigidBody::btRigidBodyConstructionInfo info(b.Mass(), nullptr, r->compound.get(), btVector3(0, 0, 0));
  info.m_friction = physics::kDefaultFriction;
  info.m_restitution = 0;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  r->body = std::make_unique<btRigidBody>(info);
  r->body->setUserPointer(r.get());
  r->body->setUserIndex(physics::kBodyObject);
  b.world_ = this;
  b.record_ = r.get();
  // bodies and bodyObjects share their indices, so both are appended here and erased together in
  // RemoveBody.
  impl_->bodies.push_back(std::move(r));
  impl_->bodyObjects.push_back(&b.gameObject());
  // A new body can change which body the existing colliders belong to, so their grouping has to be
  // looked at again.
  impl_->regroupAll = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
  BodyRecord* r = b.record_;
  b.world_ = nullptr;
  b.record_ = nullptr;
  if (!r) return;
  // Its colliders stay enabled: they become static, or join a body further up, at the next update.
  while (!r->children.empty()) {
    ColliderRecord* c = r->children.back();
    impl_->Detach(*c);
    impl_->Queue(*c, true);
  }
  // Catches records that still name this body without being among its children; they would be left
  // with a dangling pointer once the record is freed.
  for (auto& s : impl_->slots)
    if (s.record->body == r) {
      impl_->Detach(*s.record);
      impl_->Queue(*s.record, true);
    }
  // Bullet must let go of the body before the erase below frees the record that owns it.
  impl_->RemoveFromWorld(*r);
  auto& list = impl_->bodies;
  size_t index = static_cast<size_t>(
      std::find_if(list.begin(), list.end(), [r](const auto& p) { return p.get() == r; }) - list.begin());
  list.erase(list.begin() + static_cast<long>(index));
  impl_->bodyObjects.erase(impl_->bodyObjects.begin() + static_cast<long>(index));
  impl_->regroupAll = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& b, bool rebuild) {
  BodyRecord* r = b.record_;
  if (!r) return;
  // Only a flag is set, so several property changes between two updates cost one pass. A body
  // without a record ignores the call.
  if (rebuild)
    r->needsRebuild = true;
  else
    r->propertiesDirty = true;
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::FixedStep(float stepSeconds) {
  Impl& m = *impl_;
  m.stepSeconds = stepSeconds;
  // The order matters: transforms come in before forces and the solver, and the results are
  // written back before contacts are collected.
  m.Sync();
  // The counter is read and then zeroed only here, so the figure covers all that was counted since
  // the previous step, not just this Sync.
  stats_.movedColliders = m.refitSinceStep;
  m.refitSinceStep = 0;
  stats_.nearStatics = m.UpdateReach();
  m.WakeBodiesOnMovedSupports();
  m.ApplyForces(stepSeconds);
  // Zero substeps makes Bullet advance once by exactly stepSeconds, without its own time
  // accumulator or interpolation.
  m.world.stepSimulation(stepSeconds, 0, stepSeconds);
  m.WriteBack();
  m.CollectContacts();
  stats_.colliders = static_cast<int>(m.slots.size());
  stats_.bodies = static_cast<int>(m.bodies.size());
  stats_.pairs = m.pairCache.getNumOverlappingPairs();
  stats_.touching = static_cast<int>(m.touching.size());
}

// Dispatch is separate from FixedStep, so it does not run inside Bullet's solver.
void PhysicsWorld::AfterFixedStep() { impl_->Dispatch(); }

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
  // Components leave the world when they are disabled; this catches any that were
  // freed without being disabled first.
  for (const auto& c : object.Components()) {
    // Comparing with this skips components that have already left or that belong to another world.
    if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->world_ == this) RemoveCollider(*col);
    if (auto* b = dynamic_cast<Rigidbody*>(c.get()); b && b->world_ == this) RemoveBody(*b);
  }
}

// ---------------------------------------------------------------- queries

namespace {

// Ray against a world box. Zero direction components were replaced by a tiny value,
// so the slab arithmetic stays finite; a false "maybe" only costs the exact test.
inline bool RayMeetsBox(const Vector3& lo, const Vector3& hi, const Vector3& o, const Vector3& inv,
                        float limit) {
  // Each axis gives the distances at which the ray enters and leaves its slab, and the box is met
  // if the latest entry is not past the earliest exit. From x = 0 along +x, a box from 2 to 3
  // gives 2 <= 3, a hit; with limit 1.5 the exit drops to 1.5 and it is a miss. Starting tMin at 0
  // rejects boxes behind the origin but keeps one around it.
  float t1 = (lo.x - o.x) * inv.x, t2 = (hi.x - o.x) * inv.x;
  float tMin = std::max(0.f, std::min(t1, t2)), tMax = std::min(limit, std::max(t1, t2));
  t1 = (lo.y - o.y) * inv.y;
  t2 = (hi.y - o.y) * inv.y;
  tMin = std::max(tMin, std::min(t1, t2));
  tMax = std::min(tMax, std::max(t1, t2));
  t1 = (lo.z - o.z) * inv.z;
  t2 = (hi.z - o.z) * inv.z;
  tMin = std::max(tMin, std::min(t1, t2));
  tMax = std::min(tMax, std::max(t1, t2));
  return tMin <= tMax;
}

Vector3 InverseDirection(Vector3 d) {
  // Keeps the sign, negative zero included, and caps the inverse at about 1e30 in size, within
  // float range.
  auto inv = [](float v) { return 1.f / (std::fabs(v) < 1e-30f ? (std::signbit(v) ? -1e-30f : 1e-30f) : v); };
  return {inv(d.x), inv(d.y), inv(d.z)};
}

RaycastHit MakeHit(const ColliderRecord& r, Vector3 origin, Vector3 direction, float distance,
                   Vector3 normal) {
  RaycastHit h;
  h.collider = r.collider;
  h.rigidbody = r.body ? r.body->rigidbody : nullptr;
  h.transform = h.rigidbody ? &h.rigidbody->transform() : &h.collider->transform();
  // The direction must be unit length here, or point and distance would disagree.
  h.point = origin + direction * distance;
  h.normal = normal;
  h.distance = distance;
  return h;
}

// Whether a query looks at this collider at all.
bool Eligible(const ColliderRecord& r, uint32_t layerMask, bool withTriggers) {
  // A collider that is registered but not attached is invisible to queries.
  return r.attached && (withTriggers || !r.trigger) &&
         LayerMask::Contains(layerMask, r.collider->gameObject().layer);
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  float length = direction.Magnitude();
  // Written as negated comparisons so that NaN fails too, along with a zero direction and a zero
  // or negative distance.
  if (!(length > 1e-12f) || !(maxDistance > 0)) return false;
  impl_->Sync();
  // Distances are in world units whatever the direction's length: (0, 0, 5) with maxDistance 10
  // reaches 10 units, not 50.
  Vector3 d = direction / length;
  Vector3 inv = InverseDirection(d);
  bool withTriggers = WantsTriggers(triggers);
  float best = maxDistance;
  const ColliderRecord* bestRecord = nullptr;
  Vector3 bestNormal;
  // The array is read after Sync, so the boxes match the current transforms.
  const physics::ColliderBox* boxes = impl_->boxes.data();
  const size_t count = impl_->boxes.size();
  for (size_t i = 0; i < count; ++i) {
    // The limit shrinks with each closer hit, so boxes beyond it drop out early. The cap gives the
    // slab test a finite limit when maxDistance is infinite.
    if (!RayMeetsBox(boxes[i].Min(), boxes[i].Max(), origin, inv, std::min(best, 1e20f))) continue;
    ColliderRecord& r = *impl_->slots[i].record;
    if (!Eligible(r, layerMask, withTriggers)) continue;
    float t;
    Vector3 n;
    // The first hit is taken even at exactly maxDistance; after that only a strictly nearer one
    // replaces it, so on a tie the lower slot wins.
    if (physics::RayShape(impl_->GeometryOf(r), origin, d, best, t, n) && (!bestRecord || t < best)) {
      best = t;
      bestRecord = &r;
      bestNormal = n;
    }
  }
  if (!bestRecord) return false;
  if (hit) *hit = MakeHit(*bestRecord, origin, d, best, bestNormal);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  float length = direction.Magnitude();
  if (!(length > 1e-12f) || !(maxDistance > 0)) return hits;
  impl_->Sync();
  Vector3 d = direction / length;
  Vector3 inv = InverseDirection(d);
  bool withTriggers = WantsTriggers(triggers);
  float limit = std::min(maxDistance, 1e20f);
  const physics::ColliderBox* boxes = impl_->boxes.data();
  const size_t count = impl_->boxes.size();
  for (size_t i = 0; i < count; ++i) {
    // The limit stays fixed here because farther hits are wanted too.
    if (!RayMeetsBox(boxes[i].Min(), boxes[i].Max(), origin, inv, limit)) continue;
    ColliderRecord& r = *impl_->slots[i].record;
    if (!Eligible(r, layerMask, withTriggers)) continue;
    float t;
    Vector3 n;
    if (physics::RayShape(impl_->GeometryOf(r), origin, d, maxDistance, t, n))
      hits.push_back(MakeHit(r, origin, d, t, n));
  }
  // Hits at equal distance stay in slot order, which can shift when a collider is removed.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // Refuses negative and NaN radii; a radius of 0 tests a single point.
  if (!(radius >= 0)) return out;
  impl_->Sync();
  bool withTriggers = WantsTriggers(triggers);
  Vector3 lo = center - Vector3{radius, radius, radius}, hi = center + Vector3{radius, radius, radius};
  const physics::ColliderBox* boxes = impl_->boxes.data();
  const size_t count = impl_->boxes.size();
  for (size_t i = 0; i < count; ++i) {
    Vector3 bmin = boxes[i].Min(), bmax = boxes[i].Max();
    // Compares against the sphere's bounding box, with touching allowed. For radius 1 at the
    // origin, a box whose nearest corner is (0.9, 0.9, 0.9) gets through although that corner is
    // about 1.56 away, so the exact test below must decide.
    if (bmin.x > hi.x || bmax.x < lo.x || bmin.y > hi.y || bmax.y < lo.y || bmin.z > hi.z || bmax.z < lo.z)
      continue;
    ColliderRecord& r = *impl_->slots[i].record;
    if (!Eligible(r, layerMask, withTriggers)) continue;
    if (physics::SphereOverlapsShape(impl_->GeometryOf(r), center, radius)) out.push_back(r.collider);
  }
  // Results come in slot order, not by distance.
  return out;
}

}  // namespace zk

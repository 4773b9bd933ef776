// Contacts and triggers: what began and ended during a step, and calling the
// behaviours of the objects involved after it.

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace zk {

using physics::ColliderRecord;
using physics::Event;
using physics::EventKind;
using physics::PairKey;
using physics::PointInfo;
using physics::Touch;
using physics::Zk;

namespace {

// A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderRecord& r) { return r.body ? r.body->velocityBeforeStep : Vector3{}; }

// Calls every active, enabled behaviour of an object; the list is taken first so
// that callbacks may add or remove components.
template <class F>
void CallBehaviours(GameObject& o, F&& call) {
  if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
  std::vector<Ref<Behaviour>> list;
  for (const auto& c : o.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
  // Each reference is resolved and checked again just before its call, since an earlier callback
  // may have destroyed or disabled that behaviour. Behaviours added meanwhile do not hear this
  // event.
  for (const Ref<Behaviour>& ref : list)
    if (Behaviour* b = ref.Get(); b && b->IsActiveAndEnabled()) call(*b);
}

void CallCollision(EventKind kind, Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                   Vector3 selfVelocity, Vector3 otherVelocity, const std::vector<PointInfo>& points,
                   bool selfIsA) {
  Collision c;
  c.collider = &other;
  c.rigidbody = otherBody;
  c.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
  // Seen from self, so the two sides get opposite values: if A falls at (0, -5, 0) onto a still B,
  // A is told (0, 5, 0) and B (0, -5, 0).
  c.relativeVelocity = otherVelocity - selfVelocity;
  c.contacts.reserve(points.size());
  // Stored normals point at collider A. Flipping them for B makes the normal point towards self on
  // both sides.
  for (const PointInfo& p : points)
    c.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
  auto call = [&](Behaviour& b) {
    if (kind == EventKind::CollisionEnter)
      b.OnCollisionEnter(c);
    else
      b.OnCollisionExit(c);
  };
  CallBehaviours(self.gameObject(), call);
  // A collider may sit on a descendant of its body's object, in which case the body's object is
  // told too. The comparison keeps a shared object from being called twice.
  if (selfBody && &selfBody->gameObject() != &self.gameObject()) CallBehaviours(selfBody->gameObject(), call);
}

void CallTrigger(EventKind kind, Collider& self, Rigidbody* selfBody, Collider& other) {
  auto call = [&](Behaviour& b) {
    if (kind == EventKind::TriggerEnter)
      b.OnTriggerEnter(other);
    else
      b.OnTriggerExit(other);
  };
  CallBehaviours(self.gameObject(), call);
  if (selfBody && &selfBody->gameObject() != &self.gameObject()) CallBehaviours(selfBody->gameObject(), call);
}

}  // namespace

// Finds the collider behind one side of a contact. The user index tells which record type the user
// pointer holds, so both must be set together. For a body, the child index picks the collider; an
// index out of range is resolved only if the body has a single collider, and otherwise the result
// is null and CollectContacts skips the point.
PhysicsWorld::Impl::ColliderRecord* PhysicsWorld::Impl::RecordOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == physics::kColliderObject) return static_cast<ColliderRecord*>(o->getUserPointer());
  auto* b = static_cast<BodyRecord*>(o->getUserPointer());
  if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
    return b->children[static_cast<size_t>(childIndex)];
  return b->children.size() == 1 ? b->children[0] : nullptr;
}

// Turns Bullet's manifolds into begin and end events in three passes: group the points by collider
// pair, compare the pairs with those in touching, then end the pairs that were not seen. Callbacks
// are left to Dispatch. There is no distance test, so any point in a manifold makes its pair
// touch.
void PhysicsWorld::Impl::CollectContacts() {
  found.clear();
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* r0 = RecordOf(m->getBody0(), pt.m_index0);
      ColliderRecord* r1 = RecordOf(m->getBody1(), pt.m_index1);
      if (!r0 || !r1 || r0 == r1) continue;
      Vector3 normal = Zk(pt.m_normalWorldOnB);  // on body 1, pointing at body 0
      // Ordering by serial gives a pair the same key whichever way round Bullet reports it:
      // serials 7 and 3 become {3, 7}. The normal turns with the swap so that it still points at
      // the first collider.
      if (r0->serial > r1->serial) {
        std::swap(r0, r1);
        normal = -normal;
      }
      // Points of one pair are merged into a single entry so that it yields one event; the lookup
      // is per point because a body's manifold can mix several of its colliders.
      auto it =
          std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.a == r0 && f.b == r1; });
      if (it == found.end()) it = found.insert(found.end(), Found{r0, r1, {}});
      Vector3 point = (Zk(pt.getPositionWorldOnA()) + Zk(pt.getPositionWorldOnB())) * 0.5f;
      it->points.push_back({point, normal, pt.getDistance()});
    }
  }
  // Must advance before the stamping below; a touch still carrying an older number afterwards has
  // ended.
  ++stepCount;
  for (Found& f : found) {
    PairKey key{f.a->serial, f.b->serial};
    auto [it, added] = touching.try_emplace(key);
    Touch& t = it->second;
    t.seenStep = stepCount;
    bool trigger = f.a->trigger || f.b->trigger;
    // A continuing touch of the same kind only has its stamp renewed. It raises no event and keeps
    // the bodies recorded when it began.
    if (!added && t.trigger == trigger) continue;
    // A collider that became (or stopped being) a trigger mid-touch ends one kind and begins the other.
    if (!added) QueueExit(key, t);
    // Overwritten only now because QueueExit above still needed the old kind, colliders and
    // bodies.
    t.a = f.a->collider;
    t.b = f.b->collider;
    t.bodyA = f.a->body ? f.a->body->rigidbody : nullptr;
    t.bodyB = f.b->body ? f.b->body->rigidbody : nullptr;
    t.trigger = trigger;
    events.push_back({t.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, key, t.a, t.b, t.bodyA,
                      t.bodyB, VelocityOf(*f.a), VelocityOf(*f.b), std::move(f.points)});
    // A sleeping body touched by something new must answer it.
    for (ColliderRecord* r : {f.a, f.b})
      if (r->body && r->body->inWorld && !r->body->kinematic) r->body->body->activate(true);
  }
  for (auto it = touching.begin(); it != touching.end();) {
    if (it->second.seenStep == stepCount) {
      ++it;
      continue;
    }
    QueueExit(it->first, it->second);
    it = touching.erase(it);
  }
}

// Copies what the event needs out of the touch, so callers may erase or overwrite it right
// afterwards. Velocities and points stay empty, so OnCollisionExit sees a zero relative velocity
// and no contacts.
void PhysicsWorld::Impl::QueueExit(const PairKey& key, const Touch& t) {
  events.push_back({t.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                    key,
                    t.a,
                    t.b,
                    t.bodyA,
                    t.bodyB,
                    {},
                    {},
                    {}});
}

// Ends every touch of one collider at once instead of at the next CollectContacts. The serial can
// be in either half of the key, so the whole map is searched. The exits wait in events until
// Dispatch.
void PhysicsWorld::Impl::DropTouches(uint64_t serial) {
  for (auto it = touching.begin(); it != touching.end();) {
    if (it->first.a == serial || it->first.b == serial) {
      QueueExit(it->first, it->second);
      it = touching.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::Impl::Dispatch() {
  if (events.empty()) return;
  std::vector<Event> list;
  // Taking the queue away first lets callbacks cause new events without disturbing this loop;
  // those wait for the next Dispatch.
  list.swap(events);
  // Sorting by kind and then by serials makes the call order independent of the order in which
  // Bullet lists its manifolds.
  std::stable_sort(list.begin(), list.end(), [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    return x.key.a != y.key.a ? x.key.a < y.key.a : x.key.b < y.key.b;
  });
  for (const Event& e : list) {
    // A collider freed since has nothing left to name; its pair is not reported.
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) continue;
    Rigidbody* ba = e.bodyA.Get();
    Rigidbody* bb = e.bodyB.Get();
    if (e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit) {
      CallCollision(e.kind, *a, ba, *b, bb, e.velocityA, e.velocityB, e.points, true);
      // The callbacks for A may have freed either collider or body, so every reference is resolved
      // again before B is told. Velocities are swapped and the last argument is false to give B's
      // view.
      if ((a = e.a.Get()) && (b = e.b.Get()))
        CallCollision(e.kind, *b, e.bodyB.Get(), *a, e.bodyA.Get(), e.velocityB, e.velocityA, e.points,
                      false);
    } else {
      // Both sides are told, whichever of the two is the trigger.
      CallTrigger(e.kind, *a, ba, *b);
      if ((a = e.a.Get()) && (b = e.b.Get())) CallTrigger(e.kind, *b, e.bodyB.Get(), *a);
    }
  }
}

}  // namespace zk

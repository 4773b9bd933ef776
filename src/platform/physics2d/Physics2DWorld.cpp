/*
 * Runs the 2D simulation over raw pointers to the enabled bodies and colliders; each of them holds
 * a pointer back, which is cleared when either side goes. A step first updates velocities, then
 * copies the colliders into temporary boxes, moves kinematic bodies, and finally settles dynamic
 * bodies one after another. Every move goes through one lambda that changes transform and boxes
 * together, so a later body meets earlier ones where they now stand.
 */
#include "platform/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/LiveComponents.h"
#include "platform/Log.h"
#include "platform/WorldRegistry.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace zk {

namespace {

// Closer than this counts as touching; it absorbs the rounding of placing a box
// exactly against another.
constexpr float kTouch = 1e-4f;

float& Axis(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

// One collider for the length of a step. Centre and half extents are in the parent's local units,
// so two boxes are comparable only when their parents match.
struct Physics2DWorld::Box {
  Rigidbody2D* body;  // null: a fixed obstacle
  const Transform* parent;
  Vector2 center, half;
  float friction;
};

Physics2DWorld::Physics2DWorld(Engine& engine) { WorldRegistry<Physics2DWorld>::Enter(engine, *this); }

Physics2DWorld::~Physics2DWorld() {
  // Components may outlive the world; with a null pointer their destructors no longer call into
  // it.
  for (Rigidbody2D* b : bodies_) b->world_ = nullptr;
  for (BoxCollider2D* c : colliders_) c->world_ = nullptr;
  WorldRegistry<Physics2DWorld>::Leave(*this);
}

Physics2DWorld& Physics2DWorld::Install(Engine& engine) {
  if (Physics2DWorld* w = Of(&engine)) return *w;
  Physics2DWorld& w = engine.AddSystem<Physics2DWorld>(engine);
  // Components enabled before the world existed found none to join, so they are gathered now.
  w.AdoptLiveComponents(engine);
  return w;
}

Physics2DWorld* Physics2DWorld::Of(const Engine* engine) { return WorldRegistry<Physics2DWorld>::Of(engine); }

void Physics2DWorld::AdoptLiveComponents(Engine& engine) {
  ForEachLiveComponent(engine, [this](Component& c) {
    if (auto* b = dynamic_cast<Rigidbody2D*>(&c)) Add(*b);
    if (auto* col = dynamic_cast<BoxCollider2D*>(&c)) Add(*col);
  });
}

void Physics2DWorld::Add(Rigidbody2D& b) {
  // Already joined: a second entry would integrate the body twice per step.
  if (b.world_) return;
  b.world_ = this;
  bodies_.push_back(&b);
}

void Physics2DWorld::Remove(Rigidbody2D& b) {
  b.world_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
}

void Physics2DWorld::Add(BoxCollider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  colliders_.push_back(&c);
}

void Physics2DWorld::Remove(BoxCollider2D& c) {
  c.world_ = nullptr;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

void Physics2DWorld::FixedStep(float dt) {
  // Velocities: gravity, forces, damping.
  for (Rigidbody2D* b : bodies_) {
    if (b->bodyType_ == RigidbodyType2D::Dynamic) {
      // Forces scale with dt, impulses do not: at mass 2 and dt 0.02 a force of 10 adds 0.1 to the
      // velocity, an impulse of 10 adds 5.
      Vector2 a = gravity_ * b->gravityScale_ + b->pendingForce_ / b->mass_;
      b->velocity_ = b->velocity_ + a * dt + b->pendingImpulse_ / b->mass_;
      // Dividing keeps the direction however strong the drag: drag 100 at dt 0.02 leaves a third
      // of the speed, where multiplying by 1 - 2 would reverse it.
      if (b->drag_ > 0) b->velocity_ = b->velocity_ / (1 + b->drag_ * dt);
    } else if (b->bodyType_ == RigidbodyType2D::Static) {
      b->velocity_ = {};
    }
    // Cleared for every body type, so a force counts for one step and nothing is left over from a
    // body that has stopped being dynamic.
    b->pendingForce_ = {};
    b->pendingImpulse_ = {};
  }

  // The boxes, in their parents' local units.
  std::vector<Box> boxes;
  boxes.reserve(colliders_.size());
  for (BoxCollider2D* c : colliders_) {
    const Transform& t = c->transform();
    Rigidbody2D* body = nullptr;
    // Only enabled bodies are listed, so a collider whose body is disabled acts as a fixed
    // obstacle, just like one with a static body.
    for (Rigidbody2D* b : bodies_)
      if (&b->gameObject() == &c->gameObject()) {
        body = b->bodyType_ == RigidbodyType2D::Static ? nullptr : b;
        break;
      }
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    // The absolute value keeps half extents positive under a mirroring scale: size 2 at scale -3
    // gives a half extent of 3.
    boxes.push_back({body,
                     t.Parent(),
                     {p.x + c->offset_.x * s.x, p.y + c->offset_.y * s.y},
                     {std::fabs(c->size_.x * s.x) * 0.5f, std::fabs(c->size_.y * s.y) * 0.5f},
                     c->friction_});
  }

  // Moves a body and all its boxes by the same amount; changing only one would let the following
  // tests use stale places.
  auto shift = [&](Rigidbody2D& b, Vector2 d) {
    if (d.x == 0 && d.y == 0) return;
    for (Box& x : boxes)
      if (x.body == &b) x.center = x.center + d;
    Transform& t = b.transform();
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
  };

  for (Rigidbody2D* b : bodies_)
    if (b->bodyType_ == RigidbodyType2D::Kinematic) shift(*b, b->velocity_ * dt);

  // Dynamic bodies nearest the ground first, so each lands on what already settled.
  float g = std::sqrt(gravity_.x * gravity_.x + gravity_.y * gravity_.y);
  // Without gravity there is no direction to normalise, so +y stands in and the division by zero
  // is avoided.
  Vector2 up = g > 0 ? gravity_ / -g : Vector2{0, 1};
  int first = std::fabs(up.y) >= std::fabs(up.x) ? 1 : 0;  // the axis along gravity moves first
  std::vector<Rigidbody2D*> order;
  for (Rigidbody2D* b : bodies_)
    if (b->bodyType_ == RigidbodyType2D::Dynamic) order.push_back(b);
  auto height = [&](const Rigidbody2D* b) {
    Vector3 p = b->transform().LocalPosition();
    return p.x * up.x + p.y * up.y;
  };
  // Bodies at equal height keep the order in which they were enabled, which makes the result
  // repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [&](const Rigidbody2D* a, const Rigidbody2D* b) { return height(a) < height(b); });

  for (Rigidbody2D* b : order) {
    Vector2& v = b->velocity_;
    // Out of anything it was put into, along the shallower side.
    for (Box& mine : boxes) {
      if (mine.body != b) continue;
      for (const Box& other : boxes) {
        if (other.body == b || other.parent != mine.parent) continue;
        Vector2 d = mine.center - other.center;
        float px = mine.half.x + other.half.x - std::fabs(d.x),
              py = mine.half.y + other.half.y - std::fabs(d.y);
        // Boxes that merely rest against each other are not overlapping and must not be pushed.
        if (px <= kTouch || py <= kTouch) continue;
        // Two unit boxes with centres 0.8 apart in y and level in x overlap by 0.2 in y and 1 in
        // x, so the push is 0.2 along y. Ties go to y, and coinciding centres push towards the
        // positive side.
        Vector2 push = py <= px ? Vector2{0, (d.y != 0 ? std::copysign(py, d.y) : py)}
                                : Vector2{d.x != 0 ? std::copysign(px, d.x) : px, 0};
        shift(*b, push);
        // Only speed directed back into the obstacle is dropped; speed leading away from it stays.
        if (push.y != 0 && v.y * push.y < 0) v.y = 0;
        if (push.x != 0 && v.x * push.x < 0) v.x = 0;
      }
    }
    for (int axis : {first, 1 - first}) {
      // Read afresh for each axis, so friction from a stop on the first axis already shortens the
      // move on the second.
      float move = Axis(v, axis) * dt;
      if (move == 0) continue;
      int across = 1 - axis;
      float allowed = move;
      float friction = -1;  // of what stopped it, if anything did
      for (const Box& mine : boxes) {
        if (mine.body != b) continue;
        for (const Box& other : boxes) {
          if (other.body == b || other.parent != mine.parent) continue;
          float reach = Axis(mine.half, across) + Axis(other.half, across);
          // Boxes that only touch sideways do not block, which lets a body slide down along a wall
          // or a neighbour.
          if (std::fabs(Axis(mine.center, across) - Axis(other.center, across)) >= reach - kTouch) continue;
          // Free distance ahead in the direction of travel: falling with the bottom at 1.0 over a
          // top at 0.9 gives 0.1, so a move of -0.16 is cut to -0.1.
          float gap = move < 0 ? (Axis(mine.center, axis) - Axis(mine.half, axis)) -
                                     (Axis(other.center, axis) + Axis(other.half, axis))
                               : (Axis(other.center, axis) - Axis(other.half, axis)) -
                                     (Axis(mine.center, axis) + Axis(mine.half, axis));
          if (gap < -kTouch) continue;  // beside it, not in the way
          // A tiny negative gap from rounding becomes 0, so contact never moves the body
          // backwards.
          float limit = std::max(gap, 0.f) * (move < 0 ? -1.f : 1.f);
          // Equality counts as a stop, so a move that ends exactly on a surface also loses its
          // speed; among equally near obstacles the last one sets the friction.
          if (std::fabs(limit) <= std::fabs(allowed)) {
            allowed = limit;
            friction = std::sqrt(mine.friction * other.friction);
          }
        }
      }
      Vector2 d;
      Axis(d, axis) = allowed;
      shift(*b, d);
      if (friction >= 0) {
        // Stopped: the speed into the surface is gone, and friction takes its share across.
        float lost = std::fabs(Axis(v, axis));
        Axis(v, axis) = 0;
        float& side = Axis(v, across);
        float cut = friction * lost;
        // With friction 0.4 and a lost speed of 2 the cut is 0.8: a sideways speed of 3 becomes
        // 2.2, and one of 0.5 becomes 0 instead of reversing.
        side = std::fabs(side) <= cut ? 0 : side - std::copysign(cut, side);
      }
    }
  }
}

// Without a world this answers the default gravity, while the setter logs an error and drops its
// value.
Vector2 Physics2D::Gravity() {
  Physics2DWorld* w = Physics2DWorld::Of(Engine::CurrentOrNull());
  return w ? w->Gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
  if (Physics2DWorld* w = Physics2DWorld::Of(Engine::CurrentOrNull()))
    w->SetGravity(gravity);
  else
    Log::Error("Physics2D: no 2D world in the current engine (call Physics2D::Install at start-up)");
}

}  // namespace zk

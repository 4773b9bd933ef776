#pragma once
// The 2D world of one engine: a small exact solver for axis-aligned boxes, made
// for columns of interface panels that fall onto a floor and onto each other.
// Bodies meet only the colliders that share their parent, in that parent's local
// units. Each fixed step moves the bodies nearest the ground first, one axis at a
// time, stopping each exactly where it meets something; a stack therefore comes to
// rest touching, with no overlap and no jitter.

#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace zk {

class BoxCollider2D;
class Rigidbody2D;

class Physics2DWorld : public EngineSystem {
 public:
  explicit Physics2DWorld(Engine& engine);
  ~Physics2DWorld() override;

  /// Adds the world to an engine once (later calls return it); enabled bodies and colliders join it.
  static Physics2DWorld& Install(Engine& engine);
  /// The world installed in an engine, or null.
  static Physics2DWorld* Of(const Engine* engine);

  /// Gravity in local units per second squared (default (0, -9.81)).
  Vector2 Gravity() const { return gravity_; }
  void SetGravity(Vector2 gravity) { gravity_ = gravity; }

  void FixedStep(float stepSeconds) override;

 private:
  friend class BoxCollider2D;
  friend class Rigidbody2D;
  struct Box;

  void Add(Rigidbody2D& b);
  void Remove(Rigidbody2D& b);
  void Add(BoxCollider2D& c);
  void Remove(BoxCollider2D& c);
  void AdoptLiveComponents(Engine& engine);

  std::vector<Rigidbody2D*> bodies_;       // in the order they were enabled
  std::vector<BoxCollider2D*> colliders_;  // likewise
  Vector2 gravity_{0, -9.81f};
};

/// Game-facing settings of the current engine's 2D world.
struct Physics2D {
  static Physics2DWorld& Install(Engine& engine) { return Physics2DWorld::Install(engine); }
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
};

}  // namespace zk

#pragma once
// What a behaviour receives with a contact begin or end.

#include <vector>

#include "platform/Math.h"

namespace zk {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two colliders touch, in world space.
struct ContactPoint {
  Vector3 point;
  /// Unit normal pointing from the other collider towards this one.
  Vector3 normal;
  /// Distance between the surfaces along the normal; negative while they overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// A contact between one of this object's colliders and another collider. Valid
/// only during the callback it is passed to.
struct Collision {
  /// The other collider.
  Collider* collider = nullptr;
  /// The other collider's body, or null when it has none.
  Rigidbody* rigidbody = nullptr;
  /// The other body's object, or the other collider's object when it has no body.
  GameObject* gameObject = nullptr;
  /// The other side's velocity minus this side's, at the start of the step.
  Vector3 relativeVelocity;
  /// The contact points at the start of the contact; empty at its end.
  std::vector<ContactPoint> contacts;

  /// Transform of gameObject.
  Transform& transform() const;
  int ContactCount() const { return static_cast<int>(contacts.size()); }
  /// The contact at index (0 <= index < ContactCount()).
  const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace zk

#pragma once
// A small physics scene: an engine with the world installed, builders that make
// static boxes and bodies the way the game does (body on the root, collider on a
// child), and a behaviour that records every contact and trigger call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace zk::test {

class ContactLog : public Behaviour {
 public:
  struct Entry {
    std::string kind;  // "enter", "exit", "trigger-enter", "trigger-exit"
    std::string other;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;
  };
  std::vector<Entry> entries;

  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(Collider& other) override {
    entries.push_back({"trigger-enter", other.gameObject().name, {}, {}});
  }
  void OnTriggerExit(Collider& other) override {
    entries.push_back({"trigger-exit", other.gameObject().name, {}, {}});
  }

  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (const Entry& e : entries)
      if (e.kind == kind && (other.empty() || e.other == other)) ++n;
    return n;
  }
  const Entry* Last(const std::string& kind, const std::string& other = "") const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->kind == kind && (other.empty() || it->other == other)) return &*it;
    return nullptr;
  }

 private:
  void Add(const char* kind, const Collision& c) {
    entries.push_back({kind, c.collider->gameObject().name, c.contacts, c.relativeVelocity});
  }
};

/// A runner-like body: Rigidbody and log on the root, the collider on a child.
struct BuiltBody {
  GameObject* root = nullptr;
  GameObject* colliderObject = nullptr;
  Rigidbody* body = nullptr;
  Collider* collider = nullptr;
  ContactLog* log = nullptr;
};

/// A fresh engine and world with the builders; tables build one per case.
class SceneBuilder {
 public:
  Engine engine;
  PhysicsWorld& world = Physics::Install(engine);

  GameObject* StaticBox(const std::string& name, Vector3 position, Vector3 size,
                        Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform.SetLocalPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }

  /// A body whose collider (a box of the given size, or a capsule) sits on a child
  /// so that its bottom is at the root's origin.
  BuiltBody Body(const std::string& name, Vector3 position, Vector3 size, bool capsule = false) {
    BuiltBody t;
    t.root = engine.CreateObject(name);
    t.root->transform.SetPosition(position);
    t.log = t.root->AddComponent<ContactLog>();
    t.colliderObject = engine.CreateObject(name + "Collider", &t.root->transform);
    t.colliderObject->transform.SetLocalPosition({0, size.y * 0.5f, 0});
    if (capsule) {
      auto* c = t.colliderObject->AddComponent<CapsuleCollider>();
      c->SetRadius(size.x * 0.5f);
      c->SetHeight(size.y);
      t.collider = c;
    } else {
      auto* c = t.colliderObject->AddComponent<BoxCollider>();
      c->SetSize(size);
      t.collider = c;
    }
    t.body = t.root->AddComponent<Rigidbody>();
    t.body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    return t;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(engine.FixedDeltaTime());
  }

  /// Moves an object along z by dz every step, n steps (as the track slides).
  void Slide(GameObject* o, float dz, int n) {
    for (int i = 0; i < n; ++i) {
      o->transform.SetLocalPosition(o->transform.LocalPosition() + Vector3{0, 0, dz});
      engine.Step(engine.FixedDeltaTime());
    }
  }
};

class PhysicsScene : public ::testing::Test, public SceneBuilder {};

}  // namespace zk::test

#pragma once
// A piece of an object: platform parts (colliders, renderers, labels) and game
// behaviours both derive from this.

#include "platform/Object.h"

namespace zk {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  /// Enabled flag of the component itself; see IsActiveAndEnabled for the effective state.
  bool IsEnabled() const { return enabled_; }
  /// Enabling calls OnEnable (and disabling OnDisable) when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  /// True once destruction was requested; the engine calls nothing on it any more.
  bool IsDestroying() const { return destroying_; }
  /// Name of the concrete class, used by scripted clicks ("Class.Method") and messages.
  virtual const char* TypeName() const { return "Component"; }

 protected:
  Component() = default;

  /// Called once, when the object is first active in the hierarchy (after it was built).
  virtual void Awake() {}
  /// Called whenever the component becomes enabled and active in the hierarchy.
  virtual void OnEnable() {}
  /// Called whenever it stops being enabled and active in the hierarchy.
  virtual void OnDisable() {}
  /// Called when the component is destroyed, if it was ever awake.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroying_ = false;
};

}  // namespace zk

#pragma once
// Game behaviours: the hooks the engine calls, delayed calls by method name and
// resumable tasks.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Task.h"

namespace zk {

class Behaviour;
class Collider;
struct Collision;

/// The table that maps a behaviour's method names to its methods, so that delayed
/// calls and button bindings can name them.
struct MethodTable {
  using Fn = void (*)(Behaviour&);
  struct Entry {
    std::string_view name;
    Fn fn;
  };
  std::string_view className;
  std::vector<Entry> entries;
  const MethodTable* base = nullptr;

  Fn Lookup(std::string_view name) const;
};

/// Declares a class's name and its callable methods:
///   ZK_BEHAVIOUR(PageMainGame, ZK_METHOD(PageMainGame, ResetDoubleTap), ...)
#define ZK_BEHAVIOUR(Class, ...)                                                        \
  const char* TypeName() const override { return #Class; }                               \
  const ::zk::MethodTable* Methods() const override {                                   \
    static const ::zk::MethodTable table{#Class, {__VA_ARGS__}, nullptr};                \
    return &table;                                                                       \
  }
#define ZK_METHOD(Class, Method) \
  ::zk::MethodTable::Entry { #Method, [](::zk::Behaviour& b) { static_cast<Class&>(b).Method(); } }

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  const char* TypeName() const override { return "Behaviour"; }
  /// The method table declared with ZK_BEHAVIOUR; empty for behaviours that declare none.
  virtual const MethodTable* Methods() const { return nullptr; }
  /// Calls a declared method by name now; false when no such method exists.
  bool CallMethod(std::string_view name);

  // --- delayed calls on scaled time; they fire while the behaviour lives, enabled or not ---
  void Invoke(std::string_view method, float seconds);
  void InvokeRepeating(std::string_view method, float firstSeconds, float periodSeconds);
  /// Cancels every pending delayed call of this behaviour.
  void CancelInvoke();
  /// Cancels only the pending calls of this method.
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // --- resumable tasks; they end when the object is deactivated or destroyed ---
  /// Runs the task at once up to its first wait; returns its id for StopTask.
  int StartTask(Task task);
  void StopTask(int id);
  void StopAllTasks();

  // --- engine hooks ---
  /// Called once before the first FixedUpdate, Update or LateUpdate.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 private:
  friend class Engine;
  bool started_ = false;
  bool registered_ = false;
  size_t slot_ = 0;  // index in the engine's behaviour list
};

}  // namespace zk

#pragma once
// What a control does when used: a list of listeners, each a behaviour method
// called by name (recorded as "Class.Method", which scripted clicks can name) or a
// function.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace zk {

template <class... Args>
class UiEvent {
 public:
  /// Binds a method without arguments of a behaviour by its declared name; an
  /// undeclared name is reported now and again when the event fires.
  void AddListener(Behaviour* target, std::string_view method) {
    if (!target) {
      Log::Error("interface event: binding \"", method, "\" to no behaviour; ignored");
      return;
    }
    const MethodTable* table = target->Methods();
    if (!table || !table->Lookup(method))
      Log::Error("interface event: ", target->TypeName(), " on \"", target->gameObject().name,
                 "\" declares no method \"", method, "\"");
    listeners_.push_back(
        {target, std::string(method), {}, std::string(target->TypeName()) + "." + std::string(method)});
  }
  /// Binds a function; label names it for scripted clicks and diagnostics.
  void AddListener(std::function<void(Args...)> fn, std::string label = {}) {
    listeners_.push_back({nullptr, {}, std::move(fn), std::move(label)});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  /// Labels of the bindings, in order ("Class.Method" for method bindings).
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const Listener& l : listeners_) out.push_back(l.label);
    return out;
  }
  bool HasLabel(std::string_view label) const {
    for (const Listener& l : listeners_)
      if (!l.label.empty() && l.label == label) return true;
    return false;
  }
  /// Calls every listener in order; a destroyed target is skipped.
  void Invoke(Args... args) const {
    // A listener may rebind the event; call the list as it was.
    std::vector<Listener> now = listeners_;
    for (const Listener& l : now) {
      if (l.fn) {
        l.fn(args...);
      } else if (Behaviour* b = l.target.Get(); b && !b->IsDestroying()) {
        if (!b->CallMethod(l.method))
          Log::Error("interface event: ", l.label, " does not exist on \"", b->gameObject().name, "\"");
      }
    }
  }

 private:
  struct Listener {
    Ref<Behaviour> target;
    std::string method;
    std::function<void(Args...)> fn;
    std::string label;
  };
  std::vector<Listener> listeners_;
};

}  // namespace zk

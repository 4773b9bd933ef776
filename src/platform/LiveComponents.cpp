/*
 * Walks the object tree from the engine's roots and hands live components to a callback.
 */
#include "platform/LiveComponents.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

void ForEachLiveComponent(const Engine& engine, const std::function<void(Component&)>& visit) {
  // An explicit stack: deep hierarchies do not grow the call stack.
  std::vector<GameObject*> stack(engine.Roots().rbegin(), engine.Roots().rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping an object here drops its whole subtree too, because children are pushed only
    // further down.
    if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
    for (const auto& c : o->Components())
      if (c->IsActiveAndEnabled()) visit(*c);
    const auto& children = o->transform.Children();
    // Pushed in reverse so the first child is popped first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
}

}  // namespace zk

#pragma once
// The components already live in an engine, for a system installed after
// objects exist (a physics world adopting the bodies and colliders in place).

#include <functional>

namespace zk {

class Component;
class Engine;

/// Calls visit with every active, enabled component of the objects that are active
/// in the hierarchy and not being destroyed: depth first, roots in order, each
/// object before its children.
void ForEachLiveComponent(const Engine& engine, const std::function<void(Component&)>& visit);

}  // namespace zk

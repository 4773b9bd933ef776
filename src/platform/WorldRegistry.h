#pragma once
// Which world of a kind (3D physics, 2D physics) belongs to which engine. A
// world enters when it is made and leaves when it is destroyed, so components
// that look their world up while an engine is torn down never reach a destroyed
// one; the engine's own system list is no help then.

#include <algorithm>
#include <utility>
#include <vector>

namespace zk {

class Engine;

template <class World>
class WorldRegistry {
 public:
  WorldRegistry() = delete;

  static void Enter(const Engine& engine, World& world) { Worlds().emplace_back(&engine, &world); }
  static void Leave(const World& world) {
    auto& w = Worlds();
    w.erase(std::remove_if(w.begin(), w.end(), [&](const auto& e) { return e.second == &world; }), w.end());
  }
  /// The engine's world, or nullptr (also for no engine).
  static World* Of(const Engine* engine) {
    if (!engine) return nullptr;
    for (const auto& [e, w] : Worlds())
      if (e == engine) return w;
    return nullptr;
  }

 private:
  static std::vector<std::pair<const Engine*, World*>>& Worlds() {
    static std::vector<std::pair<const Engine*, World*>> worlds;
    return worlds;
  }
};

}  // namespace zk

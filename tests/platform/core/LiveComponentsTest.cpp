// The walk by which a system installed late adopts the components already live.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LiveComponents.h"

namespace zk::test {
namespace {

class Marker : public Behaviour {
 public:
  ZK_BEHAVIOUR(Marker)
};

/// Runs its work in Update, inside a frame, where destruction is deferred.
class InFrame : public Behaviour {
 public:
  ZK_BEHAVIOUR(InFrame)
  std::function<void()> work;

 protected:
  void Update() override { work(); }
};

TEST(LiveComponents, VisitsLiveEnabledComponentsDepthFirstAndSkipsInactiveDisabledAndDying) {
  Engine engine;
  auto add = [&](const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent ? &parent->transform : nullptr);
    o->AddComponent<Marker>();
    return o;
  };
  GameObject* first = add("first");
  GameObject* a = add("a", first);
  add("a1", a);
  add("b", first);
  GameObject* second = add("second");
  GameObject* off = add("off", second);
  add("underOff", off);
  off->SetActive(false);
  add("disabled", second)->GetComponent<Marker>()->SetEnabled(false);
  GameObject* dying = add("dying", second);

  std::vector<std::string> visited;
  engine.CreateObject("frame")->AddComponent<InFrame>()->work = [&] {
    engine.Destroy(dying);  // still in the tree until the frame ends, already on its way out
    ForEachLiveComponent(engine, [&](Component& c) { visited.push_back(c.gameObject().name); });
  };
  engine.Step(0.01f);
  EXPECT_EQ(visited, (std::vector<std::string>{"first", "a", "a1", "b", "second", "frame"}));
}

}  // namespace
}  // namespace zk::test

// Destroying every child of an object, outside a frame (at once) and inside one
// (at the end of the frame), with children that destroy a sibling as they go.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneOps.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk::test {
namespace {

// Logs its own destruction; onDestroy runs as it goes.
class Goner : public Behaviour {
 public:
  Goner(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  ZK_BEHAVIOUR(Goner)
  std::function<void()> onDestroy;
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    log_.push_back(tag_);
    if (onDestroy) onDestroy();
  }

 private:
  std::vector<std::string>& log_;
  std::string tag_;
};

class DestroyChildren : public ::testing::Test {
 protected:
  // Before the engine: its destruction still calls OnDestroy, which writes here.
  std::vector<std::string> destroyed;
  Engine engine;
  GameObject* parent = nullptr;
  std::vector<Goner*> children;

  void SetUp() override {
    parent = engine.CreateObject("Parent");
    for (int i = 0; i < 6; ++i) {
      GameObject* c = engine.CreateObject("Child" + std::to_string(i), &parent->transform);
      children.push_back(c->AddComponent<Goner>(destroyed, c->name));
    }
  }

  void ExpectAllGoneOnce() {
    EXPECT_TRUE(parent->transform.Children().empty());
    std::vector<std::string> sorted = destroyed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Child0", "Child1", "Child2", "Child3", "Child4", "Child5"}))
        << "every child destroyed exactly once";
  }
};

TEST_F(DestroyChildren, OutsideAFrameEveryChildGoesAtOnce) {
  SceneOps::DestroyChildren(parent);
  ExpectAllGoneOnce();
  EXPECT_EQ(engine.FindRoot("Parent"), parent) << "the parent stays";
}

TEST_F(DestroyChildren, InsideAFrameEveryChildGoesAtTheFrameEnd) {
  GameObject* caller = engine.CreateObject("Caller");
  caller->AddComponent<Goner>(destroyed, "Caller")->onUpdate = [&] {
    SceneOps::DestroyChildren(parent);
    EXPECT_TRUE(destroyed.empty()) << "deferred to the end of the frame";
  };
  engine.Step(1.f / 60);
  caller->GetComponent<Goner>()->onUpdate = nullptr;
  ExpectAllGoneOnce();
}

// A child that takes its next sibling with it: the walk must neither skip a child
// nor touch the one already gone.
TEST_F(DestroyChildren, AChildDestroyingASiblingSkipsNoneAndRepeatsNone) {
  for (size_t i = 0; i + 1 < children.size(); i += 2) {
    Ref<GameObject> next = &children[i + 1]->gameObject();
    children[i]->onDestroy = [next] {
      if (GameObject* n = next) Engine::Current().Destroy(n);
    };
  }
  SceneOps::DestroyChildren(parent);
  ExpectAllGoneOnce();
}

TEST_F(DestroyChildren, AnEmptyReferenceOrNoChildrenIsNothing) {
  SceneOps::DestroyChildren(Ref<GameObject>());
  GameObject* lone = engine.CreateObject("Lone");
  SceneOps::DestroyChildren(lone);
  EXPECT_EQ(engine.FindRoot("Lone"), lone);
  EXPECT_TRUE(destroyed.empty());
}

}  // namespace
}  // namespace zk::test

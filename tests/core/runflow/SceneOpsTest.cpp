#include <gtest/gtest.h>

#include <vector>

#include "core/SceneOps.h"
#include "platform/Engine.h"

namespace zk::test {
namespace {

// Outside a frame step a destroyed object is freed at once and leaves its parent's
// child list, the list DestroyChildren walks.
TEST(SceneOps, DestroyChildrenOutsideAStepTakesEveryChildAndKeepsTheParent) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  std::vector<Ref<GameObject>> children;
  for (const char* name : {"a", "b", "c", "d"}) {
    GameObject* child = engine.CreateObject(name, &parent->transform);
    engine.CreateObject("grandchild", &child->transform);
    children.emplace_back(child);
  }
  SceneOps::DestroyChildren(Ref<GameObject>(parent));
  for (const Ref<GameObject>& c : children) EXPECT_FALSE(c);
  EXPECT_TRUE(parent->transform.Children().empty());
  EXPECT_EQ(engine.Find("parent"), parent);
}

}  // namespace
}  // namespace zk::test

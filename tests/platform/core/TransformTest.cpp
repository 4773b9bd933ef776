/*
 * Checks how a parent's position, rotation and scale combine with a child's local values, and how
 * the hierarchy keeps sibling order, paths and active state. The fixture gives the parent a move,
 * a yaw and a scale at once, so a mistake in any one of them, or in their order, shows in the
 * child's world position. Each test does its own parenting.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Transforms : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* parent = engine.CreateObject("Parent");
  GameObject* child = engine.CreateObject("Child");
  // With this parent a local point (x, y, z) lands at (10 + 2z, 2y, -2x) in the world: scaled by
  // 2, turned by 90 degrees, then moved. Local (0, 1, 0) therefore becomes (10, 2, 0).
  void SetUp() override {
    parent->transform.SetPosition({10, 0, 0});
    parent->transform.SetEulerAngles({0, 90, 0});
    parent->transform.SetLocalScale({2, 2, 2});
    child->transform.SetPosition({0, 1, 0});
  }
};

TEST_F(Transforms, ReparentingKeepsWorldPlacementWhenAsked) {
  // Keeping the world placement means the local values must undo the parent's: the local scale,
  // for one, has to become 0.5.
  child->transform.SetParent(&parent->transform, true);
  ExpectNear(child->transform.Position(), {0, 1, 0});
  ExpectNear(child->transform.LossyScale(), {1, 1, 1});
  EXPECT_NEAR(child->transform.EulerAngles().y, 0.f, 1e-3f);
}

TEST_F(Transforms, ReparentingKeepsLocalValuesOtherwise) {
  child->transform.SetParent(&parent->transform, false);
  ExpectNear(child->transform.LocalPosition(), {0, 1, 0});
  ExpectNear(child->transform.Position(), {10, 2, 0});
}

TEST_F(Transforms, MovingTheParentMovesTheChildAndBumpsItsVersion) {
  child->transform.SetParent(&parent->transform, false);
  child->transform.SetLocalPosition({0, 0, 1});  // local z is world x after a 90 degree yaw
  ExpectNear(child->transform.Position(), {12, 0, 0});
  // Only the parent is changed below, so the child's version must move through the hierarchy and
  // not through a setter on the child.
  uint64_t v = child->transform.Version();
  parent->transform.SetPosition({0, 0, -5});
  EXPECT_NE(child->transform.Version(), v);
  ExpectNear(child->transform.Position(), {2, 0, -5});
  ExpectNear(parent->transform.InverseTransformPoint({2, 0, -5}), {0, 0, 1});
}

TEST_F(Transforms, ChildrenKeepOrderAndFindByPath) {
  child->transform.SetParent(&parent->transform);
  GameObject* b = engine.CreateObject("B", &parent->transform);
  GameObject* leaf = engine.CreateObject("Leaf", &b->transform);
  EXPECT_EQ(parent->transform.GetChild(1), &b->transform);
  EXPECT_EQ(parent->transform.Find("B/Leaf"), &leaf->transform);
  EXPECT_EQ(parent->transform.Find("B/None"), nullptr);
  EXPECT_EQ(parent->transform.FindDeep("Leaf"), &leaf->transform);
  // The child at index 0 gives way, and B moves there from index 1.
  b->transform.SetAsFirstSibling();
  EXPECT_EQ(parent->transform.GetChild(0), &b->transform);
  EXPECT_EQ(leaf->transform.Root(), &parent->transform);
  // A parent cannot become a child of its own descendant.
  parent->transform.SetParent(&leaf->transform);
  EXPECT_EQ(parent->transform.Parent(), nullptr);
}

TEST_F(Transforms, InactiveParentMakesNewChildInactiveInHierarchy) {
  parent->SetActive(false);
  child->transform.SetParent(&parent->transform);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // Leaving the inactive parent restores the child's activity, as its own flag was still set, and
  // puts it last among the roots.
  child->transform.SetParent(nullptr);
  EXPECT_TRUE(child->ActiveInHierarchy());
  EXPECT_EQ(engine.Roots().back(), child);
}

}  // namespace
}  // namespace zk::test

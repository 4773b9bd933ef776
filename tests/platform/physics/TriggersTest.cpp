#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace zk::test {
namespace {

// A segment carrying pickups (sphere triggers) at head height, sliding at the runner.
class TriggerScene : public PhysicsScene {
 protected:
  GameObject* segment = nullptr;
  BuiltBody runner;

  void SetUp() override {
    StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 200});
    segment = engine.CreateObject("Segment");
    runner = Body("Runner", {0, 0.05f, 0}, {1, 2, 1});
    Steps(10);
  }

  GameObject* Pickup(const std::string& name, float z) {
    GameObject* o = engine.CreateObject(name, &segment->transform);
    o->transform.SetLocalPosition({0, 1, z});
    auto* c = o->AddComponent<SphereCollider>();
    c->SetRadius(0.5f);
    c->SetIsTrigger(true);
    return o;
  }
};

TEST_F(TriggerScene, RunnerPassingAPickupEntersOnceAndLeavesOnce) {
  auto* coinLog = Pickup("Coin", 5)->AddComponent<ContactLog>();
  Slide(segment, -0.3f, 40);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Coin"), 1);
  EXPECT_EQ(runner.log->Count("trigger-exit", "Coin"), 1);
  EXPECT_EQ(coinLog->Count("trigger-enter", "RunnerCollider"), 1);
  EXPECT_EQ(runner.log->Count("enter", "Coin"), 0) << "a trigger never touches physically";
  EXPECT_NEAR(runner.root->transform.Position().z, 0, 0.01f);
}

TEST_F(TriggerScene, PickupHiddenByItsOwnEntryIsNotEnteredAgain) {
  struct HideOnEntry : Behaviour {
    int entries = 0;
    void OnTriggerEnter(Collider&) override {
      ++entries;
      gameObject().SetActive(false);
    }
  };
  GameObject* coin = Pickup("Coin", 3);
  auto* hide = coin->AddComponent<HideOnEntry>();
  Slide(segment, -0.3f, 11);  // the coin now overlaps the runner, hidden
  EXPECT_EQ(hide->entries, 1);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Coin"), 1);
  EXPECT_FALSE(coin->ActiveInHierarchy());
  Steps(2);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Coin"), 1);
  // Shown again while it still overlaps (a segment reset): it is a new entry.
  coin->SetActive(true);
  Steps(1);
  EXPECT_EQ(hide->entries, 2);
}

TEST_F(TriggerScene, KinematicRunnerCollectsPickupsWhileFlying) {
  runner.body->SetIsKinematic(true);
  runner.root->transform.SetPosition({0, 0.5f, 0});
  Pickup("Coin", 4);
  Slide(segment, -0.3f, 30);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Coin"), 1);
  EXPECT_EQ(runner.log->Count("exit", "Floor"), 1)
      << "a kinematic body reports no contact with static ground";
}

}  // namespace
}  // namespace zk::test

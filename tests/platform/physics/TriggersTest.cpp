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

namespace zk::test {
namespace {

TEST_F(TriggerScene, CallbacksThatDeactivateOrDestroyObjectsStopWhatFollows) {
  // Two pickups reached in the same step: the first hides the runner and destroys
  // itself; the runner hears nothing of the second, which still hears of the runner.
  struct Greedy : Behaviour {
    GameObject* runner = nullptr;
    void OnTriggerEnter(Collider&) override {
      runner->SetActive(false);
      Destroy(&gameObject());
    }
  };
  GameObject* first = Pickup("First", 2);
  first->AddComponent<Greedy>()->runner = runner.root;
  GameObject* second = Pickup("Second", 2);
  second->transform.SetLocalPosition({0.2f, 1, 2});
  auto* secondLog = second->AddComponent<ContactLog>();
  Slide(segment, -0.3f, 10);
  EXPECT_EQ(runner.log->Count("trigger-enter", "First"), 1);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Second"), 0);
  EXPECT_EQ(secondLog->Count("trigger-enter", "RunnerCollider"), 1);
  EXPECT_FALSE(engine.Find("First"));
  // Back again, the runner meets the pickup that is still there.
  runner.root->SetActive(true);
  Steps(1);
  EXPECT_EQ(runner.log->Count("trigger-enter", "Second"), 1);
}

TEST_F(TriggerScene, ATriggerTurnedSolidMidTouchEndsOneKindAndBeginsTheOther) {
  // A small box inside the runner's collider.
  GameObject* gate = StaticBox("Gate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  gate->GetComponent<Collider>()->SetIsTrigger(true);
  Steps(2);
  ASSERT_EQ(runner.log->Count("trigger-enter", "Gate"), 1);
  gate->GetComponent<Collider>()->SetIsTrigger(false);
  Steps(1);
  EXPECT_EQ(runner.log->Count("trigger-exit", "Gate"), 1);
  EXPECT_EQ(runner.log->Count("enter", "Gate"), 1);
}

TEST_F(TriggerScene, DestroyingTheRunnerMidContactLeavesTheRestWorking) {
  GameObject* coin = Pickup("Coin", 4);
  auto* coinLog = coin->AddComponent<ContactLog>();
  Slide(segment, -0.3f, 12);
  ASSERT_EQ(coinLog->Count("trigger-enter"), 1);
  engine.Destroy(runner.root);
  Slide(segment, -0.3f, 5);
  EXPECT_EQ(coinLog->Count("trigger-exit"), 0) << "nothing is left to name";
  EXPECT_EQ(world.LastStepStats().bodies, 0);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::Down()));
}

}  // namespace
}  // namespace zk::test

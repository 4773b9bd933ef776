/*
 * Checks how a Rigidbody answers to forces, sleep, gravity, constraints, kinematic mode and
 * changes to its transform. Each scene is built, advanced in fixed steps of 0.02 s and then read
 * back through the transform and the body. Tests with a table of cases make a new SceneBuilder for
 * each case, so no world state passes from one to the next; the others use the PhysicsScene
 * fixture. Changes made between steps take effect at the next step, and several tests depend on
 * that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsScene.h"

namespace zk::test {
namespace {

TEST(Bodies, ForcesChangeTheVelocityAtTheNextStepByMode) {
  // Worked out for one step of 0.02 s: an impulse of 8 on mass 4 gives 8 / 4 = 2, a force of 50 on
  // mass 2 gives 50 * 0.02 / 2 = 0.5, and an acceleration of 50 gives 50 * 0.02 = 1. A velocity
  // change is added as it stands.
  struct Case {
    std::string name;
    ForceMode mode;
    float mass;
    Vector3 force;
    Vector3 expectedVelocity;  // after one 0.02 s step, gravity off
  };
  const Case cases[] = {
      {"velocity change ignores mass", ForceMode::VelocityChange, 4, {0, -10.92f, 0}, {0, -10.92f, 0}},
      {"impulse divides by mass", ForceMode::Impulse, 4, {8, 0, 0}, {2, 0, 0}},
      {"force acts over one step", ForceMode::Force, 2, {0, 0, 50}, {0, 0, 0.5f}},
      {"acceleration acts over one step whatever the mass",
       ForceMode::Acceleration,
       2,
       {0, 0, 50},
       {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    BuiltBody b = s.Body("Body", {0, 5, 0}, {1, 1, 1});
    b.body->SetUseGravity(false);
    b.body->SetMass(c.mass);
    s.Steps(1);
    b.body->AddForce(c.force, c.mode);
    EXPECT_EQ(b.body->Velocity(), Vector3{}) << "applied at the step, not at once";
    s.Steps(1);
    EXPECT_NEAR(Vector3::Distance(b.body->Velocity(), c.expectedVelocity), 0, 1e-4f);
  }
}

TEST_F(PhysicsScene, ASleepingBodyStaysUntilWoken) {
  BuiltBody b = Body("Body", {0, 5, 0}, {1, 1, 1});
  Steps(1);
  // Sleep must clear this velocity, or the body would move off with it once woken.
  b.body->SetVelocity({0, -3, 0});
  b.body->Sleep();
  EXPECT_TRUE(b.body->IsSleeping());
  EXPECT_EQ(b.body->Velocity(), Vector3{});
  float y = b.root->transform.Position().y;
  Steps(20);
  EXPECT_TRUE(b.body->IsSleeping());
  EXPECT_EQ(b.root->transform.Position().y, y);
  b.body->WakeUp();
  EXPECT_FALSE(b.body->IsSleeping());
  Steps(20);
  // 20 steps are 0.4 s, in which a free fall covers about 0.5 * 9.81 * 0.4^2 = 0.78.
  EXPECT_LT(b.root->transform.Position().y, y - 0.5f);
}

TEST_F(PhysicsScene, ABodyAtRestFallsAsleepAndWakesWhenItsSupportMovesAway) {
  GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  BuiltBody b = Body("Body", {0, 0.02f, 0}, {1, 1, 1});
  // Four seconds, long enough to settle and fall asleep. Without the sleep there would be nothing
  // to wake below, hence the ASSERT that follows.
  Steps(200);
  ASSERT_TRUE(b.body->IsSleeping());
  for (int i = 0; i < 20; ++i) {
    // The floor reaches to z 2 and moves 0.5 a step, so after five steps its edge is at -0.5 and
    // the body has nothing under it. A sleeping body must notice this although it did not move
    // itself.
    floor->transform.SetLocalPosition(floor->transform.LocalPosition() + Vector3{0, 0, -0.5f});
    Physics::Raycast({0, 5, 0}, Vector3::Down());  // a query between steps sees the move first
    Steps(1);
  }
  EXPECT_FALSE(b.body->IsSleeping());
  EXPECT_LT(b.root->transform.Position().y, -0.5f);
}

TEST_F(PhysicsScene, GravityCanBeSwitchedOffPerBodyAndSetForTheWorld) {
  BuiltBody floating = Body("Floating", {-3, 5, 0}, {1, 1, 1});
  floating.body->SetUseGravity(false);
  BuiltBody falling = Body("Falling", {3, 5, 0}, {1, 1, 1});
  Physics::SetGravity({0, -20, 0});
  EXPECT_EQ(Physics::Gravity(), (Vector3{0, -20, 0}));
  Steps(50);  // 1 s: 0.5 * 20 * 1^2 = 10, less the lag of one explicit step
  EXPECT_EQ(floating.root->transform.Position().y, 5);
  EXPECT_NEAR(falling.root->transform.Position().y, 5 - 10, 0.25f);
  // Velocity has no lag: 50 steps of 0.02 * 20 add up to 20.
  EXPECT_NEAR(falling.body->Velocity().y, -20, 1e-3f);
}

TEST(Bodies, ConstraintsLockTheirAxes) {
  struct Case {
    std::string name;
    uint32_t constraints;
    int turns;    // a box dropped onto its edge tips over (-1: either)
    bool movesX;  // a sideways push moves it
  };
  const Case cases[] = {
      {"free", RigidbodyConstraints::None, 1, true},
      {"rotation frozen", RigidbodyConstraints::FreezeRotation, 0, true},
      {"x frozen", RigidbodyConstraints::FreezePositionX, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    s.StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* box = s.engine.CreateObject("Box");
    box->transform.SetPosition({0, 1.5f, 0});
    box->transform.SetEulerAngles({0, 0, 30});
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    body->SetConstraints(c.constraints);
    body->SetVelocity({2, 0, 0});
    s.Steps(150);
    // Measured from the starting tilt of 30 degrees, not from upright. A free box settles onto a
    // face and so turns far more than 5 degrees, while a frozen one keeps its tilt.
    float turned = Quaternion::Angle(box->transform.Rotation(), Quaternion::Euler(0, 0, 30));
    if (c.turns >= 0) {
      EXPECT_EQ(turned > 5, c.turns == 1) << turned;
    }
    EXPECT_EQ(std::fabs(box->transform.Position().x) > 0.1f, c.movesX) << box->transform.Position().x;
  }
}

TEST_F(PhysicsScene, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  GameObject* pusher = StaticBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  auto* kinematic = pusher->AddComponent<Rigidbody>();
  kinematic->SetIsKinematic(true);
  BuiltBody box = Body("Box", {0, 0, 0}, {1, 1, 1});
  box.body->SetUseGravity(false);
  Steps(10);
  EXPECT_EQ(pusher->transform.Position(), (Vector3{-3, 0.5f, 0})) << "gravity does not move it";
  // 40 moves of 0.1 take the pusher from x -3 to 1. Its leading face meets the box after about 20
  // of them, with the pusher at -1, and the rest push the box along.
  for (int i = 0; i < 40; ++i) {
    pusher->transform.SetPosition(pusher->transform.Position() + Vector3{0.1f, 0, 0});
    Steps(1);
  }
  // The pusher is placed through its transform, and that movement must not show up as a velocity
  // of the body.
  EXPECT_EQ(kinematic->Velocity(), Vector3{});
  EXPECT_NEAR(pusher->transform.Position().x, 1, 1e-4f);
  EXPECT_GT(box.root->transform.Position().x, 1.4f) << "pushed ahead of the kinematic box";
  EXPECT_GE(box.log->Count("enter", "Pusher"), 1);
}

TEST_F(PhysicsScene, SettingTheTransformTeleportsADynamicBodyKeepingItsVelocity) {
  BuiltBody b = Body("Body", {0, 10, 0}, {1, 1, 1});
  Steps(25);
  float v = b.body->Velocity().y;
  ASSERT_LT(v, -4);
  b.root->transform.SetPosition({5, 20, 0});
  Steps(1);
  EXPECT_NEAR(b.root->transform.Position().x, 5, 1e-4f);
  // The step updates the velocity first and then moves by the new value. With v = -4.905 that
  // gives -5.101 and a height of 20 - 0.102 = 19.898.
  EXPECT_NEAR(b.root->transform.Position().y, 20 + (v - 9.81f * 0.02f) * 0.02f, 1e-3f);
  EXPECT_NEAR(b.body->Velocity().y, v - 9.81f * 0.02f, 1e-3f);
}

TEST_F(PhysicsScene, TogglingKinematicWithinAFrameKeepsTheContact) {
  StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  BuiltBody b = Body("Body", {0, 0.05f, 0}, {1, 1, 1});
  Steps(20);
  ASSERT_EQ(b.log->Count("enter", "Floor"), 1);
  // No step runs between these four calls, so the body ends as it began, and the contact must not
  // be ended and begun again.
  b.body->SetIsKinematic(true);
  b.body->SetIsKinematic(false);
  b.body->SetUseGravity(false);
  b.body->SetUseGravity(true);
  Steps(10);
  EXPECT_EQ(b.log->Count("exit", "Floor"), 0);
  EXPECT_EQ(b.log->Count("enter", "Floor"), 1);
}

TEST(Bodies, ComponentsBuiltBeforeTheWorldJoinItWhenInstalled) {
  // A bare Engine instead of SceneBuilder, because the colliders and the body have to exist before
  // Physics::Install.
  Engine engine;
  GameObject* floor = engine.CreateObject("Floor");
  floor->transform.SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* body = engine.CreateObject("Body");
  body->transform.SetPosition({0, 3, 0});
  body->AddComponent<BoxCollider>();
  body->AddComponent<Rigidbody>();
  Physics::Install(engine);
  EXPECT_EQ(&Physics::Install(engine), Physics::World()) << "installed once";
  for (int i = 0; i < 100; ++i) engine.Step(0.02f);
  // The floor's top is at 0 and the default box is one unit high, so its centre rests at 0.5. The
  // fall takes about 0.7 s of the 2 s simulated.
  EXPECT_NEAR(body->transform.Position().y, 0.5f, 0.05f);
}

TEST(Bodies, TheSameScenePlayedTwiceEndsTheSame) {
  // Builds a whole new engine on each call, so the two runs share no scene objects. The boxes are
  // offset and tilted to make them hit each other, and the floor slides under them, which gives
  // many contacts whose order could affect the result.
  auto play = [] {
    SceneBuilder s;
    GameObject* floor = s.StaticBox("Floor", {0, -0.5f, 0}, {6, 1, 40});
    std::vector<Transform*> boxes;
    for (int i = 0; i < 5; ++i) {
      GameObject* o = s.engine.CreateObject("Box");
      o->transform.SetPosition({0.3f * i - 0.6f, 1.f + 1.1f * i, 0.2f * i});
      o->transform.SetEulerAngles({10.f * i, 5, 0});
      o->AddComponent<BoxCollider>();
      o->AddComponent<Rigidbody>();
      boxes.push_back(&o->transform);
    }
    s.Slide(floor, -0.05f, 200);
    std::vector<float> state;
    for (Transform* t : boxes) {
      Vector3 p = t->Position();
      Quaternion q = t->Rotation();
      state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return state;
  };
  std::vector<float> first = play();
  // Compared bit for bit, with no tolerance: a single contact solved in another order would be
  // enough to fail.
  EXPECT_EQ(first, play());
}

}  // namespace
}  // namespace zk::test

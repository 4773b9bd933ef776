/*
 * Checks which objects Modules::HandleReborn hides when a crashed runner continues. The fixture
 * prepares an ended run with a runner and one key, and the tests place obstacles and pickups at
 * chosen distances along z. After a single engine step they call HandleReborn and read which
 * objects are still active. The run status, key count and main character live in Modules, so they
 * must be set before that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PlayerPrefs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "runner/HeroController.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

// Obstacles and pickups ahead of a runner, inside and outside the clearing radius
// of a continue (rangeReborn x speedGame = 100 x 0.78 = 78).
class ContinueClear : public ::testing::Test {
 protected:
  Engine engine;

  void SetUp() override {
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    Physics::Install(engine);
    Modules::ResetGame();
    Modules::statusGame = StatusGame::over;
    Modules::totalKey = 1;
    GameObject* runner = engine.CreateObject("Hero");
    runner->AddComponent<HeroController>();
    Modules::mainCharacter = runner;
  }
  // Modules is static and outlives the fixture's engine, so the reference is dropped while the
  // runner still exists.
  void TearDown() override { Modules::mainCharacter.Reset(); }

  // The box is 2 units deep and centred on z, so it reaches one unit either way: at 77 it covers
  // 76 to 78, inside the radius, and at 79.5 it covers 78.5 to 80.5, just outside. A piece with a
  // parent also names it in parentBarrier, as the pieces of a train do.
  GameObject* Obstacle(float z, bool neverDestroy = false, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject("Obstacle", parent ? &parent->transform : nullptr);
    o->transform.SetPosition({0, 1, z});
    o->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    o->layer = LayerMask::NameToLayer("KVL-Barrier");
    auto* b = o->AddComponent<BarrierInformation>();
    b->neverDestroy = neverDestroy;
    if (parent) b->parentBarrier = parent;
    return o;
  }
  // Pickups sit at x = 5, beside the obstacles at x = 0, so the clearing has to reach sideways as
  // well as ahead.
  GameObject* Pickup(float z, TypeItems kind) {
    GameObject* o = engine.CreateObject(ToString(kind));
    o->transform.SetPosition({5, 1, z});
    auto* s = o->AddComponent<SphereCollider>();
    s->SetRadius(0.8f);
    s->SetIsTrigger(true);
    o->AddComponent<ItemInformation>()->typeItem = kind;
    return o;
  }
};

TEST_F(ContinueClear, ClearsObstaclesAndPickupsInRangeButKeepsGatesTunnelMarkersAndWalls) {
  GameObject* train = engine.CreateObject("Train");
  train->transform.SetPosition({0, 0, 40});
  auto* driving = train->AddComponent<BarrierController>();
  driving->startNow = true;
  // A null shownAfter means the object itself is checked. The train part names its train instead,
  // because the whole train is expected to vanish, not just the piece that was hit.
  struct Case {
    const char* what;
    GameObject* object;
    GameObject* shownAfter;  // the object whose visibility tells
    bool cleared;
  } cases[] = {
      {"obstacle near", Obstacle(10), nullptr, true},
      {"obstacle at the edge", Obstacle(77), nullptr, true},
      {"obstacle beyond", Obstacle(79.5f), nullptr, false},
      {"never-destroyed wall", Obstacle(20, true), nullptr, false},
      {"part of a train", Obstacle(40, false, train), train, true},
      {"coin", Pickup(15, TypeItems::coin), nullptr, true},
      {"key", Pickup(30, TypeItems::key), nullptr, true},
      {"coin beyond", Pickup(90, TypeItems::coin), nullptr, false},
      {"gate", Pickup(25, TypeItems::nextGate), nullptr, false},
      {"tunnel start", Pickup(35, TypeItems::startTunner), nullptr, false},
      {"tunnel end", Pickup(45, TypeItems::endTunner), nullptr, false},
  };
  engine.Step(0.02f);
  ASSERT_TRUE(Modules::HandleReborn());
  // No frame runs between HandleReborn and these checks, so the hiding has to happen inside the
  // call.
  for (const Case& c : cases) {
    GameObject* shown = c.shownAfter ? c.shownAfter : c.object;
    EXPECT_EQ(shown->ActiveSelf(), !c.cleared) << c.what;
  }
  EXPECT_FALSE(driving->startNow) << "a cleared moving obstacle stops for the rest of its pass";
}

// A runner that crashed on a train roof keeps the roof under it: hiding it would drop
// the runner it just paid to save, on a bridge through the gap between the rails.
TEST_F(ContinueClear, KeepsTheObstacleTheRunnerStandsOn) {
  GameObject* under = engine.CreateObject("Wagon");
  under->transform.SetPosition({0, 0, 0});
  // The collider is 3 high and centred at 1.5, so its top is at 3.0, exactly where the runner is
  // put below. It covers z from -6 to 6, and the obstacle ahead starts at 9, clear of it.
  GameObject* roof = Obstacle(0, false, under);
  roof->transform.SetPosition({0, 1.5f, 0});
  roof->GetComponent<BoxCollider>()->SetSize({2.5f, 3, 12});
  GameObject* ahead = Obstacle(10);
  Modules::mainCharacter->transform.SetPosition({0, 3.0f, 0});
  engine.Step(0.02f);
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_TRUE(under->ActiveSelf()) << "the wagon under the runner";
  EXPECT_FALSE(ahead->ActiveSelf()) << "the obstacle it crashed into";
}

}  // namespace
}  // namespace zk::test

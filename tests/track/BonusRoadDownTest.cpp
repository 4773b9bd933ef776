// A collapsing piece of the bonus road under the runner: its dip, rise, wait and
// drop, a touch that does not start it, its reset when it comes back, and the
// runner falling once the piece under it drops.

#include <gtest/gtest.h>

#include "../runner/RunnerFixture.h"
#include "track/BonusRoadDown.h"

namespace zk::test {
namespace {

class RoadPiece : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // The runner stands on one piece; the slab of the fixture is far below.
    engine.Find("Ground")->transform.SetPosition({0, -400, 150});
    piece = Box("Piece", {0, -0.4f, 0}, {4.8f, 0.8f, 8}, "KVL-Terrain");
    road = piece->AddComponent<BonusRoadDown>();
    road->parentTran = piece;
  }
  float Y() const { return piece->transform.Position().y; }

  GameObject* piece = nullptr;
  BonusRoadDown* road = nullptr;
};

TEST_F(RoadPiece, ATouchDipsRaisesWaitsAndDropsThePieceOnceAndTheRunnerFalls) {
  const float rest = Y();
  Spawn();
  // Dip: about 16 units/s for 0.2 s, each phase ending in the first frame its time is reached.
  float low = rest;
  auto dipped = [&] {
    low = std::min(low, Y());
    return road->startRunEnd;
  };
  ASSERT_GE(Until(dipped, 2), 0) << "the runner's landing starts it";
  EXPECT_NEAR(rest - low, 3.2f, 0.3f);
  ASSERT_GE(Until([&] { return !road->startRunEnd; }, 1), 0);
  EXPECT_NEAR(Y(), rest, 0.3f) << "risen back by about as much";
  const float wait = Until([&] { return road->GetStatusTrap(); }, 1);
  EXPECT_GE(wait, 0.1f - kFrame);
  EXPECT_LE(wait, 0.5f + kFrame);
  ASSERT_GE(Until([&] { return !road->GetStatusTrap(); }, 3), 0);
  EXPECT_NEAR(rest - Y(), 140.f, 2.f);
  EXPECT_TRUE(hero->checkFalling) << "the drop left the runner without ground";
  EXPECT_LT(Pos().y, -5.f);
  // A piece collapses once per activation.
  const float down = Y();
  road->startRunStart = false;
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), down);
  EXPECT_TRUE(road->statusRun);
}

TEST_F(RoadPiece, ComingBackItIsInTheRoadAgainAndReadyToCollapse) {
  road->StartTrap();
  Frames(60);
  ASSERT_LT(Y(), -50.f);
  road->statusRun = true;
  piece->SetActive(false);
  piece->SetActive(true);
  EXPECT_NEAR(Y(), -0.4f, 1e-4f);
  EXPECT_FALSE(road->statusRun);
  EXPECT_FALSE(road->GetStatusTrap());
}

TEST_F(RoadPiece, OnlyTheRunnerStartsItAndOnlyByItsChance) {
  struct Case {
    const char* name;
    int percent;
    bool runner, starts;
  };
  for (const Case& c : {Case{"runner, always", 100, true, true}, Case{"runner, never", 0, true, false},
                        Case{"a falling box", 100, false, false}}) {
    SCOPED_TRACE(c.name);
    piece->SetActive(false);
    piece->SetActive(true);
    road->percentPlay = c.percent;
    GameObject* toucher = nullptr;
    if (c.runner) {
      SpawnRunning();
      toucher = &hero->gameObject();
    } else {
      toucher = Box("Crate", {0, 1, 0}, {1, 1, 1}, "KVL-Barrier");
      toucher->AddComponent<Rigidbody>();
      Frames(30);
    }
    EXPECT_EQ(road->statusRun, c.starts);
    engine.Destroy(toucher);
    Modules::mainCharacter.Reset();
    Frames(1);
  }
}

}  // namespace
}  // namespace zk::test

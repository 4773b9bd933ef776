// The real binary playing a scripted run over the shipped track that takes every
// power-up, as the report's "pickups" and "powerUps" show.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class PowerUpsRun : public GameLaunchTest {
 protected:
  PowerUpsRun() : GameLaunchTest("zorvik-powerups-", "--seed 2 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    Launch("", 1);
    // The tutorial done, and boards enough to ride out every crash of a long run.
    EditStore([] {
      SaveLoadData::SaveData("SaveGameGuide", "NO", true);
      SaveLoadData::SaveData("SaveSkis", "500", true);
    });
  }

  /// The start tap, a double tap every 0.5 s from 6 s on (a new board whenever the last
  /// one is lost), except next to a swipe, and the swipes.
  static std::string Script(const std::vector<std::pair<double, std::string>>& swipes, double until) {
    std::string s = "4 tap 240 400\n";
    char line[64];
    for (int i = 0;; ++i) {
      const double t = 6 + 0.5 * i;
      if (t >= until) break;
      bool near = false;
      for (const auto& [at, what] : swipes) near |= std::fabs(t - at) < 0.2;
      if (near) continue;
      std::snprintf(line, sizeof line, "%.2f doubletap\n", t);
      s += line;
    }
    for (const auto& [at, what] : swipes) {
      std::snprintf(line, sizeof line, "%.2f swipe %s\n", at, what.c_str());
      s += line;
    }
    return s;
  }

  static int Count(const Json& report, const char* field, const char* kind) {
    const Json* group = report.Get(field);
    const Json* n = group ? group->Get(kind) : nullptr;
    return n ? static_cast<int>(n->AsNumber()) : -1;
  }
};

// With seed 2 the run meets, in the middle lane unless said otherwise: super
// sneakers 16 s after the tap and a 2x multiplier at 33 s, both run into; a coin
// magnet in the left lane at 73 s (over there from 71.5 s to 74.2 s); a jetpack at
// 106 s behind a row of high barriers (rolled under at 104.4 s); after the flight,
// a trampoline in the left lane at 242.6 s, reached by rolling under a high barrier
// (237.6 s) and leaving the middle lane before a train comes down it (239.55 s).
// At its apex the air trail lays a hoverbike in the left lane, which the runner
// takes; the ride ends and the runner is back on the ground when the run stops.
TEST_F(PowerUpsRun, AScriptedRunTakesEveryPowerUpOfTheTrack) {
  const Json r = Launch(
      Script({{71.5, "left"}, {74.2, "right"}, {104.4, "down"}, {237.6, "down"}, {239.55, "left"}}, 256),
      256);
  ASSERT_TRUE(Reached(r, "play"));
  EXPECT_FALSE(Reached(r, "over")) << "every crash is taken by a board";
  for (const char* kind : {"magnet", "jetpack", "trampoline", "xpoint", "hoverbike"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Count(r, "pickups", kind), 1);
    EXPECT_EQ(Count(r, "powerUps", kind), 1);
  }
  EXPECT_GE(Count(r, "powerUps", "sneaker"), 1);
  EXPECT_EQ(Count(r, "powerUps", "sneaker"), Count(r, "pickups", "sneaker"));
  EXPECT_GT(Count(r, "powerUps", "hoverboard"), 10) << "a board after every crash";
  EXPECT_EQ(Count(r, "pickups", "coin"), static_cast<int>(r.Get("coinPlayer")->AsNumber()));
  EXPECT_EQ(Count(r, "pickups", "balloon"), 0);
  const Json* runner = r.Get("runner");
  ASSERT_NE(runner, nullptr);
  EXPECT_NEAR(runner->Get("y")->AsNumber(), 0, 0.2) << "landed";
  EXPECT_NEAR(runner->Get("z")->AsNumber(), 0, 1e-3);
}

}  // namespace
}  // namespace zk::test

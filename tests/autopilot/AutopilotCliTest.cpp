// The real binary played by the autopilot: a two-minute run from a new install
// (tutorial included) that gets past the first scene, and attract mode, which plays by
// itself on the main screen and keeps none of what it earns.

#include <gtest/gtest.h>

#include <string>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class AutopilotCliTest : public GameLaunchTest {
 protected:
  AutopilotCliTest() : GameLaunchTest("zorvik-autopilot-", "--seed 1 ") {}
};

TEST_F(AutopilotCliTest, TwoMinutesOfPlayGetPastTheFirstScene) {
  const Json report = Launch("", 120, "--autopilot ");
  const Json* a = report.Get("autopilot");
  ASSERT_NE(a, nullptr) << report.Dump(2);
  EXPECT_GE(a->Get("runs")->AsNumber(), 1);
  const std::string first = a->Get("firstScene")->AsString();
  EXPECT_FALSE(first.empty());
  for (const Json& d : a->Get("deathList")->AsArray()) {
    SCOPED_TRACE(d.Dump());
    // Every death names its place.
    EXPECT_FALSE(d.Get("segment")->AsString().empty());
    if (d.Get("run")->AsNumber() == 1) EXPECT_NE(d.Get("scene")->AsString(), first);
  }
  // It ran long enough for the speed ramp to show, and past the tutorial.
  EXPECT_GT(a->Get("longestRunSeconds")->AsNumber(), 60);
  EXPECT_GT(a->Get("maxSpeed")->AsNumber(), 0.9);
  EXPECT_EQ(report.Get("gameGuide")->AsString(), "NO");
}

// What the store holds of the player's progress, as the game reads it.
std::string Progress() {
  std::string out;
  for (const char* key : {"SaveCoin", "SaveScore", "SaveKey", "SaveSkis", "SaveIndexRunTerrain",
                          "SaveIndexTypeTerrain", "SaveDataMissions", "SaveDataChallenge"})
    out += std::string(key) + "=" + SaveLoadData::LoadData(key, true) + ";";
  return out;
}

// Attract mode is off headless unless asked; asked, it starts after 30 s on the main
// screen, and a key of the player's brings the main screen back with the player's
// progress as it was.
TEST_F(AutopilotCliTest, AttractRunStartsByItselfAndKeepsNothing) {
  FinishFirstRun();
  std::string before;
  EditStore([&] { before = Progress(); });

  // From the fourth start the rating question opens on the main screen; a dialog waits for
  // the player, so it is closed first.
  const std::string close = "5 click ButtonClose\n";
  const Json idle = Launch(close, 45);
  EXPECT_LT(When(idle, "start"), 0) << idle.Dump(2);

  const Json attract = Launch(close + "70 key space\n", 80, "--attract ");
  const double start = When(attract, "start");
  EXPECT_GE(start, 35) << attract.Dump(2);
  EXPECT_LT(start, 40) << attract.Dump(2);
  EXPECT_EQ(LastState(attract), "menu");
  EXPECT_EQ(attract.Get("page")->AsString(), "containMainGame");
  // It played: the run's score and coins are in memory until the main screen comes back.
  EXPECT_GE(attract.Get("autopilot")->Get("runs")->AsNumber(), 1);
  EXPECT_GT(attract.Get("autopilot")->Get("longestRunSeconds")->AsNumber(), 20);
  std::string after;
  EditStore([&] { after = Progress(); });
  EXPECT_EQ(after, before);
}

TEST_F(AutopilotCliTest, ReactionTimeOutOfBoundsIsRefused) {
  for (const char* v : {"-0.1", "2.5", "x", ""}) {
    SCOPED_TRACE(v);
    const LaunchResult r = RunZorvik(std::string("--headless --autopilot --reaction-time '") + v + "'");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("--reaction-time"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace zk::test

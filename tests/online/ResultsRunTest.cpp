// The real binary against the real score server: the results page after a
// scripted run posts the run's best and lists it; with no server the run still
// ends normally and nothing counts as posted.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../server/ServerProcess.h"
#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

using zorvik::server::test::FreePort;
using zorvik::server::test::ServerProcess;

class ResultsRun : public GameLaunchTest {
 protected:
  ResultsRun() : GameLaunchTest("zorvik-results-", "--seed 1 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    FinishFirstRun();
  }
  // The run ends at about 28 s on the new-best page; the tap leads to the results
  // page. Headless game time runs far ahead of real time while the exchanges take
  // real time, so the run idles there long enough for a slow, busy machine.
  static constexpr const char* kRun = "4 tap 240 400\n8.83 swipe up\n33.5 tap 240 400\n";
};

TEST_F(ResultsRun, TheResultsPagePostsTheBestAndListsIt) {
  ServerProcess server({"--database", (dir / "server.db").string()});
  ASSERT_TRUE(server.Started()) << server.Output();
  const Json report = Launch(kRun, 900, "--score-server " + server.Url() + " ");
  ASSERT_EQ(report.Get("page")->AsString(), "containAchievement");
  const Json* online = report.Get("online");
  ASSERT_NE(online, nullptr);
  EXPECT_TRUE(online->Get("posted")->AsBool());
  EXPECT_EQ(online->Get("rank")->AsNumber(), 1);  // the only player on a fresh server
  EXPECT_GT(report.Get("totalScore")->AsNumber(), 100);
}

TEST_F(ResultsRun, WithNoServerTheRunEndsNormallyUnposted) {
  const std::string nobody = "http://127.0.0.1:" + std::to_string(FreePort());
  const Json report = Launch(kRun, 40, "--score-server " + nobody + " ");
  EXPECT_EQ(report.Get("page")->AsString(), "containAchievement");
  EXPECT_EQ(LastState(report), "over");
  EXPECT_FALSE(report.Get("online")->Get("posted")->AsBool());
  EXPECT_EQ(report.Get("online")->Get("rank")->AsNumber(), 0);
}

}  // namespace
}  // namespace zk::test

// The real binary against the real score server: the day's mission and challenge
// are fetched and accepted on their own at the first start, a straight scripted
// run picks up the mission items on the track, and the reward shows in the
// report and stays in the store.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../server/ServerProcess.h"
#include "core/SaveLoadData.h"
#include "platform/PlayerPrefs.h"
#include "support/GameLaunch.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

using zorvik::server::test::ServerProcess;

class MissionsRun : public GameLaunchTest {
 protected:
  MissionsRun() : GameLaunchTest("zorvik-missions-", "--seed 1 ") {}

  /// A server that offers only the given records every day.
  std::string Schedule(const std::string& mission, const std::string& challenge) {
    const auto path = dir / "schedule.txt";
    std::ofstream(path) << "missions * " << mission << "\nchallenge * " << challenge << "\n";
    return path.string();
  }
  // The run starts at 4 s and stays in the middle lane, where the yard's first
  // segments carry mission items; the jump clears the first obstacle there.
  static constexpr const char* kRun = "4 tap 240 400\n8.83 swipe up\n";
};

TEST_F(MissionsRun, TheDaysMissionIsAcceptedAtStartAndARunPaysIt) {
  ServerProcess server({"--database", (dir / "server.db").string(), "--schedule",
                        Schedule("M5;Daily;0;5;0;150", "C9;Daily;RUN;1;3,6")});
  ASSERT_TRUE(server.Started()) << server.Output();
  const std::string online = "--score-server " + server.Url() + " ";
  // The menu idles while the offers arrive: game time runs far ahead of the exchanges.
  const Json before = Launch("", 300, online);
  EditStore([] {
    SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    SaveLoadData::SaveData("SaveBonusWinFirst", "1;0;0", true);
    // The script is written for the yard's first segments in their order.
    PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1);
  });
  const Json* m = before.Get("missions");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Get("missionId")->AsString(), "M5");
  EXPECT_EQ(m->Get("challengeId")->AsString(), "C9");
  EXPECT_EQ(m->Get("lettersRequired")->AsString(), "RUN");
  const double coinsBefore = before.Get("totalCoin")->AsNumber();

  const Json after = Launch(kRun, 26, online);
  m = after.Get("missions");
  ASSERT_NE(m, nullptr);
  EXPECT_GE(after.Get("pickups")->Get("missions")->AsNumber(), 5);
  EXPECT_EQ(m->Get("missionId")->AsString(), "");
  EXPECT_EQ(m->Get("missionDoneId")->AsString(), "M5");
  const Json* rewards = m->Get("rewards");
  ASSERT_NE(rewards, nullptr);
  bool paid200 = false;
  for (const Json& r : rewards->AsArray())
    paid200 |= r.Get("kind")->AsNumber() == 0 && r.Get("paid")->AsNumber() == 200;
  EXPECT_TRUE(paid200);
  // The reward went to the wallet at once, not only with the run's coins.
  EXPECT_GE(after.Get("totalCoin")->AsNumber(), coinsBefore + 200);
}

}  // namespace
}  // namespace zk::test

// The real binary: a scripted run that beats a fresh installation's best score
// (100) ends on the new-best page, and a tap there leads on to the results page.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

class NewBestRun : public GameLaunchTest {
 protected:
  NewBestRun() : GameLaunchTest("zorvik-newbest-", "--seed 1 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    FinishFirstRun();
    // The script's jump is timed to the first barrier of the scene's first codes.
    EditStore([] { PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1); });
    std::filesystem::copy(dir / "data", dir / "start", std::filesystem::copy_options::recursive);
  }
  // The run starts at 4 s, jumps the first barrier and runs on until the row of
  // high barriers ends it at 27.5 s; the continue offer runs out 3 s later.
  static constexpr const char* kRun = "4 tap 240 400\n8.83 swipe up\n";
};

TEST_F(NewBestRun, ABeatenBestEndsOnTheHighScorePageAndATapLeadsOn) {
  const Json stay = Launch(kRun, 33);
  ASSERT_NEAR(When(stay, "over"), 27.5, 0.5);
  EXPECT_EQ(LastState(stay), "over") << "the pages after a run keep the state";
  EXPECT_GT(stay.Get("scorePlayer")->AsNumber(), 100);
  EXPECT_DOUBLE_EQ(stay.Get("totalScore")->AsNumber(), stay.Get("scorePlayer")->AsNumber()) << "the new best";
  EXPECT_EQ(stay.Get("page")->AsString(), "containHighScore");

  // The same run from the same saved progress (the first run moved the saved track
  // position and the best), and a tap on the page.
  std::filesystem::remove_all(dir / "data");
  std::filesystem::copy(dir / "start", dir / "data", std::filesystem::copy_options::recursive);
  const Json on = Launch(std::string(kRun) + "33.5 tap 240 400\n", 34.5);
  EXPECT_EQ(LastState(on), "over");
  EXPECT_DOUBLE_EQ(on.Get("totalScore")->AsNumber(), stay.Get("scorePlayer")->AsNumber())
      << "the same run, so again a new best and its page";
  EXPECT_EQ(on.Get("page")->AsString(), "containAchievement");
}

}  // namespace
}  // namespace zk::test

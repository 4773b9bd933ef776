// The real binary playing a scripted run over the shipped track.

#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

class ScriptedRun : public GameLaunchTest {
 protected:
  ScriptedRun() : GameLaunchTest("zorvik-scripted-", "--seed 1 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    // A first launch makes the store; the tutorial is then marked done, as after a first run.
    // The scripts play over the yard's first segments, so the opening is pinned to them.
    Launch("", 1);
    EditStore([] {
      SaveLoadData::SaveData("SaveGameGuide", "NO", true);
      PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1);
    });
  }
};

// The run starts with a tap at 4 s and is in play 1.83 s later, in the middle
// lane of the rail yard. The first obstacle of that lane is a low barrier 59
// units ahead: at the start speed of 17 units/s it reaches the runner 3.5 s into
// the run.
TEST_F(ScriptedRun, WithoutSwipesTheFirstBarrierEndsTheRun) {
  const Json r = Launch("4 tap 240 400\n", 12);
  const double play = When(r, "play");
  ASSERT_NEAR(play, 5.83, 0.05);
  EXPECT_NEAR(When(r, "over") - play, 3.5, 0.1);
}

// The script jumps that barrier (3.0 s into the run), goes left past the ramp and
// the wagon that follow in the middle lane (11.1 s), jumps the low barrier of the
// left lane (13.2 s), returns to the middle before the wagon of the left lane
// (15.6 s), and then runs on standing into the row of high barriers across all
// three lanes that comes 21.7 s into the run, the speed ramp having risen by 0.012
// every 3 s.
TEST_F(ScriptedRun, SwipesClearTheFirstObstaclesAndTheRowOfHighBarriersEndsTheRun) {
  const Json r = Launch(
      "4 tap 240 400\n"
      "8.81 swipe up\n"
      "16.93 swipe left\n"
      "19.05 swipe up\n"
      "21.45 swipe right\n",
      30);
  const double play = When(r, "play");
  ASSERT_NEAR(play, 5.83, 0.05);
  const double over = When(r, "over");
  ASSERT_GT(over, 0) << "the run ends";
  EXPECT_NEAR(over - play, 21.7, 0.15);
  EXPECT_GT(r.Get("scorePlayer")->AsNumber(), 300) << "the distance of 22 s of running";
}

}  // namespace
}  // namespace zk::test

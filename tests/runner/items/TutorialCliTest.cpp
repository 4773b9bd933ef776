// A new player's first launch of the real binary: the tutorial, played to its end.

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

class Tutorial : public GameLaunchTest {
 protected:
  Tutorial() : GameLaunchTest("zorvik-tutorial-", "--seed 1 ") {}
};

// The run is in play about 6 s after launch; every step of the tutorial follows
// the one before by two seconds, well after its lane change, jump or roll ends.
TEST_F(Tutorial, ANewPlayerPlaysItToTheEndAndTheNextRunHasObstacles) {
  const Json first = Launch(
      "4 tap 240 400\n"
      "8 swipe left\n"
      "10 swipe right\n"
      "12 swipe up\n"
      "14 swipe down\n"
      "16 doubletap\n"
      "18 click ButtonHeadStart\n",
      22);
  ASSERT_TRUE(first.Get("gameGuide")) << "no report";
  EXPECT_EQ(first.Get("gameGuide")->AsString(), "NO");
  EXPECT_EQ(first.Get("stepGuide")->AsNumber(), 6);
  EXPECT_EQ(first.Get("totalSkis")->AsNumber(), 4) << "a fresh install holds 5 boards";
  EXPECT_EQ(first.Get("totalHeadStart")->AsNumber(), 2) << "and 3 head starts";
  EXPECT_GT(first.Get("runner")->Get("y")->AsNumber(), 5) << "the head start rides the hoverbike";
  EXPECT_FALSE(Reached(first, "over"));

  // Standing still in the middle lane, the first obstacle of the scene's first codes
  // ends the run (a drawn opening may keep the middle lane clear for longer).
  EditStore([] { PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1); });
  const Json second = Launch("4 tap 240 400\n", 14);
  EXPECT_EQ(second.Get("gameGuide")->AsString(), "NO");
  EXPECT_TRUE(Reached(second, "over")) << "the second run meets obstacles";
}

TEST_F(Tutorial, StopsAtItsStepWhenASwipeIsMissing) {
  // Without the right swipe the tutorial waits at step 1; a board is not used.
  const Json r = Launch(
      "4 tap 240 400\n"
      "8 swipe left\n"
      "12 swipe up\n"
      "16 doubletap\n"
      "18 click ButtonHeadStart\n",
      22);
  EXPECT_EQ(r.Get("gameGuide")->AsString(), "YES");
  EXPECT_EQ(r.Get("stepGuide")->AsNumber(), 1);
  EXPECT_EQ(r.Get("totalSkis")->AsNumber(), 5);
  EXPECT_EQ(r.Get("totalHeadStart")->AsNumber(), 3);
  EXPECT_FALSE(Reached(r, "over")) << "no obstacle while the tutorial is pending";
}

}  // namespace
}  // namespace zk::test

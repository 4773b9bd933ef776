// The real binary on the shipped track: a swipe outwards from an edge lane takes the
// runner to the outer lane at x = -10 or +10, where it runs on on solid ground.

#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class OuterLane : public GameLaunchTest {
 protected:
  OuterLane() : GameLaunchTest("zorvik-outer-lane-", "--seed 1 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    // A first launch makes the store; the tutorial (which refuses edge moves) is then marked done.
    Launch("", 1);
    EditStore([] { SaveLoadData::SaveData("SaveGameGuide", "NO", true); });
  }
};

// The run is in play at 5.83 s. Two swipes a side, 0.6 s apart (a glide takes 0.28 s),
// reach the outer lane well before the first obstacle of the middle lane (3.5 s into
// the run). Fourteen seconds later the runner is still there, still in play, and has
// scored the distance: it neither fell through the ground nor crashed.
TEST_F(OuterLane, TheRunnerRunsOnInTheOuterLane) {
  for (const char* side : {"left", "right"}) {
    SCOPED_TRACE(side);
    const Json r = Launch(std::string("4 tap 240 400\n6 swipe ") + side + "\n6.6 swipe " + side + "\n", 20);
    ASSERT_NEAR(When(r, "play"), 5.83, 0.05);
    EXPECT_EQ(LastState(r), "play");
    const Json* runner = r.Get("runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_NEAR(runner->Get("x")->AsNumber(), side[0] == 'l' ? -10.0 : 10.0, 1e-3);
    EXPECT_NEAR(runner->Get("y")->AsNumber(), 0.0, 0.05) << "on the ground, not falling";
    EXPECT_GT(r.Get("scorePlayer")->AsNumber(), 200) << "14 s of running at 17 units/s and more";
  }
}

}  // namespace
}  // namespace zk::test

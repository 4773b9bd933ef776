// The planner against small situations: what it must do (or cannot do) about each
// kind of obstacle, a swipe already sent, the reaction time and the worth of coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autopilot/AutopilotPlanner.h"

namespace zk {
namespace {

// 17 units a second: the track's speed at a run's start.
constexpr float kSpeed = 17.f;

SeenObstacle Ob(ObstacleKind kind, int lane, float z, float length = 1, float approach = 0) {
  SeenObstacle o;
  o.kind = kind;
  o.lane = lane;
  o.nearZ = z;
  o.farZ = z + length;
  o.approach = approach;
  return o;
}

struct Case {
  std::string name;
  RunnerNow runner;
  std::vector<SeenObstacle> obstacles;
  std::vector<SeenGap> gaps;
  std::vector<SeenValue> values;
  std::vector<PendingAction> pending;
  bool survives;
  /// The first swipe must be one of these (empty: no swipe at all).
  std::vector<AutopilotAction> first;
};

RunnerNow InLane(int lane) {
  RunnerNow r;
  r.lane = lane;
  return r;
}

using A = AutopilotAction;
using K = ObstacleKind;

TEST(PlannerTest, AnswersEachKindOfObstacle) {
  const std::vector<Case> cases = {
      {"nothing ahead: no swipe", InLane(0), {}, {}, {}, {}, true, {}},
      {"a low barrier is jumped or passed beside",
       InLane(0),
       {Ob(K::low, 0, 20)},
       {},
       {},
       {},
       true,
       {A::jump, A::left, A::right}},
      {"a low barrier across every lane must be jumped",
       InLane(0),
       {Ob(K::low, -1, 20), Ob(K::low, 0, 20), Ob(K::low, 1, 20)},
       {},
       {},
       {},
       true,
       {A::jump}},
      {"a high barrier across every lane must be rolled under",
       InLane(0),
       {Ob(K::high, -1, 20), Ob(K::high, 0, 20), Ob(K::high, 1, 20)},
       {},
       {},
       {},
       true,
       {A::roll}},
      {"a train in the lane with the left lane blocked: right",
       InLane(0),
       {Ob(K::train, 0, 20, 40), Ob(K::block, -1, 20, 40)},
       {},
       {},
       {},
       true,
       {A::right}},
      {"a ramp in the lane leads onto the roof of the train beside blocked lanes: no swipe",
       InLane(-1),
       {Ob(K::ramp, -1, 15, 10), Ob(K::train, -1, 25, 40), Ob(K::block, 0, 10, 60), Ob(K::block, 1, 10, 60)},
       {},
       {},
       {},
       true,
       {}},
      {"a gap across every lane is jumped",
       InLane(0),
       {},
       {{-1, 20, 23}, {0, 20, 23}, {1, 20, 23}},
       {},
       {},
       true,
       {A::jump}},
      {"blocks across every lane close by: no way",
       InLane(0),
       {Ob(K::block, -1, 8, 5), Ob(K::block, 0, 8, 5), Ob(K::block, 1, 8, 5)},
       {},
       {},
       {},
       false,
       {}},
      {"a block closer than the reaction time: no way though a lane beside is free",
       InLane(0),
       {Ob(K::block, 0, 2.5f, 5)},
       {},
       {},
       {},
       false,
       {}},
      {"a swipe sent into a block is taken: no way",
       InLane(0),
       {Ob(K::block, -1, 0, 40)},
       {},
       {},
       {{A::left, 0.1f}},
       false,
       {}},
      {"coins in the next lane: it goes for them",
       InLane(0),
       {},
       {},
       {{1, 25, 1, 1}, {1, 28, 1, 1}, {1, 31, 1, 1}},
       {},
       true,
       {A::right}},
      {"a soft obstacle is passed beside rather than run through",
       InLane(0),
       {Ob(K::slow, 0, 20, 3)},
       {},
       {},
       {},
       true,
       {A::left, A::right, A::jump}},
  };
  AutopilotPlanner planner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan plan = planner.Best(c.runner, kSpeed, c.obstacles, c.gaps, c.values, c.pending);
    EXPECT_EQ(plan.survives, c.survives);
    if (!c.survives) {
      EXPECT_LT(plan.lastsSeconds, planner.Settings().horizon);
      continue;
    }
    if (c.first.empty()) {
      EXPECT_EQ(plan.first, A::none) << ToString(plan.first);
    } else {
      EXPECT_NE(std::find(c.first.begin(), c.first.end(), plan.first), c.first.end()) << ToString(plan.first);
      EXPECT_GE(plan.firstAt, planner.FirstActionAt() - 1e-4f);
    }
  }
}

// A moving train closes in at its own speed too: seen standing, the runner would stay.
TEST(PlannerTest, MovingTrainMeetsTheRunnerSooner) {
  AutopilotPlanner planner;
  const std::vector<SeenObstacle> standing = {Ob(K::moving, 0, 55, 20, 0)};
  const std::vector<SeenObstacle> moving = {Ob(K::moving, 0, 55, 20, 15)};
  EXPECT_EQ(planner.Best(InLane(0), kSpeed, standing, {}, {}, {}).first, A::none);
  const Plan plan = planner.Best(InLane(0), kSpeed, moving, {}, {}, {});
  EXPECT_TRUE(plan.survives);
  EXPECT_TRUE(plan.first == A::left || plan.first == A::right) << ToString(plan.first);
}

// A ramp's raised side stops a runner gliding into it below the roofs, in a jump too:
// the way onto the roof is a glide into its lane before the ramp rises.
TEST(PlannerTest, RampIsEnteredOnlyFromTheFront) {
  AutopilotPlanner planner;
  struct RampCase {
    const char* name;
    float rampNear;
    bool survives;
  };
  for (const RampCase& c : {RampCase{"ramp ahead", 9, true}, RampCase{"ramp alongside", -3, false}}) {
    SCOPED_TRACE(c.name);
    const std::vector<SeenObstacle> track = {Ob(K::ramp, -1, c.rampNear, 10),
                                             Ob(K::train, -1, c.rampNear + 10, 40), Ob(K::block, 0, 16, 40),
                                             Ob(K::block, 1, 16, 40)};
    const Plan plan = planner.Best(InLane(0), kSpeed, track, {}, {}, {});
    EXPECT_EQ(plan.survives, c.survives);
    if (c.survives) EXPECT_EQ(plan.first, A::left) << ToString(plan.first);
  }
}

// A sent swipe is counted on: the jump already on its way clears the barrier, so no
// second swipe is asked for.
TEST(PlannerTest, SentJumpIsCountedOn) {
  AutopilotPlanner planner;
  const std::vector<SeenObstacle> track = {Ob(K::low, -1, 12, 1), Ob(K::low, 0, 12, 1), Ob(K::low, 1, 12, 1)};
  const Plan plan = planner.Best(InLane(0), kSpeed, track, {}, {}, {{A::jump, 0.3f}});
  EXPECT_TRUE(plan.survives);
  EXPECT_EQ(plan.first, A::none) << ToString(plan.first);
}

}  // namespace
}  // namespace zk

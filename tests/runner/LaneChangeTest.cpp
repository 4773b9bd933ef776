// Lane glides, the queue of refused inputs, the edge lanes and the world bounds.

#include "RunnerFixture.h"

namespace zk::test {
namespace {

TEST_F(RunnerTest, GlideTakesTheTunedTimeAndEndsExactlyInTheLane) {
  SpawnRunning();
  hero->MoveRight(true);
  EXPECT_FALSE(hero->doneMoveLeftRight);
  const float t = Until([&] { return hero->doneMoveLeftRight; });
  // 5 units at numSpeedAct x speedMoveLeftRight; inside the track's 0.3 s lane reach.
  EXPECT_NEAR(t, hero->moveLeftRight / (hero->numSpeedAct * hero->speedMoveLeftRight), 2 * kFrame);
  EXPECT_LE(t, 0.3f);
  // The lane position is compared exactly, not within a tolerance: the last step has to land on
  // 5.0, or small errors would add up from glide to glide.
  EXPECT_EQ(Pos().x, 5.0f);
  EXPECT_EQ(hero->numberLaneOld, 1);
  // The remembered point must move along with the lane once the glide is over.
  EXPECT_EQ(hero->oldPointBefore.x, 5.0f);
}

TEST_F(RunnerTest, ASwipeDuringAGlideIsReplayedWhenItEndsAndTheLatestWins) {
  struct Case {
    const char* name;
    std::vector<int> swipes;  // 1 left, 2 right, made during a glide from lane 0 to lane 1
    int finalLane;
  } cases[] = {
      {"left", {1}, 0},
      {"right then left", {2, 1}, 0},
      // The right move replaces the left one and is not replayed in the right lane.
      {"left then right", {1, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnRunning();
    hero->MoveRight(true);
    Frames(3);
    for (int move : c.swipes) move == 1 ? hero->MoveLeft(true) : hero->MoveRight(true);
    EXPECT_EQ(hero->numberLaneNew, 1) << "the glide under way is not changed";
    // Only the last swipe is left, because the queue is a single value that each refusal
    // overwrites.
    EXPECT_EQ(hero->addMoreMove, c.swipes.back());
    // One second has room for the rest of this glide and a complete replayed one, each at most 0.3
    // s.
    Seconds(1.0f);
    EXPECT_EQ(hero->numberLaneOld, c.finalLane);
    EXPECT_NEAR(Pos().x, 5.0f * static_cast<float>(c.finalLane), 1e-4f);
    engine.Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(RunnerTest, AMoveWithoutQueueingIsDroppedWhileBusy) {
  SpawnRunning();
  hero->MoveRight(true);
  Frames(2);
  // The argument decides what happens to a refused move: true stores it in addMoreMove, false
  // drops it.
  hero->MoveLeft(false);
  EXPECT_EQ(hero->addMoreMove, 0);
  // The wait runs past the end of the glide, where a stored move would have been replayed and
  // changed the lane.
  Seconds(0.6f);
  EXPECT_EQ(hero->numberLaneOld, 1);
}

TEST_F(RunnerTest, MovesOutsidePlayDoNothing) {
  SpawnRunning();
  for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::over, StatusGame::flyScene}) {
    Modules::statusGame = s;
    hero->MoveLeft(true);
    hero->MoveUp(true);
    EXPECT_TRUE(hero->doneMoveLeftRight) << ToString(s);
    EXPECT_TRUE(hero->doneJumpHero) << ToString(s);
    // Outside play a swipe is not even queued although queueing is requested; otherwise it would
    // fire as soon as the run began.
    EXPECT_EQ(hero->addMoreMove, 0) << ToString(s);
  }
}

TEST_F(RunnerTest, QueuedLeftIsNotReplayedInTheLeftLane) {
  SpawnRunning();
  hero->MoveLeft(true);
  Frames(2);
  hero->MoveLeft(true);
  // The swipe is stored as usual while the glide is on. Whether it may run is decided only at the
  // end of the glide, in lane -1.
  EXPECT_EQ(hero->addMoreMove, 1);
  Until([&] { return hero->doneMoveLeftRight; });
  Frames(2);
  EXPECT_EQ(hero->numberLaneOld, -1);
  EXPECT_TRUE(hero->doneMoveLeftRight) << "the queued left move stays queued, not replayed";
}

TEST_F(RunnerTest, ADirectSwipeFromTheEdgeLaneGoesOutAndTheNextEndsTheRun) {
  SpawnRunning();
  hero->MoveLeft(true);
  Until([&] { return hero->doneMoveLeftRight; });
  // Unlike a queued swipe, one made directly in the edge lane is carried out and leads to lane -2,
  // at x = -10.
  hero->MoveLeft(true);
  EXPECT_EQ(hero->numberLaneNew, -2);
  Until([&] { return hero->doneMoveLeftRight; });
  Frames(3);
  EXPECT_EQ(Pos().x, -10.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "x = -10 is still inside the world";
  hero->MoveLeft(true);
  Until([&] { return Modules::statusGame != StatusGame::play; }, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_LT(Pos().x, -10.0f);
  // The upper and lower limits together show that the run stops just outside the bound instead of
  // after a whole further glide to -15.
  EXPECT_GT(Pos().x, -10.5f) << "the run ends in the first frame past the bound";
}

TEST_F(RunnerTest, EdgeSwipesAreRefusedInTheTutorialAndDuringFlights) {
  struct Case {
    const char* name;
    bool tutorial, bonus, jumper;
  } cases[] = {{"tutorial", true, false, false},
               {"bonus road", false, true, false},
               {"trampoline", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnRunning();
    hero->MoveRight(true);
    Until([&] { return hero->doneMoveLeftRight; });
    Modules::gameGuide = c.tutorial ? "YES" : "NO";
    Modules::stepGuide = 7;
    Modules::useBonus = c.bonus;
    Modules::useJumper = c.jumper;
    hero->MoveRight(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->numberLaneNew, 1);
    // A refusal at the edge differs from one during a glide: the runner is idle, so no later
    // moment would come at which to replay the move.
    EXPECT_EQ(hero->addMoreMove, 0) << "an edge refusal is not queued";
    // These flags are shared by all rows, and one left on would refuse the next row's swipes for
    // the wrong reason.
    Modules::gameGuide = "NO";
    Modules::useBonus = Modules::useJumper = false;
    engine.Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(RunnerTest, TutorialStepsAdvanceOnlyOnTheirOwnSwipe) {
  GameObject* panel = engine.CreateObject("panelGameGuide");
  engine.CreateObject("TextGuide", &panel->transform);
  // The arrow is kept because its rotation is the visible sign that a tutorial step has changed.
  GameObject* arrow = engine.CreateObject("ArrowGuide", &panel->transform);
  Modules::panelGameGuide = panel;
  SpawnRunning();
  Modules::gameGuide = "YES";
  Modules::stepGuide = 0;
  hero->MoveRight(true);  // not the left swipe the first step asks for
  // The wrong swipe still moves the runner, so its glide has to end first or the left swipe after
  // it would be refused.
  Until([&] { return hero->doneMoveLeftRight; });
  EXPECT_EQ(Modules::stepGuide, 0);
  hero->MoveLeft(true);
  // The step advances with the swipe itself, not at the end of the glide, so it is checked
  // straight away.
  EXPECT_EQ(Modules::stepGuide, 1);
  EXPECT_NEAR(arrow->transform.LocalEulerAngles().z, 180.f, 0.01f);
  Until([&] { return hero->doneMoveLeftRight; });
  hero->MoveRight(true);
  EXPECT_EQ(Modules::stepGuide, 2);
  EXPECT_NEAR(arrow->transform.LocalEulerAngles().z, 270.f, 0.01f);
}

TEST_F(RunnerTest, WorldBoundsAreInclusive) {
  struct Case {
    Vector3 at;
    // The bound has a small tolerance: 10.00001 still counts as inside although a float can tell
    // it from 10, while 10.001 ends the run.
    bool ends;
  } cases[] = {{{10.0f, 0, 0}, false},  {{10.00001f, 0, 0}, false}, {{10.001f, 0, 0}, true},
               {{-10.0f, 0, 0}, false}, {{-10.001f, 0, 0}, true},   {{0, -50.0f, 0}, false},
               {{0, -50.01f, 0}, true}};
  SpawnRunning();
  for (const Case& c : cases) {
    // A row that ended the run leaves the status at over, so each row starts by setting it back to
    // play.
    Modules::statusGame = StatusGame::play;
    hero->transform().SetPosition(c.at);
    hero->Body()->SetIsKinematic(true);  // hold it where it was put for this one frame
    Frames(1);
    EXPECT_EQ(Modules::statusGame == StatusGame::over, c.ends) << c.at.x << " " << c.at.y;
  }
}

}  // namespace
}  // namespace zk::test

// Jumps, rolls, hovering at the apex, falls off ledges and the ground probes.

#include "RunnerFixture.h"

namespace zk::test {
namespace {

// The queue holds one move. The glide to lane 1 is accepted in the air, the left swipe is refused
// and stored, and the upward swipe then overwrites it with 3, so the landing replays only the
// jump.
TEST_F(RunnerTest, AJumpSwipedInTheAirIsPerformedOnLandingAndReplacesAQueuedSwipe) {
  SpawnRunning();
  hero->MoveUp(true);
  Frames(5);
  hero->MoveRight(true);  // a glide in the air, without a side-step clip
  EXPECT_FALSE(hero->doneMoveLeftRight);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);
  hero->MoveLeft(true);  // refused: the glide runs
  hero->MoveUp(true);    // refused: in the air; replaces the left move
  EXPECT_EQ(hero->addMoreMove, 3);
  // checkFalling is still false while the runner rises. Without this first wait, the next one
  // would be satisfied at once and report no time passed.
  Until([&] { return hero->checkFalling; });
  EXPECT_GT(Until([&] { return !hero->checkFalling; }), 0) << "lands";
  // The landing starts the run clip and replays the jump at once.
  EXPECT_TRUE(hero->mesStartJump);
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
  EXPECT_EQ(hero->numberLaneOld, 1) << "the replaced left move never happens";
  // A second landing, after the replayed jump, gives a left move that had survived in the queue
  // the chance to show itself.
  Until([&] { return OnGround(); });
  EXPECT_EQ(hero->numberLaneOld, 1);
}

TEST_F(RunnerTest, NormalJumpTimingMatchesTheTrackReach) {
  SpawnRunning();
  hero->MoveUp(true);
  // Until returns the seconds that passed, so this one figure covers rise, apex hover and fall
  // together; changing any of them moves it.
  const float air = Until([&] { return OnGround(); });
  // The track's content check assumes 0.95 s in the air.
  EXPECT_NEAR(air, 0.95f, 0.05f);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(Playing(), "RunNormal");
}

TEST_F(RunnerTest, AJumpDuringARollEndsTheRoll) {
  SpawnRunning();
  const float standing = ColliderScaleY();
  hero->MoveDown(true);
  EXPECT_TRUE(hero->isDown);
  // Height and centre height are both halved, which shrinks the collider towards the runner's
  // origin and not about its own middle. A span from 0 to 2 would become 0 to 1, not 0.5 to 1.5,
  // so the lower edge stays on the ground.
  EXPECT_FLOAT_EQ(ColliderScaleY(), standing * 0.5f);
  EXPECT_NEAR(hero->myCollider->transform.LocalPosition().y, hero->originPointY * 0.5f, 1e-5f);
  Frames(5);
  hero->MoveUp(true);
  EXPECT_FALSE(hero->isDown);
  // The jump has to restore the full collider at once, without waiting for the roll clip to end.
  EXPECT_FLOAT_EQ(ColliderScaleY(), standing);
  EXPECT_TRUE(hero->mesStartJump);
}

TEST_F(RunnerTest, ARollEndsWithItsClip) {
  SpawnRunning();
  hero->MoveDown(true);
  // At a numSpeedAni of 1.333 the 0.8 s clip lasts 0.6 s. The roll's length follows from the clip,
  // so a new clip or speed also changes how long the collider stays low.
  const float roll = Until([&] { return !hero->isDown; });
  // A 0.8 s clip at numSpeedAni: the track's 0.6 s roll reach.
  EXPECT_NEAR(roll, 0.8f / hero->numSpeedAni, 2 * kFrame);
  EXPECT_FLOAT_EQ(ColliderScaleY(), hero->originScaleY);
  Frames(1);
  EXPECT_EQ(Playing(), "RunNormal");
}

TEST_F(RunnerTest, ARollInTheAirStopsTheAscentAndSlamsDown) {
  SpawnRunning();
  hero->MoveUp(true);
  // The roll has to come during the ascent, so that mesStartJump turning false shows the jump
  // being broken off.
  Until([&] { return Pos().y > 3.0f; });
  const float fromHeight = Pos().y;
  hero->MoveDown(true);
  EXPECT_FALSE(hero->mesStartJump);
  EXPECT_TRUE(hero->isDown);
  Frames(2);
  // 20 x speedGame x numSpeedAct downwards, plus gravity.
  EXPECT_LT(hero->Body()->Velocity().y, -20.0f * Modules::speedGame * hero->numSpeedAct);
  const float down = Until([&] { return Pos().y < 0.05f; });
  EXPECT_GT(down, 0);
  // From a height of 3 units the limit is 3 / 25 = 0.12 s, shorter than even the normal apex hover
  // of 0.2 s.
  EXPECT_LT(down, fromHeight / 25.0f) << "far quicker than the hover and the fall";
}

TEST_F(RunnerTest, SuperSneakersJumpHighUnlessSomethingIsOverhead) {
  struct Case {
    const char* name;
    float ceiling;  // height of the underside of a slab overhead; 0 for none
    bool high;
  } cases[] = {
      {"open sky", 0, true},
      {"ceiling above apex + 3.6", 7.5f + 3.6f + 0.3f, true},
      {"ceiling below apex + 3.6", 7.5f + 3.6f - 0.3f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slab is 1 unit thick and placed by its centre, so adding 0.5 puts its underside at the
    // height in the table.
    GameObject* slab =
        c.ceiling > 0 ? Box("Ceiling", {0, c.ceiling + 0.5f, 0}, {20, 1, 20}, "Default") : nullptr;
    SpawnRunning();
    Modules::usePower = true;
    // A value other than zero is planted so that the reset by MoveUp can be seen.
    hero->countTimeFallPower = 1;
    hero->MoveUp(true);
    // The target height is fixed at the moment of the swipe, so it is checked without waiting for
    // the apex.
    EXPECT_FLOAT_EQ(hero->maxHeightJump, Pos().y + (c.high ? hero->jumpPowerHeight : hero->jumpNormalHeight));
    EXPECT_EQ(hero->countTimeFallPower, 0) << "the sneaker hover applies under a ceiling as well";
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpPower);
    EXPECT_EQ(hero->aniHero->GetState(Playing())->wrapMode, WrapMode::Loop);
    Modules::usePower = false;
    engine.Destroy(&hero->gameObject());
    if (slab) engine.Destroy(slab);
    Frames(1);
  }
}

TEST_F(RunnerTest, TheApexHoverDependsOnThePowerUp) {
  struct Case {
    const char* name;
    bool sneakers, trampoline;
    float hover;
  } cases[] = {{"normal", false, false, 0.2f},
               {"super sneakers", true, false, 0.5f},
               {"trampoline", false, true, 2.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnRunning();
    Modules::usePower = c.sneakers;
    Modules::useJumper = c.trampoline;
    if (c.trampoline)
      hero->JumpHero();  // the pickup launches it
    else
      hero->MoveUp(true);
    // Hover is timed from reaching maxHeightJump to the start of the fall, which leaves the length
    // of the ascent out of the figure.
    Until([&] { return Pos().y >= hero->maxHeightJump; });
    const float hover = Until([&] { return hero->checkFalling; });
    EXPECT_NEAR(hover, c.hover, 2 * kFrame);
    EXPECT_FALSE(Modules::useJumper) << "the trampoline ends when the fall starts";
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    Modules::usePower = false;
    engine.Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(RunnerTest, LeavingARoofStartsAFallButLeavingALowStepDoesNot) {
  struct Case {
    float height;
    bool falls;
  } cases[] = {{5.5f, true}, {1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // A platform under the runner sliding away towards -z; its end passes after 0.5 s.
    GameObject* platform =
        Obstacle(0, -10, {4.2f, c.height, 18.5f}, TypeBarrier::normal, TypeFalling::front, 17);
    // Spawning 0.05 above the top lets the runner settle on the platform instead of starting
    // inside it.
    SpawnRunning(c.height + 0.05f);
    ASSERT_NEAR(Pos().y, c.height, 0.1f) << "stands on the platform";
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    bool fell = false;
    Until([&] {
      // checkFalling is sampled every frame and latched, since it is false again by the time the
      // runner has landed.
      fell |= hero->checkFalling;
      return Pos().y < 0.2f;
    });
    EXPECT_EQ(fell, c.falls);
    if (c.falls) {
      EXPECT_EQ(hero->statusHero, StatusHero::fall);
    }
    Until([&] { return OnGround() && hero->statusHero == StatusHero::run; }, 2);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    engine.Destroy(&hero->gameObject());
    engine.Destroy(platform);
    Frames(1);
  }
}

TEST_F(RunnerTest, LeavingARoofDuringAGlideFallsWhenTheGlideEnds) {
  // The roof reaches only 2.1 units to the side, so the runner is past its edge well before the
  // 5-unit glide is over.
  Obstacle(0, -20, {4.2f, 5.5f, 40}, TypeBarrier::normal);
  SpawnRunning(5.55f);
  ASSERT_NEAR(Pos().y, 5.5f, 0.1f);
  hero->MoveRight(true);
  bool fellWhileGliding = false;
  Until([&] {
    // Both flags in the same frame would mean a fall had cut into the glide, so the pair is
    // latched across all frames.
    fellWhileGliding |= hero->checkFalling && !hero->doneMoveLeftRight;
    return hero->doneMoveLeftRight;
  });
  EXPECT_FALSE(fellWhileGliding);
  EXPECT_TRUE(hero->checkFalling) << "the glide's end check starts the fall";
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
}

TEST_F(RunnerTest, GroundNearLooksThroughAtMostFiveStackedObstacles) {
  struct Case {
    int stacked;
    bool topNeverDestroy;
    float ground;
  } cases[] = {{0, false, 2.0f}, {5, false, 2.0f}, {6, false, 0.0f}, {3, true, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stacked);
    std::vector<GameObject*> made;
    made.push_back(Box("Raised", {0, 1.0f, 0}, {4, 2, 4}, "KVL-Terrain"));
    for (int i = 0; i < c.stacked; ++i) {
      GameObject* o = Obstacle(0, -1, {3, 1, 2}, TypeBarrier::normal, TypeFalling::front, 0, 2.0f + i);
      o->GetComponent<BarrierInformation>()->neverDestroy = c.topNeverDestroy && i == c.stacked - 1;
      made.push_back(o);
    }
    // The runner elsewhere and high up: the probe runs down the middle lane at its height.
    Spawn(20);
    // The runner stands in lane 1 while the stack is in lane 0, so a probe made under the runner
    // would miss the stack. A height of 20 clears the tallest stack, which ends at 8.
    hero->transform().SetPosition({5, 20, 0});
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), c.ground);
    engine.Destroy(&hero->gameObject());
    for (GameObject* o : made) engine.Destroy(o);
    Frames(1);
  }
}

}  // namespace
}  // namespace zk::test

// Contact classification, stumbles and the chaser distance, push-backs and deaths.

#include <cmath>

#include "RunnerFixture.h"
#include "platform/physics/Collision.h"

namespace zk::test {
namespace {

class Contacts : public RunnerTest {
 protected:
  /// Delivers a contact with obstacle at one point given in the body collider's
  /// own space (-0.5 to 0.5 on each axis), as the physics world does.
  TypeCollider Touch(GameObject* obstacle, Vector3 local) {
    Collision c;
    c.gameObject = obstacle;
    c.collider = obstacle->GetComponent<Collider>();
    c.contacts.push_back({hero->myCollider->transform.TransformPoint(local), {}, 0, nullptr, c.collider});
    static_cast<Behaviour&>(*hero).OnCollisionEnter(c);
    return hero->typeCollider;
  }
  TypeCollider TouchWithoutPoints(GameObject* obstacle) {
    Collision c;
    c.gameObject = obstacle;
    c.collider = obstacle->GetComponent<Collider>();
    static_cast<Behaviour&>(*hero).OnCollisionEnter(c);
    return hero->typeCollider;
  }
};

TEST_F(Contacts, ClassificationByPointAndObstacle) {
  struct Case {
    const char* name;
    Vector3 at;    // obstacle centre
    float height;  // obstacle height (its y scale)
    bool info;     // carries an obstacle description
    TypeBarrier type;
    bool wallLeft, wallRight;
    Vector3 point;  // in the body collider's space
    bool rolling;
    TypeCollider expected;
  } cases[] = {
      {"ground under the feet",
       {0, -0.5f, 0},
       1,
       false,
       TypeBarrier::normal,
       false,
       false,
       {0, -0.5f, 0},
       false,
       TypeCollider::bottom},
      {"onto a low step",
       {0, 0.5f, 2},
       1,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0, -0.45f, 0.3f},
       false,
       TypeCollider::bottom},
      {"feet deep below a train's top",
       {0, 2.75f, 3},
       5.5f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0, -0.45f, 0.5f},
       false,
       TypeCollider::front},
      {"the same on a neverFall obstacle",
       {0, 2.75f, 3},
       5.5f,
       true,
       TypeBarrier::neverFall,
       false,
       false,
       {0, -0.45f, 0.5f},
       false,
       TypeCollider::bottom},
      {"side, obstacle in the next lane",
       {5, 2.75f, 0},
       5.5f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0.5f, 0, 0},
       false,
       TypeCollider::right},
      {"side, obstacle in the other next lane",
       {-5, 2.75f, 0},
       5.5f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {-0.5f, 0, 0},
       false,
       TypeCollider::left},
      {"side, obstacle within 1.5 of the lane left",
       {1.4f, 2.75f, 0},
       5.5f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0.5f, 0, 0},
       false,
       TypeCollider::front},
      {"side, obstacle just outside 1.5",
       {1.6f, 2.75f, 0},
       5.5f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0.5f, 0, 0},
       false,
       TypeCollider::right},
      {"centred, ahead",
       {0, 0.8f, 2},
       1.6f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0.04f, 0.1f, 0.5f},
       false,
       TypeCollider::front},
      {"centred, behind",
       {0, 0.8f, -2},
       1.6f,
       true,
       TypeBarrier::normal,
       false,
       false,
       {0, 0.1f, -0.5f},
       false,
       TypeCollider::bottom},
      {"centred, neverFall in the lane",
       {0, 0.8f, 2},
       1.6f,
       true,
       TypeBarrier::neverFall,
       false,
       false,
       {0, 0.1f, 0.5f},
       false,
       TypeCollider::bottom},
      {"slowSpeed anywhere",
       {0, 0.3f, 2},
       0.6f,
       true,
       TypeBarrier::slowSpeed,
       true,
       false,
       {0, -0.45f, 0.5f},
       false,
       TypeCollider::slower},
      {"alwaysFall from above",
       {0, 0.5f, 2},
       1,
       true,
       TypeBarrier::alwaysFall,
       false,
       false,
       {0, -0.45f, 0.3f},
       false,
       TypeCollider::front},
      {"alwaysFall with a wall on the left",
       {0, 0.5f, 2},
       1,
       true,
       TypeBarrier::alwaysFall,
       true,
       false,
       {0.5f, 0, 0},
       false,
       TypeCollider::left},
      {"a right wall turns a frontal hit",
       {0, 0.8f, 2},
       1.6f,
       true,
       TypeBarrier::normal,
       false,
       true,
       {0, 0.1f, 0.5f},
       false,
       TypeCollider::right},
      {"a wall leaves a side hit alone",
       {5, 2.75f, 0},
       5.5f,
       true,
       TypeBarrier::normal,
       true,
       false,
       {0.5f, 0, 0},
       false,
       TypeCollider::right},
      {"low on the body while rolling",
       {0, -0.5f, 0.5f},
       1,
       false,
       TypeBarrier::normal,
       false,
       false,
       {0, -0.2f, 0},
       true,
       TypeCollider::bottom},
      {"the same point standing",
       {0, -0.5f, 0.5f},
       1,
       false,
       TypeBarrier::normal,
       false,
       false,
       {0, -0.2f, 0},
       false,
       TypeCollider::front},
  };
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = Box("Touched", c.at, {4.2f, c.height, 1}, c.info ? "KVL-Barrier" : "KVL-Terrain");
    if (c.info) {
      auto* b = o->AddComponent<BarrierInformation>();
      b->typeBarrier = c.type;
      b->isWallLeft = c.wallLeft;
      b->isWallRight = c.wallRight;
    }
    // A flight ignores the contact's consequences, so only the class is looked at.
    Modules::useJumper = true;
    if (c.rolling) {
      hero->isDown = true;
      hero->myCollider->transform.SetLocalScale({1.1f, hero->originScaleY * 0.5f, 1.1f});
      hero->myCollider->transform.SetLocalPosition({0, hero->originPointY * 0.5f, 0});
    }
    EXPECT_EQ(Touch(o, c.point), c.expected) << ToString(hero->typeCollider);
    hero->ResetDown(false, false);
    Modules::useJumper = false;
    engine.Destroy(o);
  }
}

TEST_F(Contacts, AnObstacleOfSizedCollidersOnAGroundLevelObjectReadsItsTopFromTheColliders) {
  // The track's obstacles are objects at ground level carrying colliders with a centre and a size.
  SpawnRunning();
  GameObject* train = engine.CreateObject("Train");
  train->transform.SetPosition({0, 0, 12});
  train->layer = LayerMask::NameToLayer("KVL-Barrier");
  auto* solid = train->AddComponent<BoxCollider>();
  solid->SetCenter({0, 2.75f, 0});
  solid->SetSize({4.2f, 5.5f, 20});
  train->AddComponent<BarrierInformation>();
  Modules::useJumper = true;  // only the class
  EXPECT_EQ(Touch(train, {0, -0.45f, 0.5f}), TypeCollider::front) << "feet 5 below the roof";
  hero->transform().SetPosition({0, 5.3f, 0});
  EXPECT_EQ(Touch(train, {0, -0.45f, 0.5f}), TypeCollider::bottom) << "feet at the roof";
  Modules::useJumper = false;
}

TEST_F(Contacts, WhatEachClassDoes) {
  SpawnRunning();
  GameObject* ahead = Obstacle(0, 1, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::back);
  GameObject* bare = Box("NoDescription", {0, 0.8f, 2}, {4, 1.6f, 1}, "Default");

  EXPECT_EQ(TouchWithoutPoints(bare), TypeCollider::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "a frontal touch of an undescribed object does nothing";

  EXPECT_EQ(Touch(ahead, {0, 0, 0.5f}), TypeCollider::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallA);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBack) << "the obstacle's kind of death";
}

TEST_F(Contacts, DeathKindsSetTheirStateClipAndDelay) {
  struct Case {
    TypeFalling kind;
    StatusHero state;
    TypeAniRun clip;
    float delay;
  } cases[] = {{TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1.0f},
               {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1.0f},
               {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f},
               {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3.0f}};
  GameObject* box = engine.CreateObject("mesSaveMeBox");
  box->SetActive(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    box->SetActive(false);
    Modules::mesSaveMeBox = box;
    SpawnRunning();
    hero->ColliderWithBarrier(c.kind);
    EXPECT_EQ(hero->statusHero, c.state);
    EXPECT_EQ(hero->mesAniRunNow, c.clip);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    Seconds(c.delay - 0.1f);
    EXPECT_FALSE(box->ActiveSelf()) << "the continue offer waits for the death clip";
    Seconds(0.15f);
    EXPECT_TRUE(box->ActiveSelf());
    engine.Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(Contacts, TheContinueOfferStaysClosedInAnOnlineRaceOrAfterAStop) {
  GameObject* box = engine.CreateObject("mesSaveMeBox");
  box->SetActive(false);
  Modules::mesSaveMeBox = box;
  SpawnRunning();
  Modules::startViewOnline = true;
  hero->ColliderWithBarrier(TypeFalling::front);
  Seconds(1.5f);
  EXPECT_FALSE(box->ActiveSelf());
  Modules::startViewOnline = false;
  Modules::statusGame = StatusGame::stop;
  hero->ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::stop) << "a death while stopped is ignored";
}

TEST_F(Contacts, TwoStumblesWithinTheChaserTimeCatchTheRunner) {
  struct Case {
    int startDistance;
    float gap;  // seconds between the two stumbles
    bool caught;
  } cases[] = {{2, 4.8f, true}, {2, 5.2f, false}, {1, 0, true}};
  GameObject* box = engine.CreateObject("mesSaveMeBox");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    box->SetActive(false);
    Modules::mesSaveMeBox = box;
    SpawnRunning();
    hero->CancelInvoke("UpdateFarEnemy");  // the run's own first timer is not under test
    Modules::distanceEnemy = c.startDistance;
    if (c.startDistance == 2) {
      hero->ColliderObjectSlowSpeed();
      EXPECT_EQ(Modules::distanceEnemy, 1) << "the chaser comes close";
      EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider) << "the track stands still";
      Modules::speedAddMoreUse = 1;
      Seconds(c.gap);
    }
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::statusGame == StatusGame::over, c.caught);
    if (c.caught) {
      EXPECT_EQ(hero->statusHero, StatusHero::fallC);
      EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
      EXPECT_EQ(Modules::distanceEnemy, 0);
      Seconds(2.9f);
      EXPECT_FALSE(box->ActiveSelf());
      Seconds(0.2f);
      EXPECT_TRUE(box->ActiveSelf()) << "the continue offer comes 3 s after a catch";
    } else {
      EXPECT_EQ(Modules::distanceEnemy, 1);
      Seconds(5.1f);
      EXPECT_EQ(Modules::distanceEnemy, 2) << "and falls back once more";
    }
    engine.Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(Contacts, DuringTheTutorialStumblesChangeNothingButCrashesStillKill) {
  SpawnRunning();
  Modules::gameGuide = "YES";
  Modules::distanceEnemy = 2;
  GameObject* side = Obstacle(1, -5, {4.2f, 5.5f, 20});
  EXPECT_EQ(Touch(side, {0.5f, 0, 0}), TypeCollider::right);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  Until([&] { return hero->doneBackHero; }, 1);
  GameObject* ahead = Obstacle(0, 1, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::front);
  EXPECT_EQ(Touch(ahead, {0, 0, 0.5f}), TypeCollider::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(Contacts, ASideHitDuringAPushBackIsAFallIntoTheScreen) {
  SpawnRunning();
  GameObject* right = Obstacle(1, -5, {4.2f, 5.5f, 20});
  EXPECT_EQ(Touch(right, {0.5f, 0, 0}), TypeCollider::right);
  EXPECT_FALSE(hero->doneBackHero);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  GameObject* left = Obstacle(-1, -5, {4.2f, 5.5f, 20});
  EXPECT_EQ(Touch(left, {-0.5f, 0, 0}), TypeCollider::left);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallB);
}

// ---------------------------------------------------------------- with the physics world

TEST_F(RunnerTest, RunningIntoALowBarrierIsAFrontalCrash) {
  SpawnRunning();
  Obstacle(0, 12, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::front, 17);
  Until([&] { return Modules::statusGame != StatusGame::play; }, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->typeCollider, TypeCollider::front);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
}

TEST_F(RunnerTest, JumpingClearsALowBarrierAndRollingPassesUnderAHighOne) {
  struct Case {
    const char* name;
    Vector3 size;
    float bottom;
    int move;  // 0 none, 3 jump, 4 roll
    bool survives;
  } cases[] = {
      {"low barrier, jump", {4.2f, 1.6f, 1}, 0, 3, true},
      {"high barrier, roll", {4.2f, 4.3f, 1}, 2.2f, 4, true},
      {"high barrier, standing", {4.2f, 4.3f, 1}, 2.2f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnRunning();
    // Reaches the runner 0.5 s from now at 17 units/s.
    GameObject* o = Obstacle(0, 8.5f, c.size, TypeBarrier::normal, TypeFalling::front, 17, c.bottom);
    Seconds(0.3f);
    if (c.move == 3) hero->MoveUp(true);
    if (c.move == 4) hero->MoveDown(true);
    Seconds(1.0f);
    EXPECT_EQ(Modules::statusGame == StatusGame::play, c.survives);
    engine.Destroy(&hero->gameObject());
    engine.Destroy(o);
    Frames(1);
  }
}

TEST_F(RunnerTest, GlidingIntoATrainsSideStumblesAndPushesBackToTheLaneLeft) {
  SpawnRunning();
  Obstacle(1, -5, {4.2f, 5.5f, 30});
  hero->MoveRight(true);
  Until([&] { return !hero->doneBackHero; }, 1);
  EXPECT_EQ(hero->typeCollider, TypeCollider::right);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);
  const float back = Until([&] { return hero->doneBackHero; }, 1);
  EXPECT_GT(back, 0);
  EXPECT_LT(back, 0.35f);
  EXPECT_EQ(Pos().x, 0.0f);
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_EQ(Modules::speedAddMoreUse, 1.0f) << "the track moves again";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_TRUE(hero->mesAniRunNow == TypeAniRun::seeSideLeft ||
              hero->mesAniRunNow == TypeAniRun::seeSideRight);
}

TEST_F(RunnerTest, ARampSlidingUnderTheRunnerLiftsItOntoTheWagonBehind) {
  SpawnRunning();
  // A 10-long ramp up to 5.5 and a wagon right behind it, both taken from the front without harm.
  const float pitch = -std::atan2(5.5f, 10.0f) * Mathf::Rad2Deg;
  GameObject* ramp =
      Box("Ramp", {0, 2.45f, 16}, {4.2f, 0.6f, std::sqrt(100.0f + 5.5f * 5.5f)}, "KVL-Barrier");
  ramp->transform.SetEulerAngles({pitch, 0, 0});
  ramp->AddComponent<BarrierInformation>()->typeBarrier = TypeBarrier::neverFall;
  ramp->AddComponent<Slide>()->speed = 17;
  Obstacle(0, 21, {4.2f, 5.5f, 30}, TypeBarrier::neverFall, TypeFalling::front, 17);
  Seconds(2.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_NEAR(Pos().y, 5.5f, 0.1f);
  EXPECT_EQ(Pos().z, 0.0f) << "the runner does not advance or fall back";
}

TEST_F(RunnerTest, SuperSneakersReachATrainRoofAndTheRunnerRunsOnIt) {
  SpawnRunning();
  Modules::usePower = true;
  // A long train whose front reaches the runner as it comes down.
  Obstacle(0, 12, {4.2f, 5.5f, 40}, TypeBarrier::normal, TypeFalling::front, 17);
  hero->MoveUp(true);
  Seconds(2.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_NEAR(Pos().y, 5.5f, 0.15f);
  EXPECT_TRUE(OnGround());
  EXPECT_EQ(hero->statusHero, StatusHero::run);
}

/// Moves its object towards -z at the track's speed: a base speed times the stumble factor.
class TrackSlide : public Behaviour {
 public:
  float speed = 0;

 protected:
  void LateUpdate() override {
    Vector3 p = transform().Position();
    transform().SetPosition({p.x, p.y, p.z - speed * Modules::speedAddMoreUse * Time::DeltaTime()});
  }
};

// A soft obstacle (a slowing barrier, as the track's bushes) stumbles the runner without
// a push-back: the track stops for a moment and the chaser comes close, then the run goes
// on by itself. The stop used to last until the player's next swipe: with no input the
// run stood still in play, the score stuck, for as long as nobody touched the screen.
TEST_F(RunnerTest, ASoftObstacleStopsTheTrackForAMomentOnly) {
  SpawnRunning();
  GameObject* soft = Obstacle(0, 8, {4.2f, 0.6f, 3}, TypeBarrier::slowSpeed);
  soft->AddComponent<TrackSlide>()->speed = 17;
  ASSERT_GE(Until([&] { return Modules::speedAddMoreUse == 0; }, 2), 0) << "the stumble stops the track";
  EXPECT_EQ(hero->typeCollider, TypeCollider::slower);
  EXPECT_EQ(Modules::distanceEnemy, 1) << "the chaser comes close";
  EXPECT_TRUE(hero->doneBackHero) << "no push-back";
  const float resumed = Until([&] { return Modules::speedAddMoreUse == 1; }, 3);
  ASSERT_GE(resumed, 0) << "the track never moved again";
  EXPECT_LE(resumed, 1.0f);
  // The runner gets past it and runs on, in play and in its lane.
  ASSERT_GE(Until([&] { return soft->transform.Position().z + 1.5f < Pos().z - 1; }, 3), 0)
      << "the runner is held behind the obstacle";
  Seconds(1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::speedAddMoreUse, 1);
  EXPECT_NEAR(Pos().x, 0, 1e-3);
  EXPECT_NEAR(Pos().z, 0, 0.5);
}

// A push-back whose way back is blocked (the runner wedged against a body it cannot
// pass, as after a continue beside the trains that carry a runner over a gap) is a
// squeeze: the runner falls into the screen. It used to push on for ever, the track
// stopped by the stumble and the run standing still in play.
TEST_F(RunnerTest, APushBackThatCannotGetBackIsASqueeze) {
  SpawnRunning();
  // The runner came from the left lane and is pressed against a body on its left (here
  // the side of raised ground, which the squeeze test of obstacles does not see): the side
  // contact stumbles it and pushes it back into that body, with no new contact.
  hero->oldPointBefore = {-5, 0, 0};
  Box("Ledge", {-1.2f, 3, 0}, {1.6f, 6, 40}, "KVL-Terrain");
  ASSERT_GE(Until([&] { return !hero->doneBackHero; }, 1), 0) << "no stumble";
  ASSERT_EQ(Modules::speedAddMoreUse, 0) << "the stumble stops the track";
  ASSERT_GE(Until([&] { return Modules::statusGame != StatusGame::play; }, 3), 0)
      << "still pushing back at x=" << Pos().x;
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
  EXPECT_FALSE(hero->mesStartBack);
}

// The push-back that follows a death runs on in the over state; held there it is not
// a second death (no second clip, no second continue offer).
TEST_F(RunnerTest, AHeldPushBackAfterADeathDiesNoSecondTime) {
  SpawnRunning();
  hero->oldPointBefore = {-5, 0, 0};
  Box("Ledge", {-1.2f, 3, 0}, {1.6f, 6, 40}, "KVL-Terrain");
  hero->ColliderWithBarrier(TypeFalling::front);
  ASSERT_TRUE(hero->mesStartBack);
  Seconds(2);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
}

}  // namespace
}  // namespace zk::test

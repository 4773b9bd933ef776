/*
 * Checks how the run camera takes over from the menu animation and then follows, shakes, turns and
 * parks. The fixture puts the camera rig under a screen object whose animator plays the move-in,
 * and the tests push the runner about directly while stepping the engine in frames of 0.02 s. Most
 * tests first go through StartFollowing, because the camera does not follow until the move-in has
 * ended. They then let the smoothing settle and compare the view with the followed object's
 * position plus deltaPoint. The flags in Modules are shared between tests, so those a test changes
 * are set back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/RunCamera.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"

namespace zk::test {
namespace {

// The game's camera rig under an object with the main screen's controller, and a
// stand-in runner moved by hand.
class CameraFollow : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* runner = nullptr;
  GameObject* screen = nullptr;
  Animator* moveIn = nullptr;
  CameraController* camera = nullptr;

  void SetUp() override {
    AnimationSystem::Install(engine);
    Modules::statusGame = StatusGame::menu;
    // These flags change how the camera follows, so each test starts from open sky with no
    // jetpack.
    Modules::useJumper = Modules::useRocket = Modules::useCable = false;
    Modules::allowUseHoverbike = true;
    runner = engine.CreateObject("Hero");
    runner->AddComponent<HeroController>();
    Modules::mainCharacter = runner;
    {
      Engine::BuildScope scope(engine);
      screen = engine.CreateObject("CamContent");
      GameObject& rig = BuildCameraRig(&screen->transform);
      moveIn = screen->AddComponent<Animator>();
      moveIn->SetController(MainScreenController());
      camera = rig.GetComponentInChildren<CameraController>(true);
    }
  }
  // The shared reference is dropped while the engine and its runner still exist.
  void TearDown() override { Modules::mainCharacter.Reset(); }

  Transform& Cam() const { return camera->transform(); }
  void Run(float seconds, float frame = 0.02f) {
    // Adding a half rounds to the nearest frame: 0.5 s at 0.02 s is 25 frames even if the float
    // division lands just below 25.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) engine.Step(frame);
  }
  /// Past the move-in: the camera follows from here on.
  void StartFollowing() {
    camera->CallStart();
    moveIn->SetTrigger("TriPlay");
    // Long enough for the 0.6 s move-in and the check that follows within 0.1 s of its end.
    Run(0.8f);
    ASSERT_TRUE(camera->mesStartFollow);
  }
};

TEST_F(CameraFollow, AShakeDiesOutWhereTheFollowWouldBeAndIsHalvedOrOffAtLowerEffectLevels) {
  StartFollowing();
  runner->transform.SetPosition({0, 0, 40});
  Run(2.f);  // settled behind the still runner
  // Taken once the smoothing has settled, so any later sideways offset comes from the shake.
  const Vector3 rest = Cam().Position();
  struct Case {
    int level;
    float widest;  // least and most sideways swing while shaking
  } cases[] = {{0, 0.2f}, {1, 0.1f}, {2, 0.f}};
  for (const Case& c : cases) {
    // The level scales the swing of 0.4: full at 0, half at 1, none at 2.
    Modules::reducedEffect = c.level;
    camera->Shake(0.5f, 0.4f);
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
      engine.Step(0.02f);
      widest = std::max(widest, std::fabs(Cam().Position().x - rest.x));
    }
    if (c.level == 2) {
      EXPECT_EQ(camera->ShakeLeft(), 0.f);
      EXPECT_LT(widest, 1e-4f) << "no shake at the low effect level";
    } else {
      // The swing must also pass half of its permitted width, 0.2 of 0.4 or 0.1 of 0.2, so a shake
      // that is too weak fails as well.
      EXPECT_GT(widest, c.widest) << "level " << c.level;
      EXPECT_LE(widest, 0.4f * (c.level == 1 ? 0.5f : 1.f) + 1e-4f) << "level " << c.level;
    }
    Run(0.5f);
    EXPECT_EQ(camera->ShakeLeft(), 0.f);
    // Smoothing never chased the shake: the view is back where it rested.
    EXPECT_NEAR(Cam().Position().x, rest.x, 1e-3f) << "level " << c.level;
    EXPECT_NEAR(Cam().Position().y, rest.y, 1e-3f) << "level " << c.level;
  }
  Modules::reducedEffect = 0;
}

TEST_F(CameraFollow, WaitsForTheMoveInThenFollowsFromWhereItEnds) {
  camera->CallStart();
  // Without the play trigger the camera stays in the menu view however long it waits.
  Run(2.0f);
  EXPECT_FALSE(camera->mesStartFollow);
  EXPECT_TRUE(moveIn->IsInState("CameraMenu"));
  moveIn->SetTrigger("TriPlay");
  Run(0.5f);
  EXPECT_FALSE(camera->mesStartFollow);
  // 0.72 s have now passed since the trigger, just beyond the 0.7 s that the move-in and one check
  // interval can take.
  Run(0.22f);  // the move-in lasts 0.6 s; the check runs every 0.1 s
  EXPECT_TRUE(camera->mesStartFollow);
  EXPECT_FALSE(moveIn->IsEnabled());
  EXPECT_EQ(camera->deltaPoint, camera->originPoint);
  EXPECT_EQ(camera->originDeltaPoint, camera->originPoint);
  EXPECT_EQ(camera->deltaAngle, camera->originAngle);
  EXPECT_EQ(camera->objectFollow.Get(), runner);
  // The move-in ends on the follow view: taking over does not jolt the camera.
  const Vector3 before = Cam().Position();
  Run(0.5f);
  EXPECT_LT(Vector3::Distance(Cam().Position(), before), 1e-3f);
  EXPECT_LT(Vector3::Distance(Cam().Position(), runner->transform.Position() + camera->originPoint), 1e-3f);

  // A new run: the main screen re-enables its controller; the camera waits again.
  moveIn->SetTrigger("TriReset");
  moveIn->SetEnabled(true);
  // Moves both settings away from their defaults, so that the checks below can tell that CallStart
  // restores them.
  camera->UpdateDeltaPoint({0, 3, 0});
  camera->timeFollow = 1.0f;
  camera->CallStart();
  EXPECT_EQ(camera->deltaPoint, Vector3{});
  EXPECT_EQ(camera->timeFollow, camera->originTimeFollow);
  Run(0.5f);
  EXPECT_TRUE(moveIn->IsInState("CameraMenu"));
  EXPECT_TRUE(moveIn->IsEnabled());
}

TEST_F(CameraFollow, LagsBehindAMovingRunnerByTimeFollowSeconds) {
  // A critically damped follow of a target moving at a steady speed settles at a
  // distance of speed x smoothing time behind it (to within a frame of movement).
  for (float timeFollow : {0.1f, 0.25f, 0.5f, 1.0f}) {
    runner->transform.SetPosition({0, 0, 0});
    StartFollowing();
    camera->timeFollow = timeFollow;
    const float speed = 2.0f;
    // The run lasts twelve smoothing times, so the start has faded before the lag is measured: 6 s
    // or 300 frames for a timeFollow of 0.5.
    for (int i = 0; i < static_cast<int>(12 * timeFollow / 0.02f); ++i) {
      runner->transform.SetPosition(runner->transform.Position() + Vector3{0, speed * 0.02f, 0});
      engine.Step(0.02f);
    }
    // The camera's normal offset is taken out, which leaves the delay alone. At speed 2 a
    // timeFollow of 0.25 should leave it 0.5 units behind.
    const float lag = runner->transform.Position().y + camera->deltaPoint.y - Cam().Position().y;
    EXPECT_NEAR(lag / speed, timeFollow, 0.02f) << timeFollow;
    EXPECT_NEAR(Cam().Position().x, camera->deltaPoint.x, 1e-4f);
  }
}

TEST_F(CameraFollow, EulerAnglesTurnTheLongWayAcrossZero) {
  // Angles are smoothed as plain numbers: from 10 to 350 degrees the camera turns
  // +340 through 180, never -20 across 0; and the other way round.
  struct Case {
    float from, to;
  } cases[] = {{10, 350}, {350, 10}};
  for (const Case& c : cases) {
    StartFollowing();
    // With no offset angle, the camera's target is the runner's own rotation.
    camera->deltaAngle = {};
    // A hold time of 0 places the camera at the starting angle and lets it follow from there,
    // smoothed over 0.25 s.
    camera->SetPointAngle(Cam().Position(), {0, c.from, 0}, 0, 0.25f);
    runner->transform.SetEulerAngles({0, c.to, 0});
    // Both start beyond the opposite end of the range, so the first frame replaces them.
    float lo = 360, hi = -1;
    bool passedHalf = false;
    for (int i = 0; i < 150; ++i) {
      engine.Step(0.02f);
      const float y = Cam().EulerAngles().y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
      passedHalf |= y > 170 && y < 190;
    }
    EXPECT_TRUE(passedHalf) << c.from << " -> " << c.to;
    // The short way across zero would pass through angles below 10 and above 350, so these two
    // limits catch it in either direction.
    EXPECT_GE(lo, 10 - 0.01f) << c.from << " -> " << c.to;
    EXPECT_LE(hi, 350 + 0.01f) << c.from << " -> " << c.to;
    EXPECT_NEAR(Cam().EulerAngles().y, c.to, 0.05f);
    runner->transform.SetEulerAngles({0, 0, 0});
  }
}

TEST_F(CameraFollow, UnderACeilingTheCameraRisesOnlyPartOfTheWay) {
  GameObject* gate = engine.CreateObject("PointFollow");
  struct Case {
    const char* what;
    bool overhead, jetpack, bonusRoad;
    GameObject* follow;
    float runnerY;
    float dampedBy;  // (runner y - base) / 2.5
  } cases[] = {
      {"open sky", false, false, false, runner, 2.0f, 0},
      {"ceiling", true, false, false, runner, 2.0f, (2.0f + 1.0f) / 2.5f},
      {"ceiling, low ground", true, false, false, runner, -10.0f, (-10.0f + 20.7f) / 2.5f},
      {"ceiling, between the grounds", true, false, false, runner, -3.0f, 0},
      {"ceiling, far above", true, false, false, runner, 14.5f, 0},
      {"ceiling, jetpack", true, true, false, runner, 2.0f, 0},
      {"ceiling, runner hidden for the bonus road", true, false, true, runner, 2.0f, 0},
      {"ceiling, gate view", true, false, false, gate, 2.0f, 0},
  };
  for (const Case& c : cases) {
    StartFollowing();
    camera->objectFollow = c.follow;
    // The ceiling is signalled by the same flag that the tunnel markers switch, where false means
    // that something is overhead.
    Modules::allowUseHoverbike = !c.overhead;
    Modules::useRocket = c.jetpack;
    runner->GetComponent<HeroController>()->hideMeshBonus = c.bonusRoad;
    // Moves whichever object the camera follows; in the gate case that is the gate, and the
    // ceiling must not lower the view.
    c.follow->transform.SetPosition({0, c.runnerY, 0});
    Run(3.0f);
    EXPECT_NEAR(Cam().Position().y, c.runnerY + camera->deltaPoint.y - c.dampedBy, 1e-3f) << c.what;
  }
  Modules::allowUseHoverbike = true;
  Modules::useRocket = false;
}

TEST_F(CameraFollow, AParkedViewHoldsForItsTimeThenFollowingResumes) {
  StartFollowing();
  const Vector3 park{5, 9, 20}, angle{30, 180, 0};
  // The view is held for 1 s, and 0.5 becomes the smoothing time for the following afterwards.
  camera->SetPointAngle(park, angle, 1.0f, 0.5f);
  EXPECT_EQ(camera->timeFollow, 0.5f);
  // The runner moves away during the hold, so a camera that stays exactly in place shows that
  // following is suspended.
  runner->transform.SetPosition({2, 0, 0});
  Run(0.96f);
  EXPECT_EQ(Cam().Position(), park);
  EXPECT_NEAR(Cam().EulerAngles().y, 180, 1e-3f);
  // This brings the total to 1.06 s, just past the hold; the 0.96 s before it were just short of
  // it.
  Run(0.1f);
  EXPECT_TRUE(camera->allowFollow);
  EXPECT_NE(Cam().Position(), park);
  // Eight smoothing times, enough to close the long way back from the parked point to within a
  // thousandth of a unit.
  Run(4.0f);
  EXPECT_LT(Vector3::Distance(Cam().Position(), runner->transform.Position() + camera->deltaPoint), 1e-3f);
}

}  // namespace
}  // namespace zk::test

// Clip choice and playback speed, the return to the run clip, display copies.

#include "RunnerFixture.h"
#include "track/ShadowFixed.h"

namespace zk::test {
namespace {

// The three rows lie above, below and exactly on the cap: 3.0 comes out as 1.75, while 1.333 and
// 1.75 pass through unchanged. The speed is read from the clip's own state, so the test covers
// what reaches the animation player.
TEST_F(RunnerTest, RunClipsPlayAtNumSpeedAniCappedByMaxSpeedAni) {
  struct Case {
    float numSpeedAni, speed;
  } cases[] = {{3.0f, 1.75f}, {1.333f, 1.333f}, {1.75f, 1.75f}};
  SpawnRunning();
  for (const Case& c : cases) {
    hero->numSpeedAni = c.numSpeedAni;
    // The run clip is started again after the field changes, because the checks below read the
    // state this call leaves behind.
    hero->SetReturnRunBasic(false);
    EXPECT_FLOAT_EQ(hero->aniHero->GetState("RunNormal")->speed, c.speed) << c.numSpeedAni;
    EXPECT_EQ(hero->aniHero->GetState("RunNormal")->wrapMode, WrapMode::Loop);
  }
}

TEST_F(RunnerTest, AOneShotClipIsNeverCutShortAndTheRunClipFollowsAtOnce) {
  SpawnRunning();
  hero->CallAniNew(hero->aniSideLeft, TypeAniRun::seeSideLeft, false, 1.0f, 0, -1);
  // The clip is requested at speed 1.0, yet its expected duration is still divided by numSpeedAni:
  // a one-shot clip is sped up along with the run.
  const float length = hero->aniSideLeft->length / hero->numSpeedAni;
  int frames = 0, gaps = 0;
  // The 200-frame limit turns a run clip that never returns into a failed check instead of an
  // endless loop.
  while (Playing() != "RunNormal" && frames < 200) {
    if (Playing().empty())
      ++gaps;
    else
      EXPECT_EQ(Playing(), "SideLeft");
    Frames(1);
    ++frames;
  }
  // Two frames of slack cover the steps on which the clip starts and ends. A clip cut short would
  // leave the loop too early and fail here.
  EXPECT_NEAR(frames * kFrame, length, 2 * kFrame);
  EXPECT_LE(gaps, 1) << "the run clip comes back in the first frame after the clip stopped";
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(RunnerTest, SideStepClipFollowsTheRunMode) {
  struct Case {
    TypeAniRun mode;
    bool flight;
    const char* left;
    const char* right;
    TypeAniRun leftKind;
  } cases[] = {
      {TypeAniRun::runNormal, false, "LeftNormal", "RightNormal", TypeAniRun::moveNormalLeft},
      {TypeAniRun::runMagnet, false, "LeftMagnet", "RightMagnet", TypeAniRun::moveMagnetLeft},
      {TypeAniRun::runSkis, false, "LeftSkis", "RightSkis", TypeAniRun::moveSkisLeft},
      {TypeAniRun::runSkisMagnet, false, "LeftSkisMagnet", "RightSkisMagnet", TypeAniRun::moveSkisMagnetLeft},
      {TypeAniRun::runRocket, true, "LeftRocket", "RightRocket", TypeAniRun::moveRocketLeft},
      {TypeAniRun::runRocketMagnet, true, "LeftRocketMagnet", "RightRocketMagnet",
       TypeAniRun::moveRocketMagnetLeft},
      {TypeAniRun::runCable, true, "LeftCable", "RightCable", TypeAniRun::moveCableLeft},
      {TypeAniRun::runCableMagnet, true, "LeftCableMagnet", "RightCableMagnet",
       TypeAniRun::moveCableMagnetLeft},
      {TypeAniRun::runJumper, true, "", "", TypeAniRun::runJumper},
  };
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    // The flight flag is set together with the mode, so rocket, cable and trampoline rows run with
    // useRocket on and ground rows with it off.
    Modules::useRocket = c.flight;
    hero->typeAniRun = c.mode;
    hero->mesAniRunNow = c.mode;
    hero->MoveLeft(true);
    EXPECT_EQ(hero->mesAniRunNow, c.leftKind);
    if (*c.left) {
      // rfind with position 0 is a "starts with" test, so a clip name may carry a suffix. LeftSkis
      // is also the start of LeftSkisMagnet; the kind compared above is what tells those two
      // apart.
      EXPECT_EQ(Playing().rfind(c.left, 0), 0u) << Playing();
    }
    // The glide has to finish before the opposite swipe, which would otherwise be refused and
    // queued, leaving the left clip on screen.
    Until([&] { return hero->doneMoveLeftRight; }, 1);
    hero->MoveRight(true);
    if (*c.right) {
      EXPECT_EQ(Playing().rfind(c.right, 0), 0u) << Playing();
    }
    Until([&] { return hero->doneMoveLeftRight; }, 1);
    Modules::useRocket = false;
  }
}

TEST_F(RunnerTest, JumpAndRollClipsAreDrawnFromTheirLists) {
  SpawnRunning();
  std::set<std::string> jumps, rolls;
  for (int i = 0; i < 12; ++i) {
    hero->MoveUp(true);
    jumps.insert(Playing());
    // Each move runs to its end before the next. A roll begun in the air would cut the jump off,
    // and a jump begun during a roll would end the roll.
    Until([&] { return OnGround(); });
    hero->MoveDown(true);
    rolls.insert(Playing());
    Until([&] { return !hero->isDown; });
  }
  // The sets are compared for equality, so both listed clips must turn up within the twelve rounds
  // and no other clip may.
  EXPECT_EQ(jumps, (std::set<std::string>{"JumpNormalA", "JumpNormalB"}));
  EXPECT_EQ(rolls, (std::set<std::string>{"DownNormalA", "DownNormalB"}));
}

TEST_F(RunnerTest, MissingClipsAndPlayersChangeNothing) {
  SpawnRunning();
  // A kind that differs from the one set by running serves as a marker, so any write to
  // mesAniRunNow shows up.
  hero->mesAniRunNow = TypeAniRun::runMagnet;
  hero->CallAniNew(AnimationClipRef{}, TypeAniRun::dieFront, false, 1, 0, -1);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runMagnet);
  // CallAniMenu returns the playing time, length divided by speed: nothing for a missing clip, and
  // half the clip's length at speed 2.
  EXPECT_EQ(hero->CallAniMenu(AnimationClipRef{}, 1.0f, true), 0.0f);
  EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniOhNoMenu, 2.0f, false), hero->aniOhNoMenu->length / 2.0f);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runMagnet) << "menu clips leave the kind alone";
}

TEST_F(RunnerTest, ADisplayCopyHasNoBodyAndDoesNoRunnerWork) {
  Spawn();
  ASSERT_NE(hero->gameObject().GetComponent<ShadowFixed>(), nullptr) << "a runner drops a ground shadow";
  hero->SetupShowMenu(2);
  Frames(1);
  EXPECT_EQ(hero->gameObject().GetComponent<ShadowFixed>(), nullptr) << "a list entry's figure does not";
  EXPECT_EQ(hero->Body(), nullptr);
  EXPECT_FALSE(hero->myCollider);
  EXPECT_EQ(hero->gameObject().GetComponentInChildren<Collider>(true), nullptr);
  // Each coordinate would expose runner work: x = 20 is past the world bound of 10, y = 3 leaves
  // room to fall, and a restart would put x back to 0.
  hero->transform().SetPosition({20, 3, 7});
  hero->ReStart();
  Frames(5);
  EXPECT_EQ(Pos(), Vector3(20, 3, 7)) << "no restart, no fall, no world-bounds check";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(RunnerTest, RestartPutsTheRunnerBackInTheMiddleLaneRunning) {
  SpawnRunning();
  hero->MoveRight(true);
  Frames(4);
  hero->MoveDown(true);
  // The restart meets a runner that is gliding, rolling and holding a queued jump (3), so the
  // checks below show each of these being cleared.
  hero->addMoreMove = 3;
  hero->ReStart();
  EXPECT_EQ(Pos().x, 0.0f);
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_EQ(hero->addMoreMove, 0);
  EXPECT_FALSE(hero->isDown);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_EQ(Playing(), "RunNormal");
  EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
  EXPECT_TRUE(hero->IsInvoking("CheckCeintBlock"));
}

}  // namespace
}  // namespace zk::test

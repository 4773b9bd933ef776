// What a crash, a stumble and a fall look and sound like: the screen flash, the
// figure's wobble, the fall's sound and darkening, and how the effect level tames them.

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/ui/Image.h"
#include "runner/RunnerWobble.h"
#include "runner/ScreenFlash.h"

namespace zk::test {
namespace {

class Impact : public RunnerTest {
 protected:
  // Both pointers belong to one panel object that SetUp creates for each test; the tests read the
  // flash's strength from one and whether anything is drawn from the other.
  ScreenFlash* flash = nullptr;
  Image* image = nullptr;

  void SetUp() override {
    RunnerTest::SetUp();
    GameObject* o = engine.CreateObject("panelScreenFlash");
    image = o->AddComponent<Image>();
    flash = o->AddComponent<ScreenFlash>();
  }
  void TearDown() override {
    // Effect level and time scale are static and outlive the test. A failed ASSERT leaves the test
    // body at once and skips the lines after it, so they are restored here.
    Modules::reducedEffect = 0;
    Time::SetTimeScale(1);
    RunnerTest::TearDown();
  }
  // The result of Find is dereferenced unchecked, so a runner with a child called Model must be
  // spawned before this is used.
  Transform& Figure() { return *hero->transform().Find("Model"); }
};

TEST_F(Impact, AFrontalCrashFlashesTheScreenByTheEffectLevelAndTheFlashDiesOnRealTime) {
  struct Case {
    int level;
    // The bands do not overlap, so each effect level must give a visibly weaker flash than the one
    // before; at level 2 both ends are 0, which demands no flash at all.
    float least, most;
  } cases[] = {{0, 0.5f, 0.7f}, {1, 0.2f, 0.35f}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("effect level " + std::to_string(c.level));
    Modules::reducedEffect = c.level;
    SpawnRunning();
    // The obstacle's near face starts 8.5 units ahead and approaches at 17 units a second, so the
    // crash comes after about half a second, well within the 2 s limit.
    GameObject* o = Obstacle(0, 8.5f, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::front, 17);
    ASSERT_GE(Until([&] { return Modules::statusGame == StatusGame::over; }, 2), 0);
    EXPECT_GE(flash->Opacity(), c.least);
    EXPECT_LE(flash->Opacity(), c.most);
    EXPECT_EQ(image->IsEnabled(), c.most > 0) << "nothing is drawn without a flash";
    // The continue offer stops the game clock; the flash goes on dying all the same.
    Time::SetTimeScale(0);
    Seconds(0.4f);
    EXPECT_EQ(flash->Opacity(), 0.f);
    EXPECT_FALSE(image->IsEnabled());
    Time::SetTimeScale(1);
    // Runner and obstacle are removed and a frame is run, so the next row starts with an empty
    // track.
    engine.Destroy(&hero->gameObject());
    engine.Destroy(o);
    Frames(1);
  }
}

TEST_F(Impact, AStumbleWobblesTheFigureAndLeavesItAtRestWithoutAFlash) {
  struct Case {
    int level;
    bool wobbles;
  } cases[] = {{0, true}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("effect level " + std::to_string(c.level));
    Modules::reducedEffect = c.level;
    Modules::distanceEnemy = 2;
    SpawnRunning();
    // The pose is local to the runner, so the sideways glide that causes the stumble does not
    // count as sway.
    const Vector3 rest = Figure().LocalPosition(), restScale = Figure().LocalScale();
    // The block stands beside the runner in lane 1, from z = -5 to 25, so the swipe to the right
    // meets its side, not its front.
    GameObject* o = Obstacle(1, -5, {4.2f, 5.5f, 30});
    hero->MoveRight(true);
    ASSERT_GE(Until([&] { return !hero->doneBackHero; }, 1), 0);
    float sway = 0;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      // The largest deviation over 30 frames is kept, because a swaying figure passes through its
      // rest position and a single sample could catch it there.
      sway = std::max(sway, std::fabs(Figure().LocalPosition().x - rest.x));
    }
    EXPECT_EQ(sway > 0.05f, c.wobbles) << "largest sway " << sway;
    EXPECT_EQ(flash->Opacity(), 0.f);
    Seconds(1);
    EXPECT_EQ(Figure().LocalPosition(), rest);
    EXPECT_EQ(Figure().LocalScale(), restScale);
    engine.Destroy(&hero->gameObject());
    engine.Destroy(o);
    Frames(1);
  }
}

// A second stumble in the middle of a wobble must not take the swayed pose for the rest pose.
TEST_F(Impact, AWobbleStartedDuringAnotherEndsAtTheFirstRestPose) {
  SpawnRunning();
  const Vector3 rest = Figure().LocalPosition(), restScale = Figure().LocalScale();
  RunnerWobble::Start(hero->gameObject());
  Seconds(0.1f);
  // The second start only tests something if the figure is away from its rest pose at that moment,
  // hence an ASSERT.
  ASSERT_NE(Figure().LocalPosition(), rest);
  RunnerWobble::Start(hero->gameObject());
  Seconds(0.3f);
  RunnerWobble::Start(hero->gameObject());
  Seconds(1);
  EXPECT_EQ(Figure().LocalPosition(), rest);
  EXPECT_EQ(Figure().LocalScale(), restScale);
}

TEST_F(Impact, AFallOutOfTheWorldSoundsOnceAndDarkensWithTheDepth) {
  GameObject* pool = engine.CreateObject("AudioSource");
  AudioSource* player = pool->AddComponent<AudioSource>();
  // With a single player in the list, the fall's sound can only be found on this one.
  Modules::audioSource = {player};
  Modules::volumeAction = 1;
  // A tone of 3 s outlasts the few frames up to the first check, so IsPlaying cannot turn false
  // merely because the clip ran out.
  Modules::audioFall = AudioSynth::Tone("fall", Waveform::Sine, 300, 3.0f);
  Modules::reducedEffect = 2;  // the fall's feedback stays at every effect level
  SpawnRunning();
  EXPECT_FALSE(player->IsPlaying()) << "no sound while running on the ground";
  hero->transform().SetPosition({0, -6, 0});
  Frames(2);
  EXPECT_TRUE(player->IsPlaying() && player->Clip() == Modules::audioFall);
  const float shallow = flash->Opacity();
  EXPECT_GT(shallow, 0.f);
  // Stopping the player by hand makes a second start of the sound visible in the check that
  // follows.
  player->Stop();
  // Both depths, 6 and 30, lie above the lower world bound at -50, so the run is still on while
  // the two opacities are compared.
  hero->transform().SetPosition({0, -30, 0});
  Frames(2);
  EXPECT_FALSE(player->IsPlaying()) << "the fall sounds once";
  EXPECT_GT(flash->Opacity(), shallow) << "deeper is darker";
  ASSERT_GE(Until([&] { return Modules::statusGame == StatusGame::over; }, 5), 0);
  Seconds(0.6f);
  EXPECT_EQ(flash->Opacity(), 0.f) << "the darkening clears once the run is over";
  // The list is shared state and this player belongs to the test's own engine, so it is emptied
  // before that goes away.
  Modules::audioSource.clear();
}

}  // namespace
}  // namespace zk::test

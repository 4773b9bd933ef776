#include <gtest/gtest.h>

#include "content/Chaser.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"

namespace zk::test {
namespace {

// The chaser from the game's template behind a stand-in runner that the test
// moves by hand; one pooled sound player catches the chaser's sounds.
class Chase : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* runner = nullptr;
  HeroController* hero = nullptr;
  EnemyController* chaser = nullptr;
  AudioSource* sound = nullptr;

  void SetUp() override {
    AnimationSystem::Install(engine);
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 1;
    Modules::speedGame = 0.78f;
    Modules::useBonus = false;
    Modules::volumeAction = 1;
    Modules::audioPoNear = AudioSynth::Tone("near", Waveform::Square, 660, 1.0f);
    Modules::audioPoFar = AudioSynth::Tone("far", Waveform::Square, 330, 1.0f);
    GameObject* player = engine.CreateObject("AudioSource");
    sound = player->AddComponent<AudioSource>();
    Modules::audioSource = {sound};
    runner = engine.CreateObject("Hero");
    hero = runner->AddComponent<HeroController>();
    Modules::mainCharacter = runner;
    chaser = engine.Instantiate(ChaserTemplate())->GetComponent<EnemyController>();
  }
  void TearDown() override {
    Modules::mainCharacter.Reset();
    Modules::audioSource.clear();
    Modules::statusGame = StatusGame::menu;
  }

  /// One frame holding exactly one physics step.
  void Step() {
    const long long before = engine.FixedStepCount();
    engine.Step(0.02f);
    ASSERT_EQ(engine.FixedStepCount(), before + 1);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step();
  }
  Vector3 Position() const { return chaser->transform().Position(); }
  bool Shown() const { return chaser->transform().GetChild(0)->gameObject().ActiveSelf(); }
  Animation& Clips() const { return *chaser->aniEnemy.Get(); }
  /// The chaser's sound, taken off the player so the next one can be told apart.
  AudioClipRef TakeSound() {
    AudioClipRef clip = sound->IsPlaying() ? sound->Clip() : nullptr;
    sound->Stop();
    return clip;
  }
};

TEST_F(Chase, ReplaysALaneChangeNineStepsLateAndKeepsItsHeight) {
  chaser->ReStart(false);
  EXPECT_EQ(Position(), (Vector3{chaser->pointX, 0, chaser->pointZNear}));
  Run(0.4f);
  // The runner changes lane and jumps at once.
  runner->transform.SetPosition({2.0f, 1.3f, 0});
  hero->statusHero = StatusHero::jump;
  int steps = 0;
  while (chaser->pointNewEnemy.x == chaser->pointX && steps < 30) {
    Step();
    ++steps;
    EXPECT_EQ(Position().y, 0.f);
  }
  // The first step records the move, the tenth replays it.
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(chaser->mesRunAniNow, StatusHero::jump);
  EXPECT_TRUE(Clips().IsPlaying("Jump"));
  Run(0.6f);
  EXPECT_NEAR(Position().x, 2.0f + chaser->pointX, 1e-3f);
  EXPECT_EQ(Position().y, 0.f);
  EXPECT_EQ(Position().z, chaser->pointZNear);
  // Back on the ground the run clip returns, again nine steps late.
  hero->statusHero = StatusHero::run;
  Run(0.16f);
  EXPECT_TRUE(Clips().IsPlaying("Jump"));
  Run(0.04f);
  EXPECT_TRUE(Clips().IsPlaying("Run"));
}

TEST_F(Chase, FollowsOnlyWithTheClockRunningOutsideMenuStartAndPause) {
  struct Case {
    StatusGame state;
    float timeScale;
    bool records;
  } cases[] = {
      {StatusGame::play, 1, true},        {StatusGame::over, 1, true},   {StatusGame::flyScene, 1, true},
      {StatusGame::bonusEffect, 1, true}, {StatusGame::stop, 1, true},   {StatusGame::menu, 1, false},
      {StatusGame::start, 1, false},      {StatusGame::pause, 1, false}, {StatusGame::play, 0, false},
  };
  for (const Case& c : cases) {
    Modules::statusGame = StatusGame::play;
    chaser->ReStart(false);
    Modules::statusGame = c.state;
    engine.SetTimeScale(c.timeScale);
    runner->transform.SetPosition({1.5f, 0, 0});
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    EXPECT_EQ(chaser->stepHero.size(), c.records ? 3u : 0u) << ToString(c.state) << " scale " << c.timeScale;
    engine.SetTimeScale(1);
    runner->transform.SetPosition({0, 0, 0});
  }
}

TEST_F(Chase, AStumbleBringsItInWithTheNearSoundAndItRetreatsAndHidesLater) {
  // It covers the distance at 15 x speedGame units a second.
  const float travel = (chaser->pointZNear - chaser->pointZFar) / (15 * Modules::speedGame);
  Modules::distanceEnemy = 2;
  chaser->ReStart(false);
  Run(0.1f);
  EXPECT_EQ(Position().z, chaser->pointZFar);
  EXPECT_FALSE(Shown());
  TakeSound();

  Modules::distanceEnemy = 1;  // the stumble
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TakeSound(), Modules::audioPoNear);
  EXPECT_GT(Position().z, chaser->pointZFar);
  Run(travel - 0.1f);
  EXPECT_LT(Position().z, chaser->pointZNear);
  Run(0.12f);
  EXPECT_EQ(Position().z, chaser->pointZNear);
  Run(5.0f - travel - 0.04f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TakeSound(), nullptr);

  Modules::distanceEnemy = 2;  // the runner's timer, timeFarEnemy seconds after the stumble
  Step();
  EXPECT_EQ(TakeSound(), Modules::audioPoFar);
  Run(travel - 0.1f);
  EXPECT_TRUE(Shown());
  Run(0.12f);
  EXPECT_EQ(Position().z, chaser->pointZFar);
  EXPECT_FALSE(Shown());
}

TEST_F(Chase, TheEndOfARunPlaysTheCatchOrTheStunClipOnce) {
  struct Case {
    StatusHero death;
    bool caught;  // a policeCatch death places the chaser itself
    const char* clip;
  } cases[] = {
      {StatusHero::fallC, true, "Attack"},
      {StatusHero::fallA, false, "Stan"},
      {StatusHero::fallB, false, "Stan"},
      {StatusHero::jump, false, "Run"},  // not a death state: nothing new starts
  };
  for (const Case& c : cases) {
    Modules::statusGame = StatusGame::play;
    hero->statusHero = StatusHero::run;
    runner->transform.SetPosition({0, 0, 0});
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    chaser->oldDistanceEnemy = 2;
    Run(0.2f);
    ASSERT_FALSE(Shown());
    const float x = Position().x;

    runner->transform.SetPosition({0, 0.5f, 0});  // died standing on a roof
    hero->statusHero = c.death;
    if (c.caught) {
      Modules::distanceEnemy = 0;
      chaser->SetNearFarPoint(false);
      EXPECT_EQ(Position(), (Vector3{x, 0.5f, chaser->pointZNear})) << c.clip;
      EXPECT_TRUE(Shown());
    }
    // The runner is pushed back to the lane it came from; the chaser heads there at once.
    runner->transform.SetPosition({2.0f, 0.5f, 0});
    hero->oldPointBefore = {5.0f, 0.5f, 0};
    Modules::statusGame = StatusGame::over;
    Step();
    EXPECT_TRUE(Clips().IsPlaying(c.clip)) << c.clip;
    EXPECT_EQ(chaser->pointNewEnemy.x, 5.0f - chaser->detalPoint.x) << c.clip;
    EXPECT_EQ(chaser->overGame, c.death != StatusHero::jump);
    if (c.death == StatusHero::jump) continue;
    // Played once; nothing takes over afterwards while the run is over.
    Run(2.0f);
    EXPECT_FALSE(Clips().IsPlaying()) << c.clip;
  }
}

}  // namespace
}  // namespace zk::test

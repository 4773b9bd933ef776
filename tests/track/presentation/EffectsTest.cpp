// Self-removing effects, the replayable collection effect and the speed lines,
// with their sounds, and what the lowest effect level leaves of them.

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/particles/ParticleSystem.h"
#include "support/FreshGameState.h"
#include "track/DestroyParticle.h"
#include "track/PlayParticle.h"
#include "track/RotateParticleSpeed.h"

namespace zk::test {
namespace {

// Plays the track's effects in a stepped engine and checks when they sound, show particles and
// disappear. Sounds go through the players registered in Modules::audioSource, so the fixture
// supplies two and looks at what they play. Objects are set up inside a BuildScope, then the
// engine advances in steps of 0.02 seconds. Cases share one engine, so each stops the players and
// destroys its objects before the next begins.
class Effects : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<AudioSource*> players;

  void SetUp() override {
    RestoreGameState();
    for (int i = 0; i < 2; ++i) {
      players.push_back(engine.CreateObject("AudioSource")->AddComponent<AudioSource>());
      Modules::audioSource.push_back(players.back());
    }
  }
  // Adds a burst that starts by itself and ends. Callers that need a looping or waiting system
  // change the returned one before the build scope closes.
  static ParticleSystem* Burst(GameObject* o, float duration) {
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = true;
    p->looping = false;
    p->duration = duration;
    p->startLifetime = 0.1f;
    return p;
  }
  /// The clip on the first player that plays one, else null.
  AudioClipRef Playing() const {
    for (AudioSource* p : players)
      if (p->IsPlaying()) return p->Clip();
    return nullptr;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it 0.64 / 0.02 could come out just under 32
    // and lose a frame.
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step(0.02f);
  }
};

TEST_F(Effects, AOneOffEffectSoundsAndRemovesItselfAfterItsParticlesAndTimeMore) {
  const AudioClipRef coin = AudioSynth::Tone("EatCoin", Waveform::Sine, 880, 0.5f);
  const AudioClipRef other = AudioSynth::Tone("Crash", Waveform::Sine, 220, 0.5f);
  struct Case {
    const char* name;
    std::vector<AudioClipRef> list;
    float timeMore;
    // Counted from the start as duration plus timeMore, so the first case lives 0.5 + 0.2 = 0.7
    // seconds.
    float lifetime;  // -1: it stays
    bool coinPitch;
  } cases[] = {
      {"coin sound, with the pitch ramp", {coin}, 0.2f, 0.5f + 0.2f, true},
      {"other sound at pitch 1", {other}, 0, 0.5f, false},
      {"negative timeMore stays", {other}, -1, -1, false},
  };
  for (const Case& c : cases) {
    // The coin pitch and the times of the last sounds are shared state; putting them back, with
    // the times well in the past, gives each case the same start.
    Modules::pitchCoin = Modules::minPitchCoin;
    Modules::oldTime = Modules::oldTimePlayCoin = -10;
    for (AudioSource* p : players) p->Stop();
    DestroyParticle* effect = nullptr;
    {
      Engine::BuildScope build(engine);
      GameObject* o = engine.CreateObject("Effect");
      Burst(o, 0.5f);
      effect = o->AddComponent<DestroyParticle>();
      effect->listSound = c.list;
      effect->timeMore = c.timeMore;
    }
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    Ref<GameObject> object = &effect->gameObject();
    engine.Step(0.02f);
    ASSERT_EQ(Playing(), c.list.front()) << c.name;
    // With all players stopped, the first one is expected to take the sound, so its pitch is the
    // one to read.
    EXPECT_EQ(players[0]->Pitch() != 1.0f, c.coinPitch) << c.name;
    if (c.lifetime < 0) {
      // Three seconds is far beyond the burst's 0.5, so an effect still present is not going to
      // remove itself; the test has to destroy it.
      Run(3);
      EXPECT_TRUE(object) << c.name;
      engine.Destroy(object);
      engine.Step(0.02f);
      continue;
    }
    // With the frame already stepped, 0.7 - 0.06 + 0.02 puts this check at 0.66 seconds, just
    // before the end. The next 0.1 brings it to 0.76, just after.
    Run(c.lifetime - 0.06f);
    EXPECT_TRUE(object) << c.name << ": still there just before";
    Run(0.1f);
    EXPECT_FALSE(object) << c.name << ": gone after its particles and timeMore";
  }
}

TEST_F(Effects, TheLowestEffectLevelKeepsTheSoundsAndDropsTheParticles) {
  const AudioClipRef sound = AudioSynth::Tone("Box", Waveform::Sine, 440, 0.3f);
  struct Case {
    int level;
    bool particles;
  } cases[] = {{0, true}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    // Set before the objects are built, so their components meet this level from the first step.
    Modules::reducedEffect = c.level;
    for (AudioSource* p : players) p->Stop();
    PlayParticle* group = nullptr;
    ParticleSystem* lines = nullptr;
    GameObject* once = nullptr;
    std::vector<ParticleSystem*> children;
    {
      Engine::BuildScope build(engine);
      GameObject* o = engine.CreateObject("EffectGroup");
      group = o->AddComponent<PlayParticle>();
      group->audioPlay = sound;
      for (const char* name : {"Sparks", "Stars"}) {
        ParticleSystem* p = Burst(engine.CreateObject(name, &o->transform), 0.4f);
        // The children must wait for the group's Play; otherwise the check that nothing has played
        // yet would fail.
        p->playOnAwake = false;
        children.push_back(p);
      }
      GameObject* speed = engine.CreateObject("SpeedLines");
      lines = Burst(speed, 1);
      lines->looping = true;
      speed->AddComponent<RotateParticleSpeed>();
      once = engine.CreateObject("OneOff");
      // Looping rules out a burst that simply ended as the cause of a dead system, and the
      // negative timeMore keeps the object there to be asked.
      Burst(once, 1)->looping = true;
      once->AddComponent<DestroyParticle>()->timeMore = -1;
    }
    engine.Step(0.02f);
    EXPECT_EQ(group->IsPlay(), false) << "level " << c.level << ": nothing played yet";
    group->Play(false);
    engine.Step(0.02f);
    EXPECT_EQ(Playing(), sound) << "level " << c.level << ": the sound always plays";
    for (ParticleSystem* p : children) EXPECT_EQ(p->IsPlaying(), c.particles) << "level " << c.level;
    // The group reports its particles and not its sound: at level 2 the clip plays while IsPlay
    // stays false.
    EXPECT_EQ(group->IsPlay(), c.particles) << "level " << c.level;
    EXPECT_EQ(lines->IsAlive(), c.particles) << "level " << c.level << ": speed lines";
    EXPECT_EQ(once->GetComponent<ParticleSystem>()->IsAlive(), c.particles)
        << "level " << c.level << ": one-off";
    if (c.particles) {
      // The burst lasts 0.4 seconds and its particles 0.1 more, so all are gone by 0.6.
      Run(0.6f);
      EXPECT_FALSE(group->IsPlay()) << "level " << c.level << ": a burst ends, the pool may reuse it";
      group->Play(true);
      engine.Step(0.02f);
      EXPECT_TRUE(group->IsPlay()) << "level " << c.level << ": and it replays";
    }
    for (GameObject* o : {&group->gameObject(), &lines->gameObject(), once}) engine.Destroy(o);
    engine.Step(0.02f);
  }
}

}  // namespace
}  // namespace zk::test

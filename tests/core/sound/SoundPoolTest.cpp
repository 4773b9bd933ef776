#include <gtest/gtest.h>

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"

namespace zk::test {
namespace {

// Three pooled players, as the loading scene sets them up.
class SoundPool : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<AudioSource*> players;
  AudioClipRef beep = AudioSynth::Tone("beep", Waveform::Sine, 440, 0.5f);
  AudioClipRef coin = AudioSynth::Tone("coin", Waveform::Sine, 880, 0.05f);

  void SetUp() override {
    Modules::audioSource.clear();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = engine.CreateObject("AudioSource" + std::to_string(i));
      players.push_back(o->AddComponent<AudioSource>());
      Modules::audioSource.push_back(players.back());
    }
    Modules::volumeAction = 1;
    Modules::oldTime = 0;
    Modules::oldTimePlayCoin = -1;
    Modules::pitchCoin = Modules::maxPitchCoin;
  }
  void TearDown() override { Modules::audioSource.clear(); }
};

TEST_F(SoundPool, TakesTheFirstFreePlayerAndCutsTheFirstWhenAllAreBusy) {
  for (int i = 0; i < 3; ++i) Modules::PlayAudioClipFree(beep);
  for (AudioSource* p : players) EXPECT_TRUE(p->IsPlaying() && p->Clip() == beep);
  Modules::PlayAudioClipFree(coin);
  EXPECT_EQ(players[0]->Clip(), coin);
  EXPECT_EQ(players[1]->Clip(), beep);
  // With the action sounds off nothing plays.
  for (AudioSource* p : players) p->Stop();
  Modules::volumeAction = 0;
  Modules::PlayAudioClipFree(beep);
  for (AudioSource* p : players) EXPECT_FALSE(p->IsPlaying());
}

TEST_F(SoundPool, CoinsCloseTogetherClimbInPitchAndAPauseStartsAgain) {
  // One coin every 0.2 s of game time, then a 0.6 s gap; sounds less than 0.1 s
  // after the last one are dropped.
  struct Step {
    float wait;
    float pitch;  // -1: dropped
  } steps[] = {{0.2f, 0.75f}, {0.2f, 0.79f}, {0.2f, 0.83f}, {0.2f, 0.87f}, {0.2f, 0.91f},
               {0.2f, 0.95f}, {0.2f, 0.95f}, {0.04f, -1},   {0.6f, 0.75f}, {0.2f, 0.79f}};
  for (const Step& s : steps) {
    // A frame never advances game time by more than a third of a second.
    for (float left = s.wait; left > 1e-6f; left -= 0.2f) engine.Step(std::min(left, 0.2f));
    for (AudioSource* p : players) p->Stop();
    Modules::PlayAudioClipFree(coin, true);
    if (s.pitch < 0) {
      for (AudioSource* p : players) EXPECT_FALSE(p->IsPlaying());
      continue;
    }
    ASSERT_TRUE(players[0]->IsPlaying());
    EXPECT_NEAR(players[0]->Pitch(), s.pitch, 1e-4f);
  }
}

TEST_F(SoundPool, MusicLoopsOnTheObjectsOwnPlayerAtTheMusicVolume) {
  GameObject* screen = engine.CreateObject("CamContent");
  for (int volume : {1, 0}) {
    Modules::volumeBackground = volume;
    Modules::PlayAudioClipLoop(beep, *screen);
    auto players = screen->GetComponents<AudioSource>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players[0]->IsPlaying() && players[0]->Loop());
    EXPECT_EQ(players[0]->Volume(), static_cast<float>(volume));
  }
  Modules::volumeBackground = 1;
}

}  // namespace
}  // namespace zk::test

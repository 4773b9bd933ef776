/*
 * Tests when an AudioSource counts as playing, where its play position stands, and how its voice
 * in the mixer follows it. Most tests install no audio system, so the source must keep time purely
 * from engine steps. The position moves on by real time multiplied by pitch, whatever the time
 * scale. The later tests install a mixer and compare its voice count and rendered samples with
 * what the source was told to do.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSystem.h"

namespace zk::test {
namespace {

// Advances the engine's real time in 0.05 s frames.
void Advance(Engine& engine, double seconds) {
  // Rounding is needed because a quotient such as 0.95 / 0.05 may come out just below 19 and would
  // be cut to 18. Lengths between frames go to the nearest one: 0.06 s becomes a single frame.
  const int frames = static_cast<int>(std::lround(seconds / 0.05));
  for (int i = 0; i < frames; ++i) engine.Step(0.05f);
}

AudioClipRef OneSecond() { return AudioSynth::Tone("beep", Waveform::Sine, 440, 1.f); }

AudioSource* MakeSource(Engine& engine) {
  return engine.CreateObject("Speaker")->AddComponent<AudioSource>();
}

TEST(AudioSource, PlaysForTheClipLengthAtItsPitchWithoutADevice) {
  struct Case {
    float pitch;
    double stillPlayingAt, stoppedAt;
  } cases[] = {{1.f, 0.95, 1.05}, {0.5f, 1.95, 2.05}, {2.f, 0.45, 0.55}, {0.75f, 1.30, 1.36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Engine engine;
    AudioSource* s = MakeSource(engine);
    s->SetClip(OneSecond());
    s->SetPitch(c.pitch);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    Advance(engine, c.stillPlayingAt);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), c.stillPlayingAt * c.pitch, 1e-3);
    Advance(engine, c.stoppedAt - c.stillPlayingAt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.f);
  }
}

TEST(AudioSource, PitchChangesMidwayStretchTheRest) {
  Engine engine;
  AudioSource* s = MakeSource(engine);
  s->SetClip(OneSecond());
  s->Play();
  Advance(engine, 0.5);
  s->SetPitch(0.5f);  // the remaining half second now takes a whole second
  Advance(engine, 0.95);
  EXPECT_TRUE(s->IsPlaying());
  Advance(engine, 0.1);
  EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioSource, LoopStopRestartAndClipChange) {
  Engine engine;
  AudioSource* s = MakeSource(engine);
  s->SetClip(OneSecond());
  s->SetLoop(true);
  s->Play();
  Advance(engine, 3.25);
  EXPECT_TRUE(s->IsPlaying());
  // 3.25 s is a quarter second into the fourth pass.
  EXPECT_NEAR(s->Time(), 0.25, 1e-3);
  s->SetLoop(false);  // finishes the current pass
  // The position goes from 0.25 to 0.95 s, still inside the pass; the next 0.1 s carries it over
  // the end.
  Advance(engine, 0.7);
  EXPECT_TRUE(s->IsPlaying());
  Advance(engine, 0.1);
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  Advance(engine, 0.6);
  s->Play();  // from the beginning again
  EXPECT_NEAR(s->Time(), 0.0, 1e-6);
  Advance(engine, 0.6);
  // 1.2 s have gone by since the first Play, so the source can only still be playing because the
  // second one started it over.
  EXPECT_TRUE(s->IsPlaying());
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  // Changing the clip stops playback; the new clip does not take over the old position.
  s->SetClip(AudioSynth::Tone("other", Waveform::Square, 220, 1.f));
  EXPECT_FALSE(s->IsPlaying());
  s->SetClip(nullptr);
  // Play without a clip is harmless and leaves the source stopped.
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioSource, KeepsPlayingWhileTheGameIsPausedAndStopsWhenDeactivated) {
  Engine engine;
  AudioSource* s = MakeSource(engine);
  s->SetClip(OneSecond());
  engine.SetTimeScale(0);
  s->Play();
  Advance(engine, 1.1);  // real time passes while scaled time stands still
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  s->Play();  // refused while inactive
  EXPECT_FALSE(s->IsPlaying());
  s->gameObject().SetActive(true);
  // The object is active again here, so the disabled component alone must be enough to refuse
  // Play.
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheObjectWakes) {
  Engine engine;
  AudioSource* s = nullptr;
  {
    // Waking is held back until this scope closes. That leaves time to set the clip and
    // playOnAwake after the component has been added.
    Engine::BuildScope scope(engine);
    s = MakeSource(engine);
    s->SetClip(OneSecond());
    s->playOnAwake = true;
    EXPECT_FALSE(s->IsPlaying());
  }
  EXPECT_TRUE(s->IsPlaying());
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  s->gameObject().SetActive(true);  // and again on every activation
  EXPECT_TRUE(s->IsPlaying());
}

TEST(AudioSource, ItsVoiceInTheMixerFollowsIt) {
  Engine engine;
  // The reference stays valid only as long as the engine, whose audio system holds the mixer.
  Mixer& mixer = *AudioSystem::Install(engine, 48000, 2).GetMixer();
  AudioSource* a = MakeSource(engine);
  AudioSource* b = MakeSource(engine);
  a->SetClip(OneSecond());
  b->SetClip(OneSecond());
  a->Play();
  b->Play();
  EXPECT_EQ(mixer.ActiveVoices(), 2);
  a->Play();  // a restart replaces its voice
  EXPECT_EQ(mixer.ActiveVoices(), 2);
  a->Stop();
  EXPECT_EQ(mixer.ActiveVoices(), 1);
  b->gameObject().SetActive(false);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  b->gameObject().SetActive(true);
  b->Play();
  Destroy(&b->gameObject());
  // The count is read after a step, so the voice need not vanish within the Destroy call itself.
  engine.Step(0.01f);
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  // Volume and pitch reach the voice: a constant clip makes them readable in the output.
  AudioSource* dc = MakeSource(engine);
  dc->SetClip(AudioClip::Create("dc", 48000, 1, std::vector<float>(48000, 0.5f)));
  dc->SetVolume(0.5f);
  dc->Play();
  std::vector<float> out(2 * 16);
  mixer.Render(out.data(), 16);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  // Index 31 is the last sample of 16 stereo frames, so the mono clip must fill both channels to
  // the end.
  EXPECT_FLOAT_EQ(out[31], 0.25f);
  dc->SetVolume(0.f);
  mixer.Render(out.data(), 16);
  EXPECT_FLOAT_EQ(out[0], 0.f);
  EXPECT_TRUE(dc->IsPlaying());  // silent, still playing
}

TEST(AudioSource, PlayersDoNotKeepTheMixerAliveAfterTheEngine) {
  auto engine = std::make_unique<Engine>();
  // A weak pointer watches the mixer without keeping it alive; a shared one would make the final
  // check fail.
  std::weak_ptr<Mixer> mixer = AudioSystem::Install(*engine).GetMixer();
  AudioSource* s = MakeSource(*engine);
  s->SetClip(OneSecond());
  s->Play();
  EXPECT_EQ(mixer.lock()->ActiveVoices(), 1);
  // The source dies along with the engine, so s must not be used from here on.
  engine.reset();  // systems go before objects: the player finds its mixer gone
  EXPECT_TRUE(mixer.expired());
}

}  // namespace
}  // namespace zk::test

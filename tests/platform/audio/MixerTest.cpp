/*
 * Renders short clips through a Mixer into plain buffers and compares the output with sums worked
 * out by hand. Play returns a voice number that later calls use to change, query or stop the
 * voice, and Render both fills the buffer and moves the voices on. Nothing here needs a sound
 * device, so lengths can be checked to the exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Mixer.h"

namespace zk::test {
namespace {

// Equal samples stay equal under interpolation, so pitch and rate change only how long this clip
// lasts, not its level.
AudioClipRef Constant(float value, int frames, int rate = 48000, int channels = 1) {
  return AudioClip::Create("dc", rate, channels,
                           std::vector<float>(static_cast<size_t>(frames * channels), value));
}

// Index of the first output frame (channel 0) that is silent, or -1.
int FirstSilentFrame(const std::vector<float>& out, int channels) {
  // Only an exact zero counts as silence, so the clip under test must hold no zero samples itself.
  for (size_t f = 0; f * static_cast<size_t>(channels) < out.size(); ++f)
    if (out[f * static_cast<size_t>(channels)] == 0.f) return static_cast<int>(f);
  return -1;
}

TEST(Mixer, VoicesLastTheirLengthAtTheirPitchAndRate) {
  struct Case {
    int clipRate;
    float pitch;
    // 4800 frames times 48000 / clipRate, divided by pitch: a 24000 Hz clip at pitch 1 lasts 9600.
    // The 12000 frame buffer is longer than any case, so silence is always reached.
    int expectedFrames;  // output frames at 48 kHz before silence
  } cases[] = {
      {48000, 1.f, 4800}, {48000, 2.f, 2400}, {48000, 0.5f, 9600}, {24000, 1.f, 9600}, {96000, 1.f, 2400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
    Mixer mixer(48000, 1);
    int voice = mixer.Play(Constant(0.5f, 4800, c.clipRate), {c.pitch, 1.f, false});
    std::vector<float> out(12000);
    mixer.Render(out.data(), 12000);
    EXPECT_EQ(FirstSilentFrame(out, 1), c.expectedFrames);
    EXPECT_FALSE(mixer.IsActive(voice));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
  }
}

TEST(Mixer, SumsVoicesAppliesVolumesAndClips) {
  Mixer mixer(48000, 2);
  int a = mixer.Play(Constant(0.5f, 1000), {1.f, 0.5f, false});
  mixer.Play(Constant(-0.1f, 1000), {1.f, 1.f, false});
  std::vector<float> out(2 * 8);
  mixer.Render(out.data(), 8);
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.15f);  // 0.25 - 0.1, on both channels

  // Changes the volume of a voice already playing: its share rises from 0.25 to 0.5.
  mixer.Set(a, {1.f, 1.f, false});
  mixer.Play(Constant(0.9f, 1000), {1.f, 1.f, false});
  std::vector<int16_t> pcm(2 * 8);
  mixer.Render(pcm.data(), 8);
  EXPECT_EQ(pcm[0], 32767);  // 0.5 - 0.1 + 0.9 is clipped

  mixer.SetMasterVolume(0.5f);
  mixer.Render(pcm.data(), 8);
  // The sum 1.3 is halved to 0.65 before clipping. Clipping first would have given 0.5.
  EXPECT_EQ(pcm[0], static_cast<int16_t>(std::lround(0.65f * 32767.f)));
  mixer.StopAll();
  mixer.Render(out.data(), 8);
  for (float v : out) EXPECT_EQ(v, 0.f);
}

TEST(Mixer, LoopsWrapAndStereoMapsToTheOutput) {
  Mixer stereo(48000, 2);
  std::vector<float> lr = {0.2f, -0.4f, 0.2f, -0.4f, 0.2f, -0.4f, 0.2f, -0.4f};
  int voice = stereo.Play(AudioClip::Create("lr", 48000, 2, lr), {1.f, 1.f, true});
  std::vector<float> out(2 * 100);
  stereo.Render(out.data(), 100);
  // The clip has four frames, so frame 99 is the last one of the 25th pass.
  EXPECT_FLOAT_EQ(out[2 * 99], 0.2f);
  EXPECT_FLOAT_EQ(out[2 * 99 + 1], -0.4f);
  EXPECT_TRUE(stereo.IsActive(voice));
  stereo.Stop(voice);
  EXPECT_FALSE(stereo.IsActive(voice));

  Mixer mono(48000, 1);
  mono.Play(AudioClip::Create("lr", 48000, 2, lr), {1.f, 1.f, false});
  std::vector<float> m(4);
  mono.Render(m.data(), 4);
  // (0.2 - 0.4) / 2 is -0.1.
  EXPECT_FLOAT_EQ(m[0], -0.1f);  // both channels averaged
}

TEST(Mixer, InterpolatesBetweenFramesWhenResampling) {
  Mixer mixer(48000, 1);
  // At half the output rate each output frame moves half a source frame, so every second value
  // lies midway between two samples: 0.2 between 0 and 0.4.
  mixer.Play(AudioClip::Create("ramp", 24000, 1, {0.f, 0.4f, 0.8f}), {1.f, 1.f, false});
  std::vector<float> out(6);
  mixer.Render(out.data(), 6);
  EXPECT_FLOAT_EQ(out[0], 0.f);
  EXPECT_FLOAT_EQ(out[1], 0.2f);
  EXPECT_FLOAT_EQ(out[2], 0.4f);
  EXPECT_FLOAT_EQ(out[3], 0.6f);
  EXPECT_FLOAT_EQ(out[4], 0.8f);
}

}  // namespace
}  // namespace zk::test

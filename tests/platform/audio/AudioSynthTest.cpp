/*
 * Checks generated clips by measuring their samples: sign changes stand for frequency, the largest
 * magnitude for loudness, and single samples for envelope shape. The synth functions return new
 * clips, which the tests compare with values worked out by hand. Combining functions leave out
 * clips of another sample rate and log a line, and clip creation answers a bad format with an
 * empty clip instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "TestLog.h"
#include "platform/audio/AudioSynth.h"

namespace zk::test {
namespace {

// Compares neighbouring samples, so it suits mono clips only; interleaved channels would be
// compared with each other. Zero counts as positive, and an empty clip gives 0.
int ZeroCrossings(const AudioClip& clip) {
  int n = 0;
  const auto& s = clip.Samples();
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

float Peak(const AudioClip& clip) {
  float p = 0;
  for (float v : clip.Samples()) p = std::max(p, std::fabs(v));
  return p;
}

TEST(AudioSynth, TonesHaveTheirFrequencyLengthAndPeak) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
    SCOPED_TRACE(static_cast<int>(w));
    AudioClipRef tone = AudioSynth::Tone("t", w, 440.f, 0.5f, 0.6f);
    // Half a second at the default rate of 44100 Hz.
    EXPECT_EQ(tone->Frames(), 22050);
    EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
    EXPECT_EQ(tone->Channels(), 1);
    EXPECT_NEAR(Peak(*tone), 0.6f, 0.01f);
    // Two sign changes per period (the sawtooth's second one is its drop).
    EXPECT_NEAR(ZeroCrossings(*tone), 2 * 220, 2);
  }
  AudioClipRef sweep = AudioSynth::Sweep("s", Waveform::Sine, 200.f, 600.f, 1.f);
  // 400 Hz on average for one second makes 400 periods with two sign changes each. The tolerance
  // covers the ends of the clip.
  EXPECT_NEAR(ZeroCrossings(*sweep), 2 * 400, 3);  // the mean frequency
  EXPECT_EQ(AudioSynth::Tone("none", Waveform::Sine, 440.f, -1.f)->Frames(), 0);
}

TEST(AudioSynth, NoiseIsRepeatableBySeedAndCentred) {
  AudioClipRef a = AudioSynth::Noise("n", 0.5f, 0.4f, 7);
  AudioClipRef b = AudioSynth::Noise("n", 0.5f, 0.4f, 7);
  AudioClipRef c = AudioSynth::Noise("n", 0.5f, 0.4f, 8);
  EXPECT_EQ(a->Samples(), b->Samples());
  EXPECT_NE(a->Samples(), c->Samples());
  EXPECT_LE(Peak(*a), 0.4f);
  // The lower bound shows that the noise really uses its range and is not merely quiet.
  EXPECT_GT(Peak(*a), 0.35f);
  // The start value 0.0 makes the sum a double; an integer 0 would cut off each partial sum.
  const double mean = std::accumulate(a->Samples().begin(), a->Samples().end(), 0.0) / a->Frames();
  EXPECT_NEAR(mean, 0.0, 0.01);
}

TEST(AudioSynth, EnvelopeShapesAttackSustainAndRelease) {
  AudioClipRef flat = AudioClip::Create("flat", 8000, 1, std::vector<float>(8000, 1.f));
  // At 8000 Hz the attack covers frames 0 to 800, the decay 800 to 1600 down to the level 0.5, and
  // the release the last 1600 frames from 6400 on.
  AudioClipRef shaped = AudioSynth::WithEnvelope(*flat, {0.1f, 0.1f, 0.5f, 0.2f});
  ASSERT_EQ(shaped->Frames(), 8000);
  EXPECT_FLOAT_EQ(shaped->Sample(0, 0), 0.f);
  EXPECT_NEAR(shaped->Sample(400, 0), 0.5f, 1e-3);    // half way up the attack
  EXPECT_NEAR(shaped->Sample(800, 0), 1.f, 1e-3);     // peak
  EXPECT_NEAR(shaped->Sample(1200, 0), 0.75f, 1e-3);  // half way down the decay
  EXPECT_NEAR(shaped->Sample(4000, 0), 0.5f, 1e-3);   // sustain
  EXPECT_NEAR(shaped->Sample(7200, 0), 0.25f, 1e-3);  // half way through the release
  EXPECT_FLOAT_EQ(shaped->Sample(7999, 0), 0.f);
}

TEST(AudioSynth, MixConcatAndGainCombineCompatibleClips) {
  AudioClipRef a = AudioClip::Create("a", 8000, 1, {0.5f, 0.5f});
  AudioClipRef b = AudioClip::Create("b", 8000, 1, {0.7f, -0.2f, 0.1f});
  AudioClipRef alien = AudioClip::Create("alien", 16000, 1, {1.f});
  LogRecorder log;
  // The result is as long as the longest accepted clip, so the third sample is b's alone. The null
  // entry is skipped without a log line: the two lines counted below are one each from Mix and
  // Concat.
  AudioClipRef mix = AudioSynth::Mix("m", {a, b, alien, nullptr});
  EXPECT_EQ(mix->Samples(), (std::vector<float>{1.f, 0.3f, 0.1f}));  // 1.2 clamped
  AudioClipRef chain = AudioSynth::Concat("c", {a, alien, b});
  EXPECT_EQ(chain->Samples(), (std::vector<float>{0.5f, 0.5f, 0.7f, -0.2f, 0.1f}));
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("alien"));
  // 0.7 doubled is 1.4 and is clamped to 1, while the other samples simply scale.
  EXPECT_EQ(AudioSynth::WithGain(*b, 2.f)->Samples(), (std::vector<float>{1.f, -0.4f, 0.2f}));
  EXPECT_EQ(AudioSynth::Mix("empty", {})->Frames(), 0);
}

TEST(AudioClip, BadFormatsBecomeSilenceWithALogLine) {
  LogRecorder log;
  // Three samples cannot be split into stereo frames. The next two clips have matching sample
  // counts and are refused for six channels and for a rate of 100 Hz.
  EXPECT_EQ(AudioClip::Create("odd", 44100, 2, {0.1f, 0.2f, 0.3f})->Frames(), 0);
  EXPECT_EQ(AudioClip::Create("surround", 44100, 6, std::vector<float>(12))->Frames(), 0);
  EXPECT_EQ(AudioClip::Create("slow", 100, 1, {0.1f})->Frames(), 0);
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_TRUE(log.Contains("\"odd\""));
  AudioClipRef ok = AudioClip::Create("ok", 44100, 2, {0.1f, 0.2f});
  EXPECT_EQ(ok->Frames(), 1);
  EXPECT_FLOAT_EQ(ok->Sample(0, 1), 0.2f);
  // Reading past the last frame yields silence, not an error.
  EXPECT_EQ(ok->Sample(1, 0), 0.f);
}

}  // namespace
}  // namespace zk::test

/*
 * Computes sound clips sample by sample. The generators turn a duration into a frame count, fill a
 * mono buffer and hand it to AudioClip::Create, which decides whether the sample rate is
 * acceptable. The shaping and combining functions copy samples out of finished clips, change the
 * copy and make a new clip, leaving their inputs as they were. In combinations the first non-null
 * clip sets the format the others have to match.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zk::AudioSynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

size_t FrameCount(float seconds, int sampleRate) {
  // Written as a negated comparison so that NaN, which compares false with everything, also gives
  // 0 frames.
  if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
  return static_cast<size_t>(std::llround(static_cast<double>(seconds) * sampleRate));
}

// One period of the wave at phase in [0, 1).
float Wave(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.f : -1.f;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back: at 0.75 it is 3 - 4 * 0.75 = 0.
    case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::Sawtooth: return static_cast<float>(2.0 * phase - 1.0);
  }
  return 0.f;
}

AudioClipRef Oscillate(std::string name, Waveform wave, float fromHz, float toHz, float seconds,
                       float amplitude, int sampleRate) {
  const size_t frames = FrameCount(seconds, sampleRate);
  std::vector<float> samples(frames);
  const float peak = std::clamp(amplitude, 0.f, 1.f);
  double phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    samples[i] = peak * Wave(wave, phase);
    // Runs from 0 on the first frame to 1 on the last, where the sweep arrives at toHz; a single
    // frame would otherwise divide 0 by 0.
    const double t = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
    // Advancing the phase by the current frequency keeps a sweep continuous.
    phase += (fromHz + (toHz - fromHz) * t) / sampleRate;
    // Keeps only the fraction, since Wave expects a phase within one period.
    phase -= std::floor(phase);
  }
  return AudioClip::Create(std::move(name), sampleRate, 1, std::move(samples));
}

bool Compatible(const AudioClip& first, const AudioClip& other, const std::string& name) {
  if (first.SampleRate() == other.SampleRate() && first.Channels() == other.Channels()) return true;
  Log::Warn("audio clip \"", name, "\": \"", other.Name(), "\" has another format than \"", first.Name(),
            "\"; left out");
  return false;
}

}  // namespace

AudioClipRef Tone(std::string name, Waveform wave, float frequency, float seconds, float amplitude,
                  int sampleRate) {
  return Oscillate(std::move(name), wave, frequency, frequency, seconds, amplitude, sampleRate);
}

AudioClipRef Sweep(std::string name, Waveform wave, float fromHz, float toHz, float seconds, float amplitude,
                   int sampleRate) {
  return Oscillate(std::move(name), wave, fromHz, toHz, seconds, amplitude, sampleRate);
}

AudioClipRef Noise(std::string name, float seconds, float amplitude, uint32_t seed, int sampleRate) {
  const size_t frames = FrameCount(seconds, sampleRate);
  std::vector<float> samples(frames);
  const float peak = std::clamp(amplitude, 0.f, 1.f);
  // Xorshift never leaves state 0, which would make every sample the same, so seed 0 is replaced.
  uint32_t state = seed ? seed : 0x9e3779b9u;
  for (float& s : samples) {
    // xorshift32: cheap, and independent of the game's random generator.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state onto [-1, 1]: a state of 2147483648, the middle, gives 0.
    s = peak * (static_cast<float>(state) / 2147483648.f - 1.f);
  }
  return AudioClip::Create(std::move(name), sampleRate, 1, std::move(samples));
}

AudioClipRef Silence(std::string name, float seconds, int sampleRate) {
  return AudioClip::Create(std::move(name), sampleRate, 1,
                           std::vector<float>(FrameCount(seconds, sampleRate)));
}

AudioClipRef WithEnvelope(const AudioClip& clip, const Envelope& e) {
  const int rate = clip.SampleRate();
  const int frames = clip.Frames();
  const double attack = std::max(0.f, e.attack) * rate;
  const double decay = std::max(0.f, e.decay) * rate;
  const double release = std::max(0.f, e.release) * rate;
  const double sustain = std::clamp(e.sustain, 0.f, 1.f);
  const double releaseStart = std::max(0.0, frames - release);
  std::vector<float> samples = clip.Samples();
  for (int f = 0; f < frames; ++f) {
    const double x = f;
    double level;
    // A phase of zero length is skipped by its own condition, so neither division sees a zero.
    // Halfway through a decay to 0.7 the level is 1 - 0.3 * 0.5 = 0.85.
    if (x < attack)
      level = x / attack;
    else if (x < attack + decay)
      level = 1.0 - (1.0 - sustain) * (x - attack) / decay;
    else
      level = sustain;
    // The release scales whatever level the other phases have reached, so it may overlap them in a
    // short clip. With 10 frames and a release of 4 it starts at frame 6 with factor (10 - 1 - 6)
    // / 3 = 1 and reaches 0 at frame 9, the last.
    if (x >= releaseStart && release > 0)
      level *= std::max(0.0, (frames - 1 - x) / std::max(1.0, release - 1));
    for (int c = 0; c < clip.Channels(); ++c)
      samples[static_cast<size_t>(f) * static_cast<size_t>(clip.Channels()) + static_cast<size_t>(c)] *=
          static_cast<float>(level);
  }
  return AudioClip::Create(clip.Name(), rate, clip.Channels(), std::move(samples));
}

AudioClipRef WithGain(const AudioClip& clip, float gain) {
  std::vector<float> samples = clip.Samples();
  for (float& s : samples) s = std::clamp(s * gain, -1.f, 1.f);
  return AudioClip::Create(clip.Name(), clip.SampleRate(), clip.Channels(), std::move(samples));
}

AudioClipRef Mix(std::string name, const std::vector<AudioClipRef>& clips) {
  // Plain pointers are enough here, since the caller's list keeps the clips alive during the call.
  std::vector<const AudioClip*> parts;
  for (const AudioClipRef& c : clips)
    if (c && (parts.empty() || Compatible(*parts.front(), *c, name))) parts.push_back(c.get());
  if (parts.empty()) return Silence(std::move(name), 0);
  size_t longest = 0;
  for (const AudioClip* c : parts) longest = std::max(longest, c->Samples().size());
  std::vector<float> samples(longest);
  for (const AudioClip* c : parts)
    for (size_t i = 0; i < c->Samples().size(); ++i) samples[i] += c->Samples()[i];
  // Clamped only after the whole sum: 0.7 + 0.7 - 0.5 stays 0.9, while clamping along the way
  // would give 0.5.
  for (float& s : samples) s = std::clamp(s, -1.f, 1.f);
  return AudioClip::Create(std::move(name), parts.front()->SampleRate(), parts.front()->Channels(),
                           std::move(samples));
}

AudioClipRef Concat(std::string name, const std::vector<AudioClipRef>& clips) {
  std::vector<const AudioClip*> parts;
  for (const AudioClipRef& c : clips)
    if (c && (parts.empty() || Compatible(*parts.front(), *c, name))) parts.push_back(c.get());
  // With nothing to join there is no format to take over, so the result is an empty clip at the
  // default rate.
  if (parts.empty()) return Silence(std::move(name), 0);
  std::vector<float> samples;
  for (const AudioClip* c : parts) samples.insert(samples.end(), c->Samples().begin(), c->Samples().end());
  return AudioClip::Create(std::move(name), parts.front()->SampleRate(), parts.front()->Channels(),
                           std::move(samples));
}

}  // namespace zk::AudioSynth

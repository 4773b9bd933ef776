#pragma once
// Clips made by code: tones, sweeps, noise, envelopes and their combinations,
// so the game's sounds need no files. All clips made here are mono.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace zk {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

/// Attack, decay and release in seconds; sustain is a level in [0, 1]. The release
/// ends at the clip's end.
struct Envelope {
  float attack = 0.01f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
};

namespace AudioSynth {

inline constexpr int kSampleRate = 44100;

/// A steady tone; amplitude is the peak in [0, 1].
AudioClipRef Tone(std::string name, Waveform wave, float frequency, float seconds, float amplitude = 0.5f,
                  int sampleRate = kSampleRate);
/// A tone gliding linearly in frequency from fromHz to toHz, without clicks.
AudioClipRef Sweep(std::string name, Waveform wave, float fromHz, float toHz, float seconds,
                   float amplitude = 0.5f, int sampleRate = kSampleRate);
/// White noise from its own generator: the same seed gives the same clip.
AudioClipRef Noise(std::string name, float seconds, float amplitude = 0.5f, uint32_t seed = 1,
                   int sampleRate = kSampleRate);
AudioClipRef Silence(std::string name, float seconds, int sampleRate = kSampleRate);
/// The clip shaped by the envelope.
AudioClipRef WithEnvelope(const AudioClip& clip, const Envelope& envelope);
/// The clip with every sample times gain (clamped to [-1, 1]).
AudioClipRef WithGain(const AudioClip& clip, float gain);
/// The clips played together (as long as the longest), clamped to [-1, 1]. Clips of
/// another sample rate or channel count than the first are left out, with a log line.
AudioClipRef Mix(std::string name, const std::vector<AudioClipRef>& clips);
/// The clips one after another, under the same rule.
AudioClipRef Concat(std::string name, const std::vector<AudioClipRef>& clips);

}  // namespace AudioSynth
}  // namespace zk

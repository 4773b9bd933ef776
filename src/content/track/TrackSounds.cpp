/*
 * Synthesises three horn clips from simple waveforms and hands them out by name. Each builder
 * mixes its tones and shapes the mix with an envelope; the lookup builds all three on its first
 * call, whatever name is asked for, and returns the same shared clips from then on.
 */
#include "content/track/TrackSounds.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSynth.h"

namespace zk {

namespace {
using namespace AudioSynth;

AudioClipRef TrainHorn() {
  // Two reeds a minor third apart, held, with a soft start and a fading end.
  AudioClipRef chord = Mix("Horn", {Tone("a", Waveform::Sawtooth, 311.f, 0.9f, 0.22f),
                                    Tone("b", Waveform::Sawtooth, 370.f, 0.9f, 0.18f),
                                    Tone("c", Waveform::Square, 155.5f, 0.9f, 0.06f)});
  return WithEnvelope(*chord, {0.04f, 0.1f, 0.85f, 0.3f});
}

AudioClipRef TramBell() {
  // The upper tone is twice the lower, 2640 against 1320, so it rings an octave above. Each strike
  // is shaped before the two are joined.
  auto ding = [](const char* name) {
    AudioClipRef d = Mix(name, {Tone("f", Waveform::Sine, 1320.f, 0.35f, 0.35f),
                                Tone("o", Waveform::Sine, 2640.f, 0.35f, 0.1f)});
    return WithEnvelope(*d, {0.002f, 0.05f, 0.35f, 0.28f});
  };
  return Concat("Bell", {ding("d1"), ding("d2")});
}

AudioClipRef ShipHorn() {
  AudioClipRef low = Mix("Ship", {Tone("a", Waveform::Sawtooth, 98.f, 1.4f, 0.3f),
                                  Tone("b", Waveform::Triangle, 196.f, 1.4f, 0.15f)});
  return WithEnvelope(*low, {0.15f, 0.2f, 0.8f, 0.5f});
}
}  // namespace

AudioClipRef TrackSounds::Horn(std::string_view name) {
  static const AudioClipRef horn = TrainHorn(), bell = TramBell(), ship = ShipHorn();
  if (name == "Horn") return horn;
  if (name == "Bell") return bell;
  if (name == "Ship") return ship;
  // Names match exactly, case included: "horn" ends here, so callers must check for null.
  return nullptr;
}

}  // namespace zk

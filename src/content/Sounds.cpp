// The game's sounds, made by code: short envelopes over tones, sweeps and noise,
// the bonus road's looping tune built from notes, and the two themes (Music.h).

#include "content/Sounds.h"

#include <cmath>

#include "content/Music.h"
#include "core/Modules.h"
#include "platform/audio/AudioSynth.h"

namespace zk::Sounds {

namespace {
using namespace AudioSynth;

AudioClipRef Shaped(AudioClipRef clip, Envelope e) { return WithEnvelope(*clip, e); }

AudioClipRef Blip(const char* name, Waveform w, float hz, float seconds, float amp = 0.35f) {
  return Shaped(Tone(name, w, hz, seconds, amp), {0.005f, seconds * 0.3f, 0.4f, seconds * 0.5f});
}

AudioClipRef Glide(const char* name, Waveform w, float from, float to, float seconds, float amp = 0.3f) {
  return Shaped(Sweep(name, w, from, to, seconds, amp), {0.005f, seconds * 0.2f, 0.6f, seconds * 0.6f});
}

AudioClipRef Burst(const char* name, float seconds, float amp, uint32_t seed) {
  return Shaped(Noise(name, seconds, amp, seed), {0.002f, seconds * 0.2f, 0.3f, seconds * 0.7f});
}

float Note(int semitonesFromA4) { return 440.f * std::pow(2.f, static_cast<float>(semitonesFromA4) / 12.f); }

/// A short tune: each entry a note (semitones from A4, or a rest below -40) of one beat.
AudioClipRef Tune(const char* name, const std::vector<int>& notes, float beat, Waveform lead, float amp) {
  std::vector<AudioClipRef> parts;
  for (int n : notes) {
    if (n < -40) {
      parts.push_back(Silence("rest", beat));
      continue;
    }
    AudioClipRef tone = Mix("note", {Tone("lead", lead, Note(n), beat, amp),
                                     Tone("bass", Waveform::Triangle, Note(n - 24), beat, amp * 0.7f)});
    parts.push_back(Shaped(tone, {0.01f, beat * 0.3f, 0.55f, beat * 0.35f}));
  }
  return Concat(name, parts);
}
}  // namespace

void Fill() {
  if (Modules::audioButton) return;
  Modules::audioButton = Blip("Button", Waveform::Square, 880, 0.07f, 0.2f);
  Modules::audioTapPlay = Glide("TapPlay", Waveform::Square, 440, 990, 0.18f, 0.22f);
  Modules::audioOpenBox =
      Mix("OpenBox", {Glide("a", Waveform::Triangle, 300, 1200, 0.5f), Burst("b", 0.3f, 0.15f, 7)});
  Modules::audioSwipeMove = Burst("SwipeMove", 0.12f, 0.25f, 11);
  Modules::audioSwipeUp = Glide("SwipeUp", Waveform::Triangle, 300, 700, 0.18f);
  Modules::audioSwipeDown = Glide("SwipeDown", Waveform::Triangle, 600, 220, 0.18f);
  Modules::audioUpSkis = Glide("UpSkis", Waveform::Sawtooth, 200, 900, 0.4f, 0.2f);
  Modules::audioCollider =
      Mix("Collider", {Burst("n", 0.18f, 0.4f, 3), Blip("t", Waveform::Square, 120, 0.18f, 0.3f)});
  // A frontal crash: a low thud falling in pitch, a crunch and a short metal clang.
  Modules::audioColliderDie =
      WithGain(*Mix("ColliderDie",
                    {Glide("thud", Waveform::Sine, 120, 38, 0.55f, 0.9f), Burst("crunch", 0.45f, 0.55f, 5),
                     Glide("body", Waveform::Sawtooth, 180, 50, 0.5f, 0.3f),
                     Blip("clang", Waveform::Triangle, 1250, 0.25f, 0.12f)}),
               1.0f);
  // A fall out of the world: a long whistle dropping away.
  Modules::audioFall = Mix("Fall", {Glide("whistle", Waveform::Sine, 900, 180, 1.2f, 0.3f),
                                    Shaped(Noise("air", 1.2f, 0.12f, 21), {0.2f, 0.3f, 0.8f, 0.6f})});
  Modules::audioSurprise =
      Concat("Surprise", {Blip("a", Waveform::Square, 660, 0.1f), Blip("b", Waveform::Square, 520, 0.18f)});
  Modules::audioShowMessage = Glide("ShowMessage", Waveform::Sine, 500, 800, 0.2f);
  Modules::audioRocket =
      Mix("Rocket", {Burst("n", 1.0f, 0.3f, 9), Glide("t", Waveform::Sawtooth, 90, 160, 1.0f, 0.15f)});
  Modules::audioCable = Glide("Cable", Waveform::Sawtooth, 120, 260, 0.8f, 0.2f);
  Modules::audioTrapoline = Glide("Trampoline", Waveform::Sine, 180, 900, 0.35f, 0.4f);
  Modules::audioBrokenGlass =
      Mix("BrokenGlass", {Burst("n", 0.5f, 0.45f, 13), Blip("t", Waveform::Sine, 2600, 0.3f, 0.15f)});
  Modules::audioParReborn = Glide("Reborn", Waveform::Triangle, 220, 1320, 0.7f, 0.3f);
  Modules::audioParColSkis =
      Mix("SkisCrash", {Burst("n", 0.35f, 0.4f, 17), Glide("t", Waveform::Square, 900, 200, 0.35f, 0.2f)});
  Modules::audioBonusText =
      Concat("BonusText", {Blip("a", Waveform::Square, 784, 0.09f), Blip("b", Waveform::Square, 988, 0.09f),
                           Blip("c", Waveform::Square, 1319, 0.16f)});
  Modules::audioEatBonusBox = Concat(
      "EatBonusBox", {Blip("a", Waveform::Triangle, 660, 0.08f), Blip("b", Waveform::Triangle, 990, 0.12f)});
  // The chaser's whistle and siren.
  Modules::audioPoStart = Concat(
      "PoStart", {Blip("a", Waveform::Sine, 1800, 0.15f, 0.3f), Blip("b", Waveform::Sine, 1800, 0.3f, 0.3f)});
  Modules::audioPoNear = Concat("PoNear", {Glide("a", Waveform::Square, 700, 950, 0.3f, 0.15f),
                                           Glide("b", Waveform::Square, 950, 700, 0.3f, 0.15f)});
  Modules::audioPoFar = Glide("PoFar", Waveform::Square, 800, 500, 0.5f, 0.08f);
  Modules::audioRoadBonus = Tune("RoadBonus", {0, 7, 12, 7, 3, 10, 15, 10, 5, 12, 17, 12, 7, 14, 19, 14},
                                 0.14f, Waveform::Sawtooth, 0.07f);
}

void FillMusic() {
  // The menu theme plays wherever the game asks for the background music; the music's
  // cross-fade swaps in the run theme during a run.
  Modules::audioBackgrond = Music::MenuTheme();
  Music::RunTheme();
}

}  // namespace zk::Sounds

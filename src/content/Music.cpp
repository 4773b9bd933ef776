// Songs rendered note by note into one buffer. Every voice is a small oscillator
// with its own envelope; notes that ring past the song's end wrap round to its
// start, so the loop point has no seam. The melody is written from a motif that
// later phrases vary (refitted to new chords, a changed ending, an octave up), so
// the song does not sound like a loop of a few bars.

#include "content/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zk::Music {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRate = static_cast<float>(kSampleRate);

/// One sine period in a table, indexed by the top 12 bits of a 32-bit phase: the
/// voices call it millions of times, and a phase in whole periods wraps for free
/// (k times a phase is the k-th harmonic's phase).
const std::array<float, 4096>& SineTable() {
  static const std::array<float, 4096> table = [] {
    std::array<float, 4096> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = std::sin(2.f * kPi * static_cast<float>(i) / 4096.f);
    return t;
  }();
  return table;
}

inline float Sin(uint32_t phase) { return SineTable()[phase >> 20]; }

inline float Triangle(uint32_t phase) {
  const float f = static_cast<float>(phase) * (1.f / 4294967296.f);
  return f < 0.5f ? 4.f * f - 1.f : 3.f - 4.f * f;
}

/// The phase step of a frequency, one sample long.
inline uint32_t Step(float hz) {
  return static_cast<uint32_t>(static_cast<double>(hz) / kRate * 4294967296.0);
}

float Frequency(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

/// Its own small generator: the same song every time, and no draw from the game's.
struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  float Unit() { return static_cast<float>(Next() & 0xFFFF) / 65535.f * 2.f - 1.f; }
};

enum class Voice { pad, bass, lead, arp, kick, snare, hat };

/// A chord by its root's scale degree (0 the key's tonic) in the song's scale.
struct Bar {
  int chord = 0;
};

class Song {
 public:
  Song(float bpm, int bars, int key, std::array<int, 7> scale)
      : beat_(60.f / bpm),
        key_(key),
        scale_(scale),
        frames_(static_cast<size_t>(std::lround(static_cast<float>(bars) * 4.f * beat_ * kRate))),
        out_(frames_, 0.f),
        echo_(frames_, 0.f) {}

  float Beat() const { return beat_; }

  /// The midi note of a scale degree (any integer: 7 is the tonic an octave up).
  int Midi(int degree, int octave) const {
    const int o = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int d = degree - 7 * o;
    return key_ + 12 * (octave + o) + scale_[static_cast<size_t>(d)];
  }

  /// Renders one note; start and length in beats.
  void Note(Voice voice, float startBeat, float beats, int midi, float amp, uint32_t seed = 1) {
    const float hz = Frequency(midi);
    const float length = beats * beat_;
    float attack = 0.01f, release = 0.08f;
    float decay = 0;  // exponential decay time constant; 0 holds
    float tail = release;
    switch (voice) {
      case Voice::pad: attack = 0.35f, release = 0.6f, tail = 0.6f; break;
      case Voice::bass: attack = 0.006f, decay = 0.45f, release = 0.06f; break;
      case Voice::lead: attack = 0.015f, release = 0.12f, tail = 0.12f; break;
      case Voice::arp: attack = 0.003f, decay = 0.12f, release = 0.05f; break;
      case Voice::kick: attack = 0.001f, decay = 0.13f, tail = 0.2f; break;
      case Voice::snare: attack = 0.001f, decay = 0.07f, tail = 0.15f; break;
      case Voice::hat: attack = 0.001f, decay = 0.018f, tail = 0.05f; break;
    }
    const size_t start = static_cast<size_t>(std::lround(startBeat * beat_ * kRate));
    const size_t count = static_cast<size_t>((length + tail) * kRate);
    Lcg noise{seed * 2654435761u + 12345u};
    float lastNoise = 0;
    // The exponential decay, one multiplication a sample.
    float fall = 1.f;
    const float fallStep = decay > 0 ? std::exp(-1.f / (decay * kRate)) : 1.f;
    std::vector<float>& into = voice == Voice::lead || voice == Voice::arp ? echo_ : out_;
    const uint32_t step = Step(hz), stepUp = Step(hz * 1.003f), stepDown = Step(hz * 0.997f);
    const uint32_t vibratoStep = Step(5.5f);
    // A 0.4 % swing of the pitch at 5.5 Hz, as a phase offset (its integral), in periods.
    const float vibratoDepth = hz * 0.004f / (2.f * kPi * 5.5f) * 4294967296.f;
    const float kickFall = std::exp(-1.f / (0.03f * kRate)), snareFall = std::exp(-1.f / (0.04f * kRate));
    uint32_t phase = 0, phaseUp = 0, phaseDown = 0, vibrato = 0, toneSnare = 0;
    float kickSweep = 1.f, snareTone = 1.f;
    size_t at = start % frames_;
    for (size_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) * (1.f / kRate);
      float env = t < attack ? t / attack : 1.f;
      if (decay > 0 && t >= attack) {
        env *= fall;
        fall *= fallStep;
      }
      if (t > length) env *= std::max(0.f, 1.f - (t - length) / release);
      if (env <= 0.0005f && t > attack) break;
      float s = 0;
      switch (voice) {
        case Voice::pad:
          // Two triangles a few cents apart and a soft sine an octave down: a slow chorus.
          s = 0.4f * Triangle(phaseUp) + 0.4f * Triangle(phaseDown) + 0.3f * Sin(phase >> 1);
          phaseUp += stepUp;
          phaseDown += stepDown;
          phase += step;
          break;
        case Voice::bass: {
          const float b = Sin(phase) + 0.35f * Sin(2u * phase) + 0.12f * Sin(3u * phase);
          s = b / (1.f + 0.3f * std::fabs(b));
          phase += step;
          break;
        }
        case Voice::lead: {
          // Odd harmonics rolled off (a reed's colour) with a vibrato that comes in late.
          const uint32_t q =
              t > 0.18f ? phase + static_cast<uint32_t>(static_cast<int32_t>(vibratoDepth * Sin(vibrato)))
                        : phase;
          s = Sin(q) + 0.28f * Sin(3u * q) + 0.08f * Sin(5u * q) + 0.15f * Sin(2u * q);
          phase += step;
          vibrato += vibratoStep;
          break;
        }
        case Voice::arp:
          s = Triangle(phase) * 0.8f + 0.2f * Sin(2u * phase);
          phase += step;
          break;
        case Voice::kick:
          // The pitch falls from 150 to 48 Hz over the first 60 ms.
          s = Sin(phase);
          phase += Step(48.f + 102.f * kickSweep);
          kickSweep *= kickFall;
          break;
        case Voice::snare:
          s = 0.7f * noise.Unit() + 0.5f * Sin(toneSnare) * snareTone;
          toneSnare += Step(190.f);
          snareTone *= snareFall;
          break;
        case Voice::hat: {
          // Differences of white noise: the hiss without its low end.
          const float n = noise.Unit();
          s = n - lastNoise;
          lastNoise = n;
          break;
        }
      }
      into[at] += amp * env * s;
      if (++at == frames_) at = 0;
    }
  }

  /// A chord on the pad: the root, third and fifth of the degree, held for beats.
  void Chord(float startBeat, float beats, int degree, float amp) {
    for (int k : {0, 2, 4}) Note(Voice::pad, startBeat, beats, Midi(degree + k, 0), amp);
  }

  /// The song, with the lead's echo, scaled to a peak of 0.8.
  AudioClipRef Finish(const char* name) {
    // A feedback echo of three eighths on the lead and the arpeggio, wrapping like the notes.
    const size_t delay = static_cast<size_t>(1.5f * beat_ * kRate);
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < frames_; ++i) {
        const float wet = echo_[(i + frames_ - delay) % frames_];
        if (pass == 1) out_[i] += echo_[i];
        if (pass == 0) echo_[i] += 0.32f * wet;
      }
    float peak = 0;
    for (float s : out_) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
      for (float& s : out_) s *= 0.8f / peak;
    return AudioClip::Create(name, kSampleRate, 1, std::move(out_));
  }

 private:
  float beat_;
  int key_;
  std::array<int, 7> scale_;
  size_t frames_;
  std::vector<float> out_, echo_;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

/// A melody note: start and length in beats from its bar, and a scale degree.
struct Tone {
  float at, beats;
  int degree;
};
using Phrase = std::vector<std::vector<Tone>>;  // one list of notes per bar

/// Rhythms of one bar in beats (each sums to 4).
const std::vector<std::vector<float>>& Rhythms() {
  static const std::vector<std::vector<float>> r = {
      {1, 0.5f, 0.5f, 1, 1},       {0.5f, 0.5f, 1, 0.5f, 0.5f, 1},
      {1.5f, 0.5f, 1, 1},          {1, 1, 2},
      {0.5f, 0.5f, 0.5f, 0.5f, 2}, {2, 1, 1},
      {1, 0.5f, 0.5f, 0.5f, 1.5f}, {0.75f, 0.75f, 0.5f, 2},
  };
  return r;
}

/// The chord tone of degree chord nearest to the given degree.
int NearestChordTone(int degree, int chord) {
  int best = chord, bestGap = 99;
  for (int octave = -2; octave <= 2; ++octave)
    for (int k : {0, 2, 4}) {
      const int c = chord + k + 7 * octave;
      const int gap = std::abs(c - degree);
      if (gap < bestGap) best = c, bestGap = gap;
    }
  return best;
}

/// A new phrase over the chords: strong beats on chord tones, steps in between,
/// kept within about an octave and a half above the tonic.
Phrase Compose(const std::vector<int>& chords, Lcg& rng, int start) {
  Phrase phrase;
  int at = start;
  for (int chord : chords) {
    std::vector<Tone> bar;
    float t = 0;
    for (float beats : Rhythms()[static_cast<size_t>(rng.Below(static_cast<int>(Rhythms().size())))]) {
      const bool strong = std::fmod(t, 2.f) == 0.f;
      if (strong) {
        at = NearestChordTone(at + rng.Below(3) - 1, chord);
      } else {
        const int steps[] = {-2, -1, -1, 1, 1, 2};
        at += steps[rng.Below(6)];
      }
      if (at > 10) at -= 2;
      if (at < -1) at += 2;
      bar.push_back({t, beats, at});
      t += beats;
    }
    phrase.push_back(bar);
  }
  return phrase;
}

/// The phrase's rhythm and contour over other chords: each note keeps its distance
/// from its bar's chord root, and strong beats are pulled back onto chord tones.
Phrase Refit(const Phrase& phrase, const std::vector<int>& fromChords, const std::vector<int>& toChords) {
  Phrase out = phrase;
  for (size_t b = 0; b < out.size(); ++b)
    for (Tone& n : out[b]) {
      n.degree += toChords[b] - fromChords[b];
      if (std::fmod(n.at, 2.f) == 0.f) n.degree = NearestChordTone(n.degree, toChords[b]);
      while (n.degree > 10) n.degree -= 7;
    }
  return out;
}

/// The phrase ending on the tonic, held: the close of a section.
Phrase Cadence(Phrase phrase) {
  std::vector<Tone>& last = phrase.back();
  while (last.size() > 2 && last.back().at >= 2.f) last.pop_back();
  const float end = last.back().at + last.back().beats;
  if (end < 4.f) last.push_back({end, 4.f - end, 7});
  last.back().degree = last.back().degree > 3 ? 7 : 0;
  return phrase;
}

void PlayPhrase(Song& song, const Phrase& phrase, int firstBar, float amp, int octave) {
  for (size_t b = 0; b < phrase.size(); ++b)
    for (const Tone& n : phrase[b])
      song.Note(Voice::lead, 4.f * static_cast<float>(firstBar + static_cast<int>(b)) + n.at, n.beats * 0.92f,
                song.Midi(n.degree, octave), amp);
}

std::vector<int> Slice(const std::vector<int>& chords, size_t from, size_t count) {
  return {chords.begin() + static_cast<long>(from), chords.begin() + static_cast<long>(from + count)};
}

AudioClipRef RenderMenuTheme() {
  // C major: intro, A (eight bars), B (four), A varied (four), and back round.
  const std::vector<int> chords = {0, 5, 3, 4, 0, 4, 5, 3, 0, 4, 3, 4, 5, 2, 3, 4, 0, 4, 5, 3};
  Song song(96, static_cast<int>(chords.size()), 60, kMajor);
  for (size_t b = 0; b < chords.size(); ++b) {
    const float bar = 4.f * static_cast<float>(b);
    const int c = chords[b];
    song.Chord(bar, 4, c, 0.055f);
    // The bass walks root, fifth, root an octave up, fifth.
    const int walk[] = {0, 4, 7, 4};
    for (int k = 0; k < 4; ++k) song.Note(Voice::bass, bar + k, 0.9f, song.Midi(c + walk[k], -2), 0.22f);
    const bool drums = b >= 4;
    for (int k = 0; k < 8; ++k)
      song.Note(Voice::hat, bar + 0.5f * k, 0.05f, 0, k % 2 ? 0.05f : 0.08f,
                static_cast<uint32_t>(b * 8 + k));
    if (drums) {
      song.Note(Voice::kick, bar, 0.2f, 0, 0.5f);
      song.Note(Voice::kick, bar + 2.5f, 0.2f, 0, 0.35f);
      song.Note(Voice::snare, bar + 1, 0.1f, 0, 0.16f, static_cast<uint32_t>(b));
      song.Note(Voice::snare, bar + 3, 0.1f, 0, 0.16f, static_cast<uint32_t>(b + 99));
    }
    // A soft arpeggio over the last section.
    if (b >= 16)
      for (int k = 0; k < 8; ++k)
        song.Note(Voice::arp, bar + 0.5f * k, 0.4f, song.Midi(c + (k % 4 == 3 ? 2 : (k % 4) * 2), 1), 0.05f);
  }
  Lcg rng{2024};
  const Phrase a = Compose(Slice(chords, 4, 2), rng, 4);
  const Phrase b = Compose(Slice(chords, 8, 2), rng, 6);
  const Phrase bridge = Compose(Slice(chords, 12, 4), rng, 2);
  PlayPhrase(song, a, 4, 0.2f, 0);
  PlayPhrase(song, Refit(a, Slice(chords, 4, 2), Slice(chords, 6, 2)), 6, 0.2f, 0);
  PlayPhrase(song, b, 8, 0.2f, 0);
  PlayPhrase(song, Cadence(Refit(a, Slice(chords, 4, 2), Slice(chords, 10, 2))), 10, 0.2f, 0);
  PlayPhrase(song, bridge, 12, 0.18f, 0);
  // The motif again an octave up, and a closing phrase that leads back to the intro.
  PlayPhrase(song, Refit(a, Slice(chords, 4, 2), Slice(chords, 16, 2)), 16, 0.15f, 1);
  PlayPhrase(song, Cadence(Refit(b, Slice(chords, 8, 2), Slice(chords, 18, 2))), 18, 0.17f, 0);
  return song.Finish("MenuTheme");
}

AudioClipRef RenderRunTheme() {
  // A minor: intro, A (eight bars), B (eight), A varied (four), and back round.
  const std::vector<int> chords = {0, 5, 2, 6, 0, 5, 2, 6, 0, 5, 3, 4, 3, 4, 2, 5, 3, 6, 4, 4, 0, 5, 2, 6};
  Song song(132, static_cast<int>(chords.size()), 57, kMinor);
  for (size_t b = 0; b < chords.size(); ++b) {
    const float bar = 4.f * static_cast<float>(b);
    const int c = chords[b];
    song.Chord(bar, 4, c, b < 4 ? 0.035f : 0.045f);
    // Driving eighths on the bass, the octave on the off-beats.
    for (int k = 0; k < 8; ++k)
      song.Note(Voice::bass, bar + 0.5f * k, 0.42f, song.Midi(c, k % 2 ? -1 : -2), 0.2f);
    // Four on the floor, the snare on two and four, sixteenth hats with accents.
    for (int k = 0; k < 4; ++k) song.Note(Voice::kick, bar + k, 0.2f, 0, 0.55f);
    if (b >= 2) {
      song.Note(Voice::snare, bar + 1, 0.1f, 0, 0.2f, static_cast<uint32_t>(b));
      song.Note(Voice::snare, bar + 3, 0.1f, 0, 0.2f, static_cast<uint32_t>(b + 77));
      if (b % 4 == 3) song.Note(Voice::snare, bar + 3.75f, 0.1f, 0, 0.12f, static_cast<uint32_t>(b + 55));
    }
    for (int k = 0; k < 16; ++k)
      song.Note(Voice::hat, bar + 0.25f * k, 0.03f, 0, k % 4 == 2 ? 0.09f : 0.04f,
                static_cast<uint32_t>(b * 16 + k));
    // A sixteenth arpeggio up and down the chord, through the intro and the B section.
    if (b < 4 || (b >= 12 && b < 20)) {
      const int up[] = {0, 2, 4, 7, 4, 2, 0, 2};
      for (int k = 0; k < 16; ++k)
        song.Note(Voice::arp, bar + 0.25f * k, 0.2f, song.Midi(c + up[k % 8], 1), 0.045f);
    }
  }
  Lcg rng{7};
  const Phrase a = Compose(Slice(chords, 4, 2), rng, 4);
  const Phrase b = Compose(Slice(chords, 8, 2), rng, 2);
  const Phrase c = Compose(Slice(chords, 12, 4), rng, 7);
  PlayPhrase(song, a, 4, 0.19f, 0);
  PlayPhrase(song, Refit(a, Slice(chords, 4, 2), Slice(chords, 6, 2)), 6, 0.19f, 0);
  PlayPhrase(song, b, 8, 0.19f, 0);
  PlayPhrase(song, Cadence(Refit(a, Slice(chords, 4, 2), Slice(chords, 10, 2))), 10, 0.19f, 0);
  PlayPhrase(song, c, 12, 0.17f, 0);
  PlayPhrase(song, Cadence(Refit(c, Slice(chords, 12, 4), Slice(chords, 16, 4))), 16, 0.17f, 0);
  PlayPhrase(song, Refit(a, Slice(chords, 4, 2), Slice(chords, 20, 2)), 20, 0.14f, 1);
  PlayPhrase(song, Refit(b, Slice(chords, 8, 2), Slice(chords, 22, 2)), 22, 0.16f, 0);
  return song.Finish("RunTheme");
}

}  // namespace

AudioClipRef MenuTheme() {
  static const AudioClipRef theme = RenderMenuTheme();
  return theme;
}

AudioClipRef RunTheme() {
  static const AudioClipRef theme = RenderRunTheme();
  return theme;
}

}  // namespace zk::Music

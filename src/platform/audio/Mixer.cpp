/*
 * Resamples and sums the active voices into the caller's buffer. Play adds a voice to a list, Set
 * and Stop find it by id, and both Render overloads go through MixLocked, which advances the
 * voices and drops the finished ones. The list and the master volume are shared between threads,
 * so the public methods that touch them hold the mutex while they do.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zk {

Mixer::Mixer(int sampleRate, int channels)
    : sampleRate_(std::clamp(sampleRate, 8000, 192000)), channels_(channels == 1 ? 1 : 2) {}

int Mixer::Play(AudioClipRef clip, VoiceSettings settings) {
  std::lock_guard lock(mutex_);
  const int id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;
  // A null or empty clip still gets an id but no voice; this also keeps the length above 0 for the
  // fmod in MixLocked.
  if (clip && clip->Frames() > 0) voices_.push_back({id, std::move(clip), settings, 0.0});
  return id;
}

void Mixer::Set(int voice, VoiceSettings settings) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == voice) v.settings = settings;
}

void Mixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool Mixer::IsActive(int voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

int Mixer::ActiveVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = std::clamp(volume, 0.f, 1.f);
}

// The caller must already hold mutex_, which is not recursive and so can't be taken again here.
void Mixer::MixLocked(float* out, int frames) {
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
  std::fill(out, out + count, 0.f);
  for (Voice& v : voices_) {
    const AudioClip& clip = *v.clip;
    const int length = clip.Frames();
    const int clipChannels = clip.Channels();
    const float* data = clip.Samples().data();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer moves on by
    // 0.91875.
    const double step = std::max(0.0, static_cast<double>(v.settings.pitch)) * clip.SampleRate() /
                        static_cast<double>(sampleRate_);
    const float gain = v.settings.volume * masterVolume_;
    const bool loop = v.settings.loop;
    // Sample c of frame i, with the frame after the last one silent (or the first, in a loop).
    auto at = [&](int i, int c) -> float {
      if (i >= length) {
        if (!loop) return 0.f;
        i = 0;
      }
      return data[static_cast<size_t>(i) * static_cast<size_t>(clipChannels) + static_cast<size_t>(c)];
    };
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!loop) break;
        // Keeps the overshoot, so a loop doesn't drift: length 100 and position 100.5 continue at
        // 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      // Linear interpolation between neighbouring frames.
      const int i0 = static_cast<int>(v.position);
      // At position 2.25 this is 0.25, which mixes three quarters of frame 2 with a quarter of
      // frame 3.
      const float t = static_cast<float>(v.position - i0);
      float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels_);
      const float l0 = at(i0, 0), l1 = at(i0 + 1, 0);
      const float left = l0 + t * (l1 - l0);
      if (clipChannels == 2) {
        const float r0 = at(i0, 1), r1 = at(i0 + 1, 1);
        const float right = r0 + t * (r1 - r0);
        if (channels_ == 2) {
          frame[0] += gain * left;
          frame[1] += gain * right;
        } else {
          // Averages the two channels, so folding stereo down to mono doesn't double the level.
          frame[0] += gain * 0.5f * (left + right);
        }
      } else {
        frame[0] += gain * left;
        if (channels_ == 2) frame[1] += gain * left;
      }
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.settings.loop && v.position >= v.clip->Frames(); });
  for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void Mixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  MixLocked(out, frames);
}

void Mixer::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
  // The buffer only grows, so requests of a steady size allocate once.
  if (scratch_.size() < count) scratch_.resize(count);
  MixLocked(scratch_.data(), frames);
  // MixLocked has clamped to [-1, 1], so the product stays within -32767 and 32767 and fits 16
  // bits.
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(std::lround(scratch_[i] * 32767.f));
}

}  // namespace zk

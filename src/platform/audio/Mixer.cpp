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

void Mixer::MixLocked(float* out, int frames) {
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
  std::fill(out, out + count, 0.f);
  for (Voice& v : voices_) {
    const AudioClip& clip = *v.clip;
    const int length = clip.Frames();
    const double step = std::max(0.0, static_cast<double>(v.settings.pitch)) * clip.SampleRate() /
                        static_cast<double>(sampleRate_);
    const float gain = v.settings.volume * masterVolume_;
    const bool stereoClip = clip.Channels() == 2;
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.settings.loop) break;
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      // Linear interpolation between neighbouring frames; a loop wraps to its start.
      const int i0 = static_cast<int>(v.position);
      const int i1 = i0 + 1 < length ? i0 + 1 : (v.settings.loop ? 0 : length);
      const float t = static_cast<float>(v.position - i0);
      float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels_);
      if (channels_ == 2) {
        const int right = stereoClip ? 1 : 0;
        frame[0] += gain * (clip.Sample(i0, 0) + t * (clip.Sample(i1, 0) - clip.Sample(i0, 0)));
        frame[1] += gain * (clip.Sample(i0, right) + t * (clip.Sample(i1, right) - clip.Sample(i0, right)));
      } else {
        float a = clip.Sample(i0, 0), b = clip.Sample(i1, 0);
        if (stereoClip) {
          a = 0.5f * (a + clip.Sample(i0, 1));
          b = 0.5f * (b + clip.Sample(i1, 1));
        }
        frame[0] += gain * (a + t * (b - a));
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
  if (scratch_.size() < count) scratch_.resize(count);
  MixLocked(scratch_.data(), frames);
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(std::lround(scratch_[i] * 32767.f));
}

}  // namespace zk

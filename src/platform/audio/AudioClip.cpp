/*
 * Checks the format before making a clip, so that the accessors' divisions by channel count and
 * sample rate have valid divisors, and reads single samples with bounds checks.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Log.h"

namespace zk {

AudioClip::AudioClip(Key, std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

AudioClipRef AudioClip::Create(std::string name, int sampleRate, int channels, std::vector<float> samples) {
  // The samples must fill whole frames: 5 samples in 2 channels leave 5 % 2 = 1 over and are
  // refused.
  if ((channels != 1 && channels != 2) || sampleRate < 8000 || sampleRate > 192000 ||
      samples.size() % static_cast<size_t>(channels == 2 ? 2 : 1) != 0) {
    Log::Warn("audio clip \"", name, "\": ", channels, " channels at ", sampleRate, " Hz with ",
              samples.size(), " samples is not a clip; using silence");
    return std::make_shared<const AudioClip>(Key{}, std::move(name), 44100, 1, std::vector<float>{});
  }
  return std::make_shared<const AudioClip>(Key{}, std::move(name), sampleRate, channels, std::move(samples));
}

float AudioClip::Sample(int frame, int channel) const {
  if (frame < 0 || frame >= Frames() || channel < 0 || channel >= channels_) return 0.f;
  // Frames are interleaved, so frame 3, channel 1 of a stereo clip is sample 3 * 2 + 1 = 7.
  return samples_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel)];
}

}  // namespace zk

#pragma once
// A sound in memory: interleaved float samples. Clips never change once made,
// so the game thread and the audio device's thread can share them freely.

#include <memory>
#include <string>
#include <vector>

namespace zk {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  struct Key {};  // clips are made through Create
  AudioClip(Key, std::string name, int sampleRate, int channels, std::vector<float> samples);

  /// A clip of interleaved samples in [-1, 1]; channels 1 or 2, sampleRate 8000 to 192000.
  /// Bad arguments give an empty mono clip and a log line naming the clip.
  static AudioClipRef Create(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  /// Sample frames (one sample per channel each).
  int Frames() const { return static_cast<int>(samples_.size()) / channels_; }
  /// Length in seconds at pitch 1.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
  /// Interleaved samples, Frames() * Channels() of them.
  const std::vector<float>& Samples() const { return samples_; }
  /// The sample of a frame and channel; 0 outside the clip.
  float Sample(int frame, int channel) const;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace zk

#pragma once
// Mixes the playing voices into the sample buffers an audio device asks for.
// The game thread starts, changes and stops voices; the device's thread calls
// Render. Both take one short lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace zk {

struct VoiceSettings {
  float pitch = 1.f;
  float volume = 1.f;
  bool loop = false;
};

class Mixer {
 public:
  /// Output format: sampleRate frames per second, 1 or 2 interleaved channels.
  explicit Mixer(int sampleRate = 48000, int channels = 2);

  /// The output format.
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }

  /// Starts the clip from its beginning; returns the voice's id (never 0).
  int Play(AudioClipRef clip, VoiceSettings settings);
  /// Changes a playing voice; unknown or finished voices are ignored.
  void Set(int voice, VoiceSettings settings);
  /// Ends a voice at once (unknown ids are ignored).
  void Stop(int voice);
  void StopAll();
  /// True while the voice has samples left (always for a looping one) and was not stopped.
  bool IsActive(int voice) const;
  int ActiveVoices() const;
  /// Scales everything (0 silences); clamped to [0, 1].
  void SetMasterVolume(float volume);

  /// Writes frames * Channels() mixed samples in [-1, 1]; finished voices are dropped.
  void Render(float* out, int frames);
  /// The same, as signed 16-bit samples.
  void Render(int16_t* out, int frames);

 private:
  struct Voice {
    int id;
    AudioClipRef clip;
    VoiceSettings settings;
    double position = 0;  // in clip frames
  };
  void MixLocked(float* out, int frames);

  int sampleRate_, channels_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  float masterVolume_ = 1.f;
  int nextId_ = 1;
};

}  // namespace zk

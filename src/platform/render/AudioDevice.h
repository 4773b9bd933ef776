#pragma once
// The desktop's sound output: an SDL audio device whose thread pulls mixed
// samples from the engine's mixer. Without a device the game runs silent.

#include <memory>
#include <string>

namespace zk {

class Mixer;

class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Opens the default output in the mixer's format and starts playing; when no
  /// device opens, logs one line and returns false (the mixer is simply not drained).
  bool Open(std::shared_ptr<Mixer> mixer);
  /// Stops the device thread; the mixer is released.
  void Close();
  bool IsOpen() const;
  /// "pulseaudio 48000 Hz, 2 channels" of the open device, empty when closed.
  std::string Description() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zk

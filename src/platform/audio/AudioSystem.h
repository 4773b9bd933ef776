#pragma once
// The engine's audio output: owns the mixer that sound players feed and that the
// front end's audio device drains. Without it (headless runs, tests) players
// still keep time, so game rules that wait for a sound behave the same.

#include <memory>

#include "platform/Engine.h"
#include "platform/audio/Mixer.h"

namespace zk {

class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(int sampleRate = 48000, int channels = 2);

  /// Adds the audio system to the engine, or returns the one it has.
  static AudioSystem& Install(Engine& engine, int sampleRate = 48000, int channels = 2);
  /// The audio system of the current engine, if any.
  static AudioSystem* Current();

  /// Shared so the device callback can keep the mixer alive while it renders.
  const std::shared_ptr<Mixer>& GetMixer() const { return mixer_; }

 private:
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace zk

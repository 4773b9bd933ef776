/*
 * Creates the mixer together with the system, and finds or adds that system on an engine.
 */
#include "platform/audio/AudioSystem.h"

namespace zk {

AudioSystem::AudioSystem(int sampleRate, int channels)
    : mixer_(std::make_shared<Mixer>(sampleRate, channels)) {}

AudioSystem& AudioSystem::Install(Engine& engine, int sampleRate, int channels) {
  // An existing system keeps its format; the rate and channels passed here are then ignored.
  if (AudioSystem* existing = engine.GetSystem<AudioSystem>()) return *existing;
  return engine.AddSystem<AudioSystem>(sampleRate, channels);
}

AudioSystem* AudioSystem::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace zk

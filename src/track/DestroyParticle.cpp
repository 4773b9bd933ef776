/*
 * Plays the sound, clears the particles at reducedEffect 2 or more and schedules the object's
 * removal, all in Start.
 */
#include "track/DestroyParticle.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace zk {

void DestroyParticle::Start() {
  if (!listSound.empty())
    sound = listSound[static_cast<size_t>(LookRandom::Range(0, static_cast<int>(listSound.size())))];
  if (sound) Modules::PlayAudioClipFree(sound, sound->Name() == "EatCoin");
  auto* effect = gameObject().GetComponent<ParticleSystem>();
  if (effect && Modules::reducedEffect >= 2) effect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // With timeMore 0.5 and an effect duration of 2 the object goes after 2.5 seconds.
  if (timeMore >= 0) Engine::Current().Destroy(&gameObject(), timeMore + (effect ? effect->duration : 0.f));
}

}  // namespace zk

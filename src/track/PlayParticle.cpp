/*
 * Plays a sound and restarts the particle systems found on the direct children, while IsPlay
 * judges the whole effect by the first child alone.
 */
#include "track/PlayParticle.h"

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace zk {

bool PlayParticle::IsPlay() const {
  const auto& children = transform().Children();
  // An effect without children, or whose first child has no particle system, counts as not
  // playing.
  if (children.empty()) return false;
  const auto* effect = children.front()->gameObject().GetComponent<ParticleSystem>();
  return effect && effect->IsPlaying();
}

void PlayParticle::Play(bool isCoins) {
  Modules::PlayAudioClipFree(audioPlay, isCoins);
  if (Modules::reducedEffect >= 2) return;
  for (Transform* child : transform().Children())
    if (auto* effect = child->gameObject().GetComponent<ParticleSystem>()) effect->Play(true);
}

}  // namespace zk

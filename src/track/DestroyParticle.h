#pragma once
// A one-off effect that plays its sound when it appears and removes itself once
// its particles are done. At the lowest effect level only the sound remains.

#include <vector>

#include "platform/Behaviour.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class DestroyParticle : public Behaviour {
 public:
  ZK_BEHAVIOUR(DestroyParticle)

  AudioClipRef sound;
  /// When not empty, one of these is played instead of sound, chosen at random.
  std::vector<AudioClipRef> listSound;
  /// Seconds the object outlives its particle effect; below 0 it stays.
  float timeMore = 0;

 protected:
  void Start() override;
};

}  // namespace zk

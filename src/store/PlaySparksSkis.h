#pragma once
// Sparks from the sides of a hoverboard riding along a wall.

#include "platform/Behaviour.h"

namespace zk {

class ParticleSystem;

class PlaySparksSkis : public Behaviour {
 public:
  ZK_BEHAVIOUR(PlaySparksSkis)

  Ref<ParticleSystem> parLeft, parRight;

  /// Restarts the sparks of that side (with their children).
  void PlayParticle(bool leftSide);
};

}  // namespace zk

#pragma once
// A pooled collection effect: a sound and the particle effects of its children,
// replayed on every use. At the lowest effect level only the sound plays.

#include "platform/Behaviour.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class PlayParticle : public Behaviour {
 public:
  ZK_BEHAVIOUR(PlayParticle)

  AudioClipRef audioPlay;

  /// Whether the particle effect of the first child is still playing.
  bool IsPlay() const;
  /// Plays the sound (with the coin pitch ramp when isCoins), then every child's effect.
  void Play(bool isCoins);
};

}  // namespace zk

/*
 * Stops and replays the sparks of one side; a side without a particle system is skipped.
 */
#include "store/PlaySparksSkis.h"

#include "platform/particles/ParticleSystem.h"

namespace zk {

void PlaySparksSkis::PlayParticle(bool leftSide) {
  ParticleSystem* p = leftSide ? parLeft.Get() : parRight.Get();
  if (!p) return;
  p->Stop(true);
  p->Play(true);
}

}  // namespace zk

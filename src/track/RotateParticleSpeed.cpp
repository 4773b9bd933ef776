/*
 * Sets the object's y angle every frame from the current screen size, and clears its live
 * particles at effect level 2 or above.
 */
#include "track/RotateParticleSpeed.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/particles/ParticleSystem.h"

namespace zk {

float RotateParticleSpeed::AngleFor(int screenWidth, int screenHeight, float numChange) {
  // A whole-number quotient on purpose: every portrait screen counts as 0.
  const int aspect = screenHeight > 0 ? screenWidth / screenHeight : 0;
  // With numChange 15, aspect 0 gives -135 and aspect 1 (such as 1920 by 1080) gives -135 + 25 =
  // -110; aspect 2 would give -85 and is clamped to -110.
  const float angle = (-120 - numChange) + numChange * static_cast<float>(aspect) * 1.6666666f;
  return std::clamp(angle, -135.f, -110.f);
}

void RotateParticleSpeed::Update() {
  transform().SetLocalEulerAngles({0, AngleFor(Screen::Width(), Screen::Height(), numChange), 0});
  if (Modules::reducedEffect >= 2)
    if (auto* lines = gameObject().GetComponent<ParticleSystem>(); lines && lines->IsAlive())
      lines->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace zk

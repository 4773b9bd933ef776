/*
 * Computes the sky's rotation from the game clock instead of adding to it, so after skipped
 * updates it jumps to the angle for the current time.
 */
#include "track/RotateSkyBox.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Sky.h"

namespace zk {

void RotateSkyBox::Update() {
  if (Modules::reducedEffect > 1) return;
  const MaterialRef& sky = myMatSky ? myMatSky : RenderSettings::skybox;
  if (sky) sky->SetFloat(Sky::kRotation, static_cast<float>(Time::Now()) * speed);
}

}  // namespace zk

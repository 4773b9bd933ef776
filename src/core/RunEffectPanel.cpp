/*
 * Triggers the opening animation at start and schedules the panel's destruction after timeRun
 * seconds; without startOpen neither happens.
 */
#include "core/RunEffectPanel.h"

#include "core/SceneOps.h"
#include "platform/Engine.h"

namespace zk {

void RunEffectPanel::Start() {
  if (!startOpen) return;
  SceneOps::SetTrigger(&gameObject(), "TriOpen");
  Engine::Current().Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() { SceneOps::SetTrigger(&gameObject(), "TriClose"); }

}  // namespace zk

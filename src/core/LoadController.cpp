/*
 * Runs the loading as a chain of delayed calls made by name. The pools are published in Modules
 * first, the terrain pool starts a second later, and its progress is then polled until the bar is
 * full and the next scene opens.
 */
#include "core/LoadController.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "track/CreatePoolTerrains.h"

namespace zk {

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  Invoke("CallRun", 1.0f);
}

void LoadController::CallRun() {
  if (auto* pool = poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr) pool->CallStart();
  Invoke("CheckProgress", 0.02f);
}

void LoadController::CheckProgress() {
  auto* pool = poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
  // Without a pool component the progress counts as full, so the chain still reaches the next
  // scene.
  const float fill = pool ? pool->GetPercent() : 1.f;
  if (imgProgress) {
    imgProgress->SetFillAmount(fill);
    imgProgress->SetColor(Color::Lerp(colorStart, colorEnd, fill));
  }
  if (fill < 1.f) {
    Invoke("CheckProgress", 0.02f);
    return;
  }
  if (effectPanel) {
    effectPanel->SetActive(true);
    SceneOps::CallOn(effectPanel, "CallClose");
  }
  Invoke("NextScene", 1.2f);
}

void LoadController::NextScene() {
  CancelInvoke();
  Engine::Current().LoadScene(nameSceneLoad);
}

}  // namespace zk

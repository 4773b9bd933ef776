/*
 * Builds the segment pool gradually: CallStart resets the counters and lists, then each physics
 * step turns the code at scene indexI, position indexJ into one hidden instance. Instances gather
 * in listTerrainNow, which CloseFinishedScenes moves into listUseTerrain when the scene's codes
 * run out, so scene indexes match in both scene lists.
 */
#include "track/CreatePoolTerrains.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "track/TerrainInformation.h"

namespace zk {

void CreatePoolTerrains::CallStart() {
  indexI = 0;
  indexJ = 0;
  totalObject = 0;
  runTime = 0;
  listTerrainNow.clear();
  listUseTerrain.clear();
  for (const ListCodeTerrain& scene : listSceneTerrain)
    totalObject += static_cast<int>(scene.listTerrain.size());
  mesStart = true;
  // Closes leading scenes without codes at once; with no codes at all, FixedUpdate would return
  // before reaching its own call.
  CloseFinishedScenes();
}

float CreatePoolTerrains::GetPercent() const {
  if (!mesStart) return 0.f;
  if (totalObject <= 0) return 1.f;
  return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::CloseFinishedScenes() {
  // Also passes over scenes with no codes, which would otherwise never be closed.
  while (indexI < static_cast<int>(listSceneTerrain.size()) &&
         indexJ >= static_cast<int>(listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size())) {
    listUseTerrain.push_back({std::move(listTerrainNow)});
    listTerrainNow.clear();
    ++indexI;
    indexJ = 0;
  }
}

Ref<TerrainInformation> CreatePoolTerrains::BuildOne(const std::string& code) {
  for (const SegmentTemplate& t : listTypeTerrain) {
    if (t.codeTerrain != code) continue;
    GameObject* instance = Instantiate(t.prefab, &transform());
    if (!instance) return nullptr;
    TerrainInformation* info = instance->GetComponent<TerrainInformation>();
    if (!info) {
      Log::Error("segment template ", code, " has no TerrainInformation; its pool entry stays empty");
      instance->SetActive(false);
      return nullptr;
    }
    info->GetStart();
    instance->SetActive(false);
    return info;
  }
  Log::Error("scene ", indexI, " lists segment code ", code,
             " that has no template; its pool entry stays empty");
  return nullptr;
}

void CreatePoolTerrains::FixedUpdate() {
  if (!mesStart || runTime >= totalObject) return;
  CloseFinishedScenes();
  if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
  const std::string& code =
      listSceneTerrain[static_cast<size_t>(indexI)].listTerrain[static_cast<size_t>(indexJ)];
  // A failed build still adds an empty entry, which keeps entry k matched to code k and lets
  // runTime reach totalObject.
  listTerrainNow.push_back(BuildOne(code));
  ++runTime;
  ++indexJ;
  // Closed in the same step, so the last scene is already in listUseTerrain when IsBuilt turns
  // true.
  CloseFinishedScenes();
}

}  // namespace zk

#include "track/TerrainController.h"

#include "core/Modules.h"

namespace zk {

// The streaming itself arrives with the track; until then the track stays where it was saved.
void TerrainController::ResetTerrain() {}

ResumePoint TerrainController::GetPointRunTerrain() {
  GetListCodeTerrainNow();
  return {static_cast<float>(Modules::indexTypeTerrain), static_cast<float>(Modules::indexRunTerrain),
          Modules::pointRunTerrain, Modules::pointHeroTerrain};
}

void TerrainController::GetListCodeTerrainNow() { listCodeTerrain = Modules::listCodeTerrain; }

}  // namespace zk

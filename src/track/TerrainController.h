#pragma once
// The endless track: the chain of shown segments sliding towards the runner.

#include <string>

#include "platform/Behaviour.h"

namespace zk {

/// Where a run ended: scene index, code index, z of the first shown segment, ground height.
struct ResumePoint {
  float sceneIndex = 0, codeIndex = 0, z = 0, ground = 0;
};

class TerrainController : public Behaviour {
 public:
  ZK_BEHAVIOUR(TerrainController)

  std::string listCodeTerrain;

  /// Rebuilds the track for a new run from the saved resume point.
  void ResetTerrain();
  /// The resume point of the current track.
  ResumePoint GetPointRunTerrain();
  /// Sets listCodeTerrain to the codes of the shown segments.
  void GetListCodeTerrainNow();
};

}  // namespace zk

#pragma once
// The segment pool: one hidden instance per position of every scene's code
// list, built at loading one instance per physics step.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace zk {

class TerrainInformation;

/// A segment kind: its code and the template that builds it.
struct SegmentTemplate {
  std::string codeTerrain;
  PrefabRef prefab;
};

/// One scene's segment order.
struct ListCodeTerrain {
  std::vector<std::string> listTerrain;
};

/// One scene's pooled instances; entry k is the instance for code k (empty when no template matched).
struct ListUseTerrain {
  std::vector<Ref<TerrainInformation>> listTerrain;
};

class CreatePoolTerrains : public Behaviour {
 public:
  ZK_BEHAVIOUR(CreatePoolTerrains, ZK_METHOD(CreatePoolTerrains, CallStart))

  std::vector<SegmentTemplate> listTypeTerrain;
  std::vector<ListCodeTerrain> listSceneTerrain;
  std::vector<ListUseTerrain> listUseTerrain;
  int totalObject = 0;
  int runTime = 0;
  bool mesStart = false;
  int indexI = 0;
  int indexJ = 0;
  std::vector<Ref<TerrainInformation>> listTerrainNow;

  /// Starts building the pool (one instance per physics step from now on).
  void CallStart();
  /// Loading progress, runTime / totalObject; 1 when there is nothing to build, 0 before the start.
  float GetPercent() const;
  /// True once every scene's instances exist.
  bool IsBuilt() const { return mesStart && runTime >= totalObject; }

 protected:
  void FixedUpdate() override;

 private:
  void CloseFinishedScenes();
  Ref<TerrainInformation> BuildOne(const std::string& code);
};

}  // namespace zk

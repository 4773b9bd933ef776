/*
 * Loads the track content from disk and copies it into the two objects it configures: segment
 * templates and scene code lists go to the pool, tuning values and scene lists to the controller.
 * Both setups only read the content.
 */
#include "content/track/TrackStage.h"

#include "content/track/SegmentBuilder.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TrackLoader.h"

namespace zk {

TrackContent TrackStage::LoadContent(const std::string& dataDir) {
  std::vector<std::string> errors;
  TrackContent content = TrackLoader::LoadDirectory(dataDir + "/track", errors);
  for (const std::string& e : errors) Log::Error("track content: ", e);
  return content;
}

const TrackContent& TrackStage::GameContent() {
  // Loaded on the first call and kept for the rest of the run, so later edits to the data files
  // are not picked up.
  static const TrackContent content = LoadContent(ZORVIK_DATA_DIR);
  return content;
}

void TrackStage::SetupPool(CreatePoolTerrains& pool, const TrackContent& content) {
  // Both lists are emptied before filling, so a repeated call replaces the entries instead of
  // doubling them.
  pool.listTypeTerrain.clear();
  for (const SegmentDef& s : content.segments)
    pool.listTypeTerrain.push_back({s.code, SegmentBuilder::MakeTemplate(s)});
  pool.listSceneTerrain.clear();
  for (const SceneDef& scene : content.scenes) pool.listSceneTerrain.push_back({scene.codes});
}

void TrackStage::SetupController(TerrainController& track, const TrackContent& content) {
  const TrackSettings& s = content.settings;
  track.numEditSpeed = s.numEditSpeed;
  track.pointBySpeed = s.pointBySpeed;
  track.timeChangeSpeed = s.timeChangeSpeed;
  track.stepSpeedMove = s.stepSpeedMove;
  track.destanShowMore = s.destanShowMore;
  track.maxShowTerrainFront = s.maxShowTerrainFront;
  track.maxShowTerrainBack = s.maxShowTerrainBack;
  // The same limits go into both pairs, so a front limit of 5 starts as 5 in maxShowTerrainFront
  // and originMaxShowFront alike.
  track.originMaxShowFront = s.maxShowTerrainFront;
  track.originMaxShowBack = s.maxShowTerrainBack;
  track.listIndexScenesNormal = content.NormalScenes();
  track.listIndexScenesBonus = content.BonusScenes();
}

}  // namespace zk

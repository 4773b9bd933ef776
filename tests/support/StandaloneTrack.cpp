/*
 * Puts the segment pool and the track controller on two new objects, then steps the engine until
 * the pool reports itself built. The pool is filled from the content and set in
 * Modules::poolTerrains before the controller is made. A pool that misses the frame limit is
 * logged and the track still returned, so a caller that needs it complete must ask IsBuilt.
 */
#include "platform/GameObject.h"
#include "support/StandaloneTrack.h"

#include "content/track/TrackStage.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"

namespace zk {

StandaloneTrack StandaloneTrack::Build(Engine& engine, const TrackContent& content, float frameSeconds) {
  StandaloneTrack stage;
  stage.pool = GameObject::Create("PoolTerrains");
  stage.builder = stage.pool->AddComponent<CreatePoolTerrains>();
  engine.DontDestroyOnLoad(stage.pool);
  TrackStage::SetupPool(*stage.builder, content);
  Modules::poolTerrains = stage.pool;
  stage.camera = GameObject::Create("MainCamera");
  stage.track = stage.camera->AddComponent<TerrainController>();
  TrackStage::SetupController(*stage.track, content);
  stage.builder->CallStart();
  const long long start = engine.FrameCount();
  // One instance per physics step; bounded so that a broken pool cannot hang a tool.
  const long long limit = 10 + static_cast<long long>(stage.builder->totalObject) * 4 + 100;
  while (!stage.builder->IsBuilt() && engine.FrameCount() - start < limit) engine.Step(frameSeconds);
  // A difference, so frames the engine ran before this call are left out.
  stage.loadingFrames = engine.FrameCount() - start;
  if (!stage.builder->IsBuilt()) Log::Error("track: the segment pool did not finish building");
  return stage;
}

}  // namespace zk

#pragma once
// Puts the track content into the scene: loads data/track/, fills the segment
// pool with one template per kind and the scenes' code lists, tunes the track
// controller, and builds a stand-alone track for tools, tests and benchmarks.

#include <string>

#include "track/TrackData.h"

namespace zk {

class CreatePoolTerrains;
class Engine;
class GameObject;
class TerrainController;

class TrackStage {
 public:
  /// Loads dataDir/track/; every problem is logged with its file and line, and
  /// whatever could not be used falls back to defaults.
  static TrackContent LoadContent(const std::string& dataDir);
  /// The content of the game's own data folder, loaded once.
  static const TrackContent& GameContent();

  /// Gives the pool one template per segment kind and the code list of every scene.
  static void SetupPool(CreatePoolTerrains& pool, const TrackContent& content);
  /// Applies the tuning and the normal and bonus scene lists to the track.
  static void SetupController(TerrainController& track, const TrackContent& content);

  /// A track of its own: the pool object (kept across scene loads, and set as
  /// Modules::poolTerrains) and a "MainCamera" object with the controller.
  struct Standalone {
    GameObject* pool = nullptr;
    CreatePoolTerrains* builder = nullptr;
    GameObject* camera = nullptr;
    TerrainController* track = nullptr;
    long long loadingFrames = 0;
  };
  /// Builds the stand-alone track and steps the engine until the pool is complete.
  static Standalone BuildStandalone(Engine& engine, const TrackContent& content,
                                    float frameSeconds = 1.f / 60.f);
};

}  // namespace zk

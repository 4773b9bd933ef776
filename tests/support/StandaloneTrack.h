#pragma once
// A track of its own, without the rest of the game: the segment pool and the
// track controller built from some content, for track tests and tools. It steps
// the engine itself, so it lives beside the tests and never in the game.

#include "track/TrackData.h"

namespace zk {

class CreatePoolTerrains;
class Engine;
class GameObject;
class TerrainController;

struct StandaloneTrack {
  /// The pool object (kept across scene loads, and set as Modules::poolTerrains).
  GameObject* pool = nullptr;
  CreatePoolTerrains* builder = nullptr;
  /// A "MainCamera" object carrying the controller.
  GameObject* camera = nullptr;
  TerrainController* track = nullptr;
  /// Frames stepped until the pool was complete.
  long long loadingFrames = 0;

  /// Builds the track from content and steps the engine until the pool is complete
  /// (logging an error when it does not complete within a bound).
  static StandaloneTrack Build(Engine& engine, const TrackContent& content, float frameSeconds = 1.f / 60.f);
};

}  // namespace zk

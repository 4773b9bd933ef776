#pragma once
// Puts the track content into the scene: loads data/track/, fills the segment
// pool with one template per kind and the scenes' code lists, and tunes the
// track controller.

#include <string>

#include "track/TrackData.h"

namespace zk {

class CreatePoolTerrains;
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
};

}  // namespace zk

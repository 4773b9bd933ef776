#pragma once
// The track position saved where the last run ended, and the check that its five
// parts agree with each other and with the content before the track is rebuilt from it.

#include <optional>
#include <string>
#include <vector>

namespace zk {

struct TrackContent;

/// What the track's scenes allow a saved position to hold.
struct TrackChains {
  /// Per scene index, per position of its code list: the codes that may stand there
  /// (its own code, then its alternatives; none for a position without a segment).
  std::vector<std::vector<std::vector<std::string>>> scenes;
  /// The scenes a position may be saved in.
  std::vector<int> normalScenes;
  /// Segments in the chain a reset builds; the tutorial loops over this many.
  int chainLength = 4;

  static TrackChains Of(const TrackContent& content);
};

struct SavedTrackPosition {
  int sceneIndex = 0;
  int codeIndex = 0;
  float z = 0;
  float ground = 0;
  std::string codes;  // the shown segments' codes joined by ";"

  bool operator==(const SavedTrackPosition&) const = default;

  /// The position Modules holds (indexTypeTerrain ... listCodeTerrain).
  static SavedTrackPosition FromModules();
  /// Puts it into Modules.
  void ToModules() const;

  /// Why the parts disagree with each other or with chains; "" when they agree. The
  /// start of the track (all zero, no codes) always agrees, whatever its ground height.
  std::string Disagreement(const TrackChains& chains) const;
  /// "scene S, segment I, z Z, codes C", for log lines.
  std::string Describe() const;

  /// The position as it came from the store in this launch, until the track takes it.
  static void MarkLoaded();
  /// The loaded position, once; nothing when none is waiting or Modules no longer holds it.
  static std::optional<SavedTrackPosition> TakeLoaded();
  /// Forgets a waiting position (fresh game state).
  static void Reset();
};

}  // namespace zk

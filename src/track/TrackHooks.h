#pragma once
// Calls from the track into rooms that are wired up later (the runner's ground
// probe, the bonus-road message, mission and challenge models). Each is
// optional: an unset hook does nothing or answers a neutral value, so the track
// runs on its own in tests and tools.

#include <functional>
#include <string>

#include "platform/Engine.h"

namespace zk {

struct TrackHooks {
  /// The runner's ground height under the middle lane; 0 when unset.
  inline static std::function<float()> groundNear;
  /// Shows the in-run bonus-road message of the given kind.
  inline static std::function<void(int kind)> showMessageBonusRoad;
  /// Template of the current mission item's model; empty when none.
  inline static std::function<PrefabRef()> missionModel;
  /// Template of the balloon the runner carries away from a balloon pickup; empty when none.
  inline static std::function<PrefabRef()> balloonModel;
  /// Template of a challenge letter's model; empty when the letter has none.
  inline static std::function<PrefabRef(const std::string& letter)> challengeModel;

  /// Clears every hook.
  static void Reset();

  // Safe callers used by the track.
  static float GroundNear();
  static void ShowMessageBonusRoad(int kind);
};

}  // namespace zk

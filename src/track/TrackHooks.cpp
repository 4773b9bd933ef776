/*
 * Empties the track's optional hooks and guards two of them, because calling an empty
 * std::function would throw an exception.
 */
#include "track/TrackHooks.h"

namespace zk {

void TrackHooks::Reset() {
  groundNear = nullptr;
  showMessageBonusRoad = nullptr;
  missionModel = nullptr;
  balloonModel = nullptr;
  challengeModel = nullptr;
}

float TrackHooks::GroundNear() { return groundNear ? groundNear() : 0.f; }

void TrackHooks::ShowMessageBonusRoad(int kind) {
  if (showMessageBonusRoad) showMessageBonusRoad(kind);
}

}  // namespace zk

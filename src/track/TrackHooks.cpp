#include "track/TrackHooks.h"

namespace zk {

void TrackHooks::Reset() {
  groundNear = nullptr;
  showMessageBonusRoad = nullptr;
  isPulledByMagnet = nullptr;
  playEffectCoin = nullptr;
  missionModel = nullptr;
  challengeModel = nullptr;
}

float TrackHooks::GroundNear() { return groundNear ? groundNear() : 0.f; }

void TrackHooks::ShowMessageBonusRoad(int kind) {
  if (showMessageBonusRoad) showMessageBonusRoad(kind);
}

bool TrackHooks::IsPulledByMagnet(const ItemInformation& item) {
  return isPulledByMagnet && isPulledByMagnet(item);
}

void TrackHooks::PlayEffectCoin(GameObject& pickup) {
  if (playEffectCoin) playEffectCoin(pickup);
}

}  // namespace zk

/*
 * Decides whether a barrier appears, then moves it, sounds its horn and hides it once passed.
 * CallStart rolls against percentShow and arms the barrier through startNow; FixedUpdate does the
 * rest while the game is in play.
 */
#include "track/BarrierController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "track/TrackRules.h"

namespace zk {

void BarrierController::CallStart() {
  GameObject& self = gameObject();
  const float nearEnd = transform().Position().z - 0.5f * lengthBarrier;
  if (!PassesOpeningChecks(self, nearEnd, lengthBarrier <= kShortLength)) return;
  if (Random::Range(0, 100) < percentShow) {
    if (GameObject* lights = listLights) lights->SetActive(false);
    statusPlay = false;
    startNow = true;
    return;
  }
  // A lost roll puts the alternative, if there is one, in this barrier's place.
  if (GameObject* other = objectOther) ShowAlternative(*other);
  self.SetActive(false);
}

void BarrierController::ResetBarrier() { startNow = false; }

void BarrierController::FixedUpdate() {
  if (!startNow || Modules::statusGame != StatusGame::play) return;
  Transform& t = transform();
  const Vector3 start = t.Position();
  const float nearEnd = start.z - 0.5f * lengthBarrier;
  if (nearEnd <= Modules::rangeRunObj && speedMove != 0.f)
    t.SetPosition({start.x, start.y, start.z + speedMove * Modules::speedGame});
  // Near end plus length is the far end, so the barrier hides once its far end is rangeHireBack +
  // farMoreHide behind zero.
  if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
    gameObject().SetActive(false);
    return;
  }
  if (statusPlay || start.z > distancePlay) return;
  // Set before the checks, so the horn gets one chance per CallStart even if the runner is out of
  // range or the roll fails.
  statusPlay = true;
  GameObject* runner = Modules::mainCharacter;
  if (!runner) return;
  const Vector3 r = runner->transform.Position();
  if (std::fabs(r.y - start.y) >= kHornRangeY || std::fabs(r.x - start.x) >= kHornRangeX) return;
  if (Random::Range(0, 100) >= percentPlay) return;
  if (audioHorn) Modules::PlayAudioClipFree(audioHorn);
  if (GameObject* lights = listLights) lights->SetActive(true);
}

}  // namespace zk

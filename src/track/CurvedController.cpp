#include "track/CurvedController.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/CurvedWorld.h"

namespace zk {

namespace {

/// One step of one parameter's drift: a new drift picks its speed and waits a
/// step; a running one moves and ends at a bound.
void Drift(float& parameter, bool& running, float& change, Vector2 speed, float minValue, float maxValue) {
  if (!running) {
    change = LookRandom::Range(speed.x, speed.y) * Modules::speedGame;
    running = true;
    return;
  }
  parameter += change;
  if (parameter > maxValue) {
    parameter = maxValue;
    running = false;
  } else if (parameter < minValue) {
    parameter = minValue;
    running = false;
  }
}

}  // namespace

void CurvedController::Start() {
  if (Modules::curvedWorld == 0) gameObject().SetActive(false);
}

void CurvedController::OnEnable() { CurvedWorld::enabled = true; }

void CurvedController::OnDisable() { CurvedWorld::enabled = false; }

void CurvedController::OnDestroy() { CurvedWorld::Reset(); }

void CurvedController::FixedUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  Drift(CurvedWorld::horizontalBend, mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend);
  Drift(CurvedWorld::verticalBend, mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend);
  Drift(CurvedWorld::horizontalBias, mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias);
  Drift(CurvedWorld::verticalBias, mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias);
}

}  // namespace zk

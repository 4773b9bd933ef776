#include "track/BonusRoadDown.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/physics/Collision.h"

namespace zk {

void BonusRoadDown::Awake() {
  if (!parentTran) parentTran = &gameObject();
}

void BonusRoadDown::OnEnable() {
  CancelInvoke("StartTrap");
  statusRun = false;
  runStart = runEnd = runTrap = 0;
  startRunStart = startRunEnd = startRunTrap = false;
  // A pooled segment comes back with its pieces where they fell; they are put back
  // in the road, or the next pass over this segment would find a hole.
  if (GameObject* piece = parentTran) {
    if (!haveRest_) {
      restPosition_ = piece->transform.LocalPosition();
      haveRest_ = true;
    } else {
      piece->transform.SetLocalPosition(restPosition_);
    }
  }
}

void BonusRoadDown::OnCollisionEnter(const Collision& collision) {
  if (statusRun || !collision.gameObject) return;
  // Drawn on every touch, whoever touches, so that the draws do not depend on who it was.
  const int roll = Random::Range(0, 100);
  if (roll >= percentPlay || collision.gameObject->layer != LayerMask::NameToLayer("KVL-Hero")) return;
  runStart = 0;
  statusRun = true;
  startRunStart = true;
}

void BonusRoadDown::Move(float dy) {
  if (GameObject* piece = parentTran) {
    const Vector3 p = piece->transform.LocalPosition();
    piece->transform.SetLocalPosition({p.x, p.y + dy, p.z});
  }
}

void BonusRoadDown::Update() {
  const float dt = Time::DeltaTime();
  if (startRunStart) {
    if (runStart < timeDownStart) {
      Move(-speedDownStart * dt);
      runStart += dt;
    } else {
      runEnd = 0;
      startRunStart = false;
      startRunEnd = true;
    }
  } else if (startRunEnd) {
    if (runEnd < timeDownEnd) {
      Move(speedDownEnd * dt);
      runEnd += dt;
    } else {
      startRunEnd = false;
      Invoke("StartTrap", Random::Range(timeFall.x, timeFall.y));
    }
  } else if (startRunTrap) {
    if (runTrap < timeDownTrap) {
      Move(-speedDownTrap * dt);
      runTrap += dt;
    } else {
      startRunTrap = false;
    }
  }
}

void BonusRoadDown::StartTrap() {
  startRunTrap = true;
  runTrap = 0;
}

}  // namespace zk

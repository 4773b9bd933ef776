/*
 * Turns the object about z while startStatus is set; stopping writes originAngle back, so the next
 * start begins from rest.
 */
#include "track/RotateZModels.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

void RotateZModels::StartRotate() { startStatus = true; }

void RotateZModels::StopRotate() {
  startStatus = false;
  transform().SetLocalEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
  if (startStatus) transform().Rotate({0, 0, speedRotate * Time::FixedDeltaTime()});
}

}  // namespace zk

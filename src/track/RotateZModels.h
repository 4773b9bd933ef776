#pragma once
// A thumbnail that spins about its own z axis while started and returns to its
// rest angles when stopped.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class RotateZModels : public Behaviour {
 public:
  ZK_BEHAVIOUR(RotateZModels, ZK_METHOD(RotateZModels, StartRotate), ZK_METHOD(RotateZModels, StopRotate))

  /// Degrees per second.
  float speedRotate = 100;
  bool startStatus = false;
  /// Local Euler angles at rest.
  Vector3 originAngle{0, 0, 0};

  /// Starts spinning.
  void StartRotate();
  /// Stops spinning and puts the rest angles back.
  void StopRotate();

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

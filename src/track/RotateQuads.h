#pragma once
// Spinning decorations: the object turns about its own z axis every physics step.

#include "platform/Behaviour.h"

namespace zk {

class RotateQuads : public Behaviour {
 public:
  ZK_BEHAVIOUR(RotateQuads)

  /// Degrees per second.
  float speedRotate = 100;

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

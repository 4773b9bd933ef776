#pragma once
// Turns the speed-lines effect to suit the screen's shape, so that the lines
// stream past the edges on portrait and wide screens alike. At the lowest
// effect level the lines are not shown.

#include "platform/Behaviour.h"

namespace zk {

class RotateParticleSpeed : public Behaviour {
 public:
  ZK_BEHAVIOUR(RotateParticleSpeed)

  float numChange = 15;

  /// The y angle for a screen: -135 on every portrait screen, within [-135, -110].
  static float AngleFor(int screenWidth, int screenHeight, float numChange);

 protected:
  void Update() override;
};

}  // namespace zk

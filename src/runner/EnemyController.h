#pragma once
// The chaser: follows the runner's moves with a delay after a stumble.

#include "platform/Behaviour.h"

namespace zk {

class EnemyController : public Behaviour {
 public:
  ZK_BEHAVIOUR(EnemyController)

  float pointX = -1.5f;
  float pointZNear = -4.0f;
  float pointZFar = -12.0f;

  /// Restarts the chaser for a run (far or near).
  void ReStart(bool nearStart);
  /// Plays the idle clip of the menu.
  void PlayIdleStart();
  /// Plays the run clip (the start of a run).
  void PlayRun();
};

}  // namespace zk

#include "runner/EnemyController.h"

namespace zk {

// The chase itself arrives with the chaser; these keep the run flow working until then.
void EnemyController::ReStart(bool) {}
void EnemyController::PlayIdleStart() {}
void EnemyController::PlayRun() {}

}  // namespace zk

// Pickups and track markers the runner runs through.

#include "platform/physics/Collider.h"
#include "runner/HeroController.h"

namespace zk {

void HeroController::OnTriggerEnter(Collider&) {}

}  // namespace zk

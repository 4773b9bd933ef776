#include "runner/HeroController.h"

namespace zk {

// The runner's movement, collisions and clips arrive with the runner itself; these
// keep the run flow working until then.
void HeroController::SetupShowMenu(int indexValue) { onlyShowMenu = indexValue; }
void HeroController::ReStart() { statusHero = StatusHero::run; }
void HeroController::ResetItemUse() {}
float HeroController::CallAniMenu(const std::string&, float, bool) { return 1.2f; }
void HeroController::UseSkis() {}
void HeroController::MoveLeft(bool) {}
void HeroController::MoveRight(bool) {}
void HeroController::MoveUp(bool) {}
void HeroController::MoveDown(bool) {}

}  // namespace zk

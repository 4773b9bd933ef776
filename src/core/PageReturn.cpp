#include "core/PageReturn.h"

#include "core/Modules.h"
#include "platform/Engine.h"

namespace zk {

void PageReturn::ButtonGoHomeClick() { Modules::ReturnFromPage(container, false); }
void PageReturn::ButtonPlayClick() { Modules::ReturnFromPage(container, true); }

void PageReturn::Update() {
  // The device's back key is the page's home button.
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

}  // namespace zk

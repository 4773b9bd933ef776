#include "core/PageReturn.h"

#include "core/Modules.h"
#include "platform/Engine.h"

namespace zk {

void PageReturn::CallStart() {
  started = true;
  openFrame_ = Engine::Current().FrameCount();
}

void PageReturn::ButtonGoHomeClick() { Modules::ReturnFromPage(container, false); }
void PageReturn::ButtonPlayClick() { Modules::ReturnFromPage(container, true); }

void PageReturn::Update() {
  // The device's back key is the page's home button.
  // A page opened by the back key in this frame (the new-best page leads on with it)
  // must not take the same press as its own.
  if (Engine::Current().FrameCount() == openFrame_) return;
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

}  // namespace zk

/*
 * Turns pointer clicks into listener calls: both controls ignore a click while not interactable,
 * and a toggle stores its new state and updates its graphic before its listeners run.
 */
#include "platform/ui/Button.h"

namespace zk {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Toggle::ShowState() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowState();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

}  // namespace zk

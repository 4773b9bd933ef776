/*
 * Holds a control's pressed and interactable state and shows it as a tint on one graphic. State
 * changes end in UpdateTint, where disabled wins over pressed and pressed over normal.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace zk {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  // The walk starts at the control's own object, so a group placed there counts as well.
  for (const Transform* t = &transform(); t; t = t->Parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (!g->interactable) return false;
  return true;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // Without this the graphic let go would keep the control's last tint.
  if (Graphic* old = target_.Get(); old && old != g) old->SetStateTint(Color::White());
  target_ = g;
  // Set for null too, which stops UpdateTint from falling back to the control's own graphic.
  targetChosen_ = true;
  UpdateTint();
}

void Selectable::UpdateTint() {
  // Without an explicit target, the control tints the graphic on its own object.
  if (!targetChosen_ && !target_.Get()) target_ = gameObject().GetComponent<Graphic>();
  Graphic* g = target_.Get();
  if (!g) return;
  g->SetStateTint(!interactable_ ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  UpdateTint();
}

}  // namespace zk

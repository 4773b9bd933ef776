/*
 * Forwards pointer callbacks as events while registered with the event system. A press sets the
 * held flag, and drags or releases arriving without it are dropped.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"

namespace zk {

void PointerHandler::OnEnable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) es->Register(*this);
}

void PointerHandler::OnDisable() {
  // A press cut short by disabling ends without onRelease, and its later pointer-up is ignored.
  held_ = false;
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) es->Unregister(*this);
}

void PointerHandler::OnPointerDown(const PointerEventData& e) {
  held_ = true;
  position_ = pressPosition_ = e.position;
  onPress.Invoke();
}

void PointerHandler::OnDrag(const PointerEventData& e) {
  if (!held_) return;
  position_ = e.position;
  onDrag.Invoke();
}

void PointerHandler::OnPointerUp(const PointerEventData& e) {
  if (!held_) return;
  held_ = false;
  position_ = e.position;
  onRelease.Invoke();
}

}  // namespace zk

#pragma once
// Press, drag and release of the pointer on an element, bound to behaviour
// methods by name (the run's touch surface: InputButtonDown, InputButtonStay,
// InputButtonUp). A press that lands on nothing else reaches the handlers that
// catch unhandled presses.

#include "platform/Component.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiEvent.h"

namespace zk {

class PointerHandler : public Component, public PointerTarget {
 public:
  const char* TypeName() const override { return "PointerHandler"; }

  /// A press begins on the element.
  UiEvent<> onPress;
  /// The held pointer moves (every move, wherever it is).
  UiEvent<> onDrag;
  /// The press ends (wherever the pointer is).
  UiEvent<> onRelease;
  /// Also take presses that land on no element at all.
  bool catchUnhandled = false;

  bool IsHeld() const { return held_; }
  /// Screen position of the last event and of the press.
  Vector2 Position() const { return position_; }
  Vector2 PressPosition() const { return pressPosition_; }

  bool WantsPress() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool held_ = false;
  Vector2 position_, pressPosition_;
};

}  // namespace zk

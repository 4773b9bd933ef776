#pragma once
// A button: a click runs its listeners while it is interactable. It plays no sound
// of its own; the game's handlers do.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace zk {

class Button : public Selectable {
 public:
  const char* TypeName() const override { return "Button"; }
  UiEvent<> onClick;
  /// Runs the listeners if the button is interactable; returns whether it did.
  bool Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }
};

/// A check box: a click flips it; its check mark graphic shows while it is on.
class Toggle : public Selectable {
 public:
  const char* TypeName() const override { return "Toggle"; }
  bool IsOn() const { return isOn_; }
  /// Changes the state and, if it changed, tells the listeners.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// The check mark, enabled while on.
  void SetGraphic(Graphic* g);
  UiEvent<bool> onValueChanged;
  /// Flips the state if interactable; returns whether it did.
  bool Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }

 private:
  void ShowState();
  Ref<Graphic> graphic_;
  bool isOn_ = false;
};

}  // namespace zk

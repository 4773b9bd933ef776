#pragma once
// Base of the controls: the interactable flag and the colour tint of the graphic
// the control draws through.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"

namespace zk {

struct ColorBlock {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerTarget {
 public:
  const char* TypeName() const override { return "Selectable"; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Own flag, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  /// The graphic tinted by the control's state (normal, pressed, disabled).
  Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* g);
  ColorBlock colors;
  bool IsPressed() const { return pressed_; }

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateTint();

 private:
  Ref<Graphic> target_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool targetChosen_ = false;
};

}  // namespace zk

#pragma once
// A slider: its value follows the pointer along its track; a fill and a handle
// show it.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace zk {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  const char* TypeName() const override { return "Slider"; }

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  /// Sets the range and clamps the value into it (notifying if that changes it).
  void SetRange(float min, float max);
  bool WholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection d);

  float Value() const { return value_; }
  /// Clamps (and rounds for whole numbers); listeners hear of a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// The value as 0..1 along the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  UiEvent<float> onValueChanged;

  /// The bar grown to the value (its anchors are set) and the handle placed at it.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);
  /// The rectangle the pointer is measured against: the handle's or fill's container, or the slider.
  RectTransform* Track() const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace zk

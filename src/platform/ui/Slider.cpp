/*
 * Shows a value as anchors of a fill and a handle, and turns pointer positions back into a value.
 * Presses and drags go to FollowPointer, which finds the fraction along the track and hands it on
 * to Set. Range and whole-number changes end in Set too, so limiting, redrawing and notifying
 * happen in one place.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace zk {

namespace {
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
bool Vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::SetRange(float min, float max) {
  min_ = min;
  // Keeps the bounds ordered for the clamp: a range of 5 to 2 becomes 5 to 5.
  max_ = std::max(min, max);
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  // NaN equals nothing, itself included, so it would pass the change test below and be stored.
  if (std::isnan(v)) v = min_;
  v = Mathf::Clamp(v, min_, max_);
  if (whole_) v = Mathf::Round(v);
  if (v == value_) {
    // The value may stand while its fraction moves: 5 is half of 0..10 but a quarter of 0..20.
    UpdateVisuals();
    return;
  }
  value_ = v;
  // Redrawn before the event, so listeners find the fill and handle already in place.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  const int axis = Vertical(direction_) ? 1 : 0;
  auto with = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* f = fill_.Get()) {
    Vector2 lo = f->AnchorMin(), hi = f->AnchorMax();
    // At a fraction of 0.3 the fill spans anchors 0.7 to 1 when reversed and 0 to 0.3 otherwise;
    // the cross axis keeps its anchors.
    if (Reversed(direction_))
      f->SetAnchors(with(lo, 1 - t), with(hi, 1));
    else
      f->SetAnchors(with(lo, 0), with(hi, t));
  }
  if (RectTransform* h = handle_.Get()) {
    float at = Reversed(direction_) ? 1 - t : t;
    h->SetAnchors(with(h->AnchorMin(), at), with(h->AnchorMax(), at));
  }
}

// The pointer must be measured in the rectangle that the handle's or fill's anchors refer to, or
// the handle would drift from it.
RectTransform* Slider::Track() const {
  for (const Ref<RectTransform>* r : {&handle_, &fill_})
    if (RectTransform* rt = r->Get())
      if (Transform* p = rt->transform().Parent())
        if (auto* prt = p->gameObject().GetComponent<RectTransform>()) return prt;
  return gameObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vector2 screen) {
  RectTransform* track = Track();
  if (!track) return;
  Vector2 local;
  if (!ScreenToLocal(*track, screen, local)) return;
  UiRect r = track->Rect();
  // r.x is the track's low edge: a track 200 wide with a central pivot starts at -100, so a local
  // x of 50 gives 150 / 200 = 0.75.
  float t = Vertical(direction_) ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                                 : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  if (Reversed(direction_)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace zk

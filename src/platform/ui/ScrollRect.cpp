/*
 * Turns drags into content positions and keeps the content moving after release. OnBeginDrag
 * records where pointer and content started, OnDrag derives the position from that start and
 * corrects it with Offset, and LateUpdate samples the speed during a drag and springs, glides or
 * clamps afterwards. Position changes pass through Move, which holds disabled axes still and
 * raises onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace zk {

namespace {
// How far an overstretched content moves for a pointer movement past the edge.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows with the overshoot but stays below viewSize: a view of 100 and an overshoot of 100 give
  // (1 - 1 / 1.55) * 100, about 35.5. The sign follows over.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}
}  // namespace

void ScrollRect::SetContent(RectTransform* c) { content_ = c; }
void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ContentPosition() const {
  RectTransform* c = content_.Get();
  return c ? c->AnchoredPosition() : Vector2{};
}

void ScrollRect::Move(Vector2 p) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 cur = c->AnchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p == cur) return;
  c->SetAnchoredPosition(p);
  onValueChanged.Invoke(p);
}

void ScrollRect::SetContentPosition(Vector2 p) { Move(p); }

// Returns the correction that would bring the content back to the viewport's edges if it were
// first moved by delta.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  RectTransform* c = content_.Get();
  RectTransform* v = Viewport();
  if (!c || !v || movementType == MovementType::Unrestricted) return {};
  UiRect view = v->Rect();
  // The content's rect in the viewport's space (the content is its child).
  Vector3 lp = c->transform().LocalPosition();
  Vector3 ls = c->transform().LocalScale();
  UiRect cr = c->Rect();
  Vector2 min{lp.x + cr.x * ls.x + delta.x, lp.y + cr.y * ls.y + delta.y};
  Vector2 max{min.x + cr.width * ls.x, min.y + cr.height * ls.y};
  Vector2 pivot = c->Pivot();
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    float& lo = axis == 0 ? min.x : min.y;
    float& hi = axis == 0 ? max.x : max.y;
    float vlo = axis == 0 ? view.x : view.y;
    float vhi = vlo + (axis == 0 ? view.width : view.height);
    // A content smaller than the view counts as view-sized around its pivot.
    float gap = (vhi - vlo) - (hi - lo);
    if (gap > 0) {
      float p = axis == 0 ? pivot.x : pivot.y;
      // With a view of 100, a content of 60 and a pivot of 1, lo drops by 40 and hi stays, so the
      // content rests against the high edge.
      lo -= gap * p;
      hi += gap * (1 - p);
    }
    float o = 0;
    if (hi < vhi - 1e-3f)
      o = vhi - hi;
    else if (lo > vlo + 1e-3f)
      o = vlo - lo;
    (axis == 0 ? offset.x : offset.y) = o;
  }
  return offset;
}

Vector2 ScrollRect::OutOfBounds() const { return Offset({}); }

bool ScrollRect::PointerLocal(Vector2 screen, Vector2& local) const {
  RectTransform* v = Viewport();
  return v && ScreenToLocal(*v, screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content_.Get()) return;
  // If the point cannot be converted, no drag starts and the following OnDrag calls do nothing.
  if (!PointerLocal(e.position, pointerStart_)) return;
  contentStart_ = ContentPosition();
  previous_ = contentStart_;
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_) return;
  Vector2 local;
  if (!PointerLocal(e.position, local)) return;
  // Measured from the start of the drag, not from the last event, so the damping below does not
  // pile up.
  Vector2 pos = contentStart_ + (local - pointerStart_);
  Vector2 offset = Offset(pos - ContentPosition());
  pos = pos + offset;
  // The offset has pulled the content fully back to the edge; this gives back the damped part of
  // the overshoot.
  if (movementType == MovementType::Elastic) {
    UiRect view = Viewport()->Rect();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
  }
  Move(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (!content_.Get()) return;
  // The cap keeps one long frame from throwing the content far.
  const float dt =
      std::min(Engine::Current().UnscaledDeltaTime(), Engine::Current().Config().maximumDeltaTime);
  if (dt <= 0) return;
  Vector2 pos = ContentPosition();
  const Vector2 offset = Offset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis == 0 ? pos.x : pos.y;
      float& v = axis == 0 ? velocity_.x : velocity_.y;
      float o = axis == 0 ? offset.x : offset.y;
      if (movementType == MovementType::Elastic && o != 0) {
        // p + o is the resting place at the edge. The glide speed feeds the spring through v, and
        // the floor keeps the smoothing time above zero.
        p = Mathf::SmoothDamp(p, p + o, v, std::max(elasticity, 1e-4f), dt);
        if (std::abs(v) < 1) v = 0;
      } else if (inertia) {
        // The rate is per second, so the power makes the decay independent of frame length: 0.135
        // over half a second leaves about 0.37 of the speed.
        v *= std::pow(Mathf::Clamp01(decelerationRate), dt);
        // Decay alone would not reach zero, so slow movement is cut off here.
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    // The new position is not applied yet, so Offset gets the step towards it.
    if (movementType == MovementType::Clamped) pos = pos + Offset(pos - ContentPosition());
    Move(pos);
  }
  if (dragging_ && inertia) {
    Vector2 now = ContentPosition();
    Vector2 instant = (now - previous_) / dt;
    // Smooths the speed over recent frames: a dt of 0.02 takes in 20% of the newest sample, and
    // holding still before release lets the speed fade.
    velocity_ = velocity_ + (instant - velocity_) * Mathf::Clamp01(dt * 10);
  }
  previous_ = ContentPosition();
}

}  // namespace zk

/*
 * Works out an element's rectangle on demand from its anchors, pivot and size delta against the
 * parent's rectangle; the placement itself lives in the Transform's local position. Setters that
 * alter the layout values take the old rect first, store the new values and then call RectChanged,
 * which walks down the children and shifts them with their anchors. Anchor, pivot and offset
 * setters funnel through Set.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"

namespace zk {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& o) {
  if (auto* rt = o.GetComponent<RectTransform>()) return *rt;
  return *o.AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateElement(std::string name, Transform* parent, Vector2 size,
                                            Vector2 anchoredPosition) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  RectTransform* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

RectTransform* RectTransform::ParentRectTransform() const {
  const Transform* p = transform().Parent();
  if (!p) return nullptr;
  // The remembered result counts only while the parent is the same and its rect transform is
  // alive; otherwise the lookup runs again.
  if (p == cachedParent_)
    if (RectTransform* rt = cachedParentRt_.Get(); rt && !rt->IsDestroying()) return rt;
  // Only a found one is remembered: a parent may still gain its rect transform later.
  RectTransform* rt = p->gameObject().GetComponent<RectTransform>();
  cachedParent_ = rt ? p : nullptr;
  cachedParentRt_ = rt;
  return rt;
}

UiRect RectTransform::ParentRect() const {
  if (RectTransform* prt = ParentRectTransform()) return prt->Rect();
  return {};
}

Vector2 RectTransform::SizeIn(const UiRect& parent) const {
  // Anchors 0 and 1 in a parent 400 wide with a sizeDelta of -20 give 400 - 20 = 380; equal
  // anchors give sizeDelta itself.
  return Mul(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
}

Vector2 RectTransform::ReferenceIn(const UiRect& parent) const {
  Vector2 lo = parent.Min() + Mul(parent.Size(), anchorMin_);
  Vector2 hi = parent.Min() + Mul(parent.Size(), anchorMax_);
  return lo + Mul(hi - lo, pivot_);
}

Vector2 RectTransform::Size() const { return SizeIn(ParentRect()); }

UiRect RectTransform::Rect() const {
  // Size() needs the parent's Rect(), which needs its own parent's, so the call climbs until an
  // ancestor has no RectTransform.
  Vector2 size = Size();
  Vector2 min = Mul(pivot_, size) * -1.f;
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
  Vector3 p = transform().LocalPosition();
  return Vector2{p.x, p.y} - ReferenceIn(ParentRect());
}

void RectTransform::SetLocalXY(Vector2 p) {
  Vector3 cur = transform().LocalPosition();
  if (cur.x != p.x || cur.y != p.y) transform().SetLocalPosition({p.x, p.y, cur.z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) { SetLocalXY(ReferenceIn(ParentRect()) + v); }

// Call it after the new values are stored: it compares the old rect passed in with the current
// Rect().
void RectTransform::RectChanged(const UiRect& before) {
  ++version_;
  const UiRect after = Rect();
  // With the rect unchanged no child's reference point moves, so the walk ends here, though the
  // version has already risen.
  if (after == before) return;
  for (Transform* c : transform().Children()) {
    auto* child = c->gameObject().GetComponent<RectTransform>();
    if (!child) continue;
    // If this rect grows from 100 to 200 wide around a central pivot, a child anchored at the
    // right edge sees its reference go from 50 to 100 and moves by 50.
    Vector2 oldRef = child->ReferenceIn(before), newRef = child->ReferenceIn(after);
    Vector3 p = c->LocalPosition();
    child->SetLocalXY(Vector2{p.x, p.y} + (newRef - oldRef));
    // The child's own anchors, pivot and sizeDelta have not changed, so its old rect can be
    // rebuilt from the parent's old one.
    Vector2 oldSize = child->SizeIn(before);
    UiRect childOld{-child->pivot_.x * oldSize.x, -child->pivot_.y * oldSize.y, oldSize.x, oldSize.y};
    child->RectChanged(childOld);
  }
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  UiRect before = Rect();
  // The reference point does not depend on sizeDelta, so the local position needs no rewrite.
  sizeDelta_ = v;
  RectChanged(before);
}

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && pivot == pivot_ && sizeDelta == sizeDelta_ &&
      anchoredPosition == AnchoredPosition())
    return;
  UiRect before = Rect();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  // Must follow the assignments above, because the reference point is computed from the new
  // anchors and pivot.
  SetAnchoredPosition(anchoredPosition);
  RectChanged(before);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // AnchoredPosition() is evaluated here under the old anchors, before Set replaces them.
  Set(min, max, pivot_, AnchoredPosition(), sizeDelta_);
}
void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetPivot(Vector2 v) { Set(anchorMin_, anchorMax_, v, AnchoredPosition(), sizeDelta_); }
void RectTransform::Stretch() { Set({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0}); }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Mul(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 max = OffsetMax();
  // The opposite corner stays put: with max 50 and v -30 the size becomes 80, and a pivot of 0.5
  // gives an anchored position of 10.
  Vector2 size = max - v;
  Set(anchorMin_, anchorMax_, pivot_, v + Mul(size, pivot_), size);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 min = OffsetMin();
  Vector2 size = v - min;
  Set(anchorMin_, anchorMax_, pivot_, min + Mul(size, pivot_), size);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  UiRect parent = ParentRect();
  Vector2 d = sizeDelta_;
  // Takes off what the anchors already span: a size of 300 with anchors 0 and 1 in a parent 400
  // wide needs a sizeDelta of -100.
  if (axis == RectAxis::Horizontal)
    d.x = size - (anchorMax_.x - anchorMin_.x) * parent.width;
  else
    d.y = size - (anchorMax_.y - anchorMin_.y) * parent.height;
  // Keep the anchored position: the rect grows around its pivot.
  Vector2 a = AnchoredPosition();
  UiRect before = Rect();
  sizeDelta_ = d;
  SetAnchoredPosition(a);
  RectChanged(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
  const bool far = edge == RectEdge::Right || edge == RectEdge::Top;
  Vector2 amin = anchorMin_, amax = anchorMax_, d = sizeDelta_, a = AnchoredPosition();
  float anchor = far ? 1.f : 0.f;
  if (horizontal) {
    amin.x = amax.x = anchor;
    d.x = size;
    // With inset 10, size 100 and pivot 0.5, the pivot lies at 10 + 50 = 60 from the left edge, or
    // at -10 - 50 = -60 from the right one.
    a.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    amin.y = amax.y = anchor;
    d.y = size;
    a.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  Set(amin, amax, pivot_, a, d);
}

}  // namespace zk

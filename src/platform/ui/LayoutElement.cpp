/*
 * Measures interface elements and stacks or resizes them by their wishes. The Layout functions
 * answer how large an element wants to be, from its LayoutElement, its nested group or its text;
 * the group and the fitter turn those answers into rectangles. Both enlist with the event system
 * while enabled, and Layout::Apply runs them from a root down through its children. Sizes flow up
 * through the measuring calls and positions flow down through the applying ones.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace zk {

namespace {

// A disabled LayoutElement counts as absent, so its sizes and its ignoreLayout flag have no
// effect.
const LayoutElement* Wish(const RectTransform& rt) {
  auto* e = rt.gameObject().GetComponent<LayoutElement>();
  return e && e->IsActiveAndEnabled() ? e : nullptr;
}

bool InLayout(const RectTransform& rt) {
  if (!rt.gameObject().ActiveInHierarchy()) return false;
  const LayoutElement* e = Wish(rt);
  return !(e && e->ignoreLayout);
}

// Only direct children with a RectTransform take part. Measuring and placing both use this list,
// so they agree on which children count.
std::vector<RectTransform*> LayoutChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t.Children())
    if (auto* rt = c->gameObject().GetComponent<RectTransform>(); rt && InLayout(*rt)) out.push_back(rt);
  return out;
}

// Anchors are numbered row by row, three to a row: value 5 is row 1, column 2, the middle right.
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }

}  // namespace

float Layout::PreferredHeight(const RectTransform& rt) {
  // A negative wish means unset, so 0 is a real wish. An explicit height wins over the content,
  // but the minimum still applies: preferred 20 with minimum 30 gives 30.
  if (const LayoutElement* e = Wish(rt); e && e->preferredHeight >= 0)
    return std::max(e->preferredHeight, MinHeight(rt));
  float h = 0;
  // A group is asked before a text, and it measures its own children through this function again,
  // so nested groups add up from the bottom.
  if (auto* g = rt.gameObject().GetComponent<VerticalLayoutGroup>(); g && g->IsActiveAndEnabled())
    h = g->PreferredHeight();
  else if (auto* t = rt.gameObject().GetComponent<Text>(); t && t->IsActiveAndEnabled())
    h = t->PreferredHeight();
  return std::max(h, MinHeight(rt));
}

float Layout::PreferredWidth(const RectTransform& rt) {
  const LayoutElement* e = Wish(rt);
  float min = e && e->minWidth >= 0 ? e->minWidth : 0;
  if (e && e->preferredWidth >= 0) return std::max(e->preferredWidth, min);
  float w = 0;
  // Only a text supplies a width here; a nested group without a LayoutElement width measures 0.
  if (auto* t = rt.gameObject().GetComponent<Text>(); t && t->IsActiveAndEnabled()) w = t->PreferredWidth();
  return std::max(w, min);
}

float Layout::MinHeight(const RectTransform& rt) {
  const LayoutElement* e = Wish(rt);
  return e && e->minHeight >= 0 ? e->minHeight : 0;
}

float Layout::FlexibleHeight(const RectTransform& rt) {
  const LayoutElement* e = Wish(rt);
  return e && e->flexibleHeight >= 0 ? e->flexibleHeight : 0;
}

float VerticalLayoutGroup::PreferredHeight() const {
  auto children = LayoutChildren(transform());
  float h = padding.top + padding.bottom;
  for (size_t i = 0; i < children.size(); ++i) {
    // Three children of 30 with spacing 5 and padding of 10 above and below give 20 + 90 + 10 =
    // 120. Spacing lies only between children, never after the last.
    h += childControlHeight ? Layout::PreferredHeight(*children[i]) : children[i]->Size().y;
    if (i > 0) h += spacing;
  }
  return h;
}

void VerticalLayoutGroup::ApplyLayout() {
  auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  auto children = LayoutChildren(transform());
  const UiRect area = self->Rect();
  const float innerWidth = std::max(0.f, area.width - padding.left - padding.right);
  const float innerHeight = std::max(0.f, area.height - padding.top - padding.bottom);

  // Widths first: a label's preferred height depends on the width it wraps at.
  std::vector<float> widths(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    float w = c.Size().x;
    if (childControlWidth)
      w = childForceExpandWidth ? innerWidth : std::min(Layout::PreferredWidth(c), innerWidth);
    widths[i] = w;
    // The left position is provisional; the last loop sets it again with the alignment. The width
    // has to be in place before the heights are measured.
    c.SetInsetAndSizeFromParentEdge(RectEdge::Left, padding.left, w);
  }
  std::vector<float> heights(children.size());
  float total = 0, flexible = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    heights[i] = childControlHeight ? Layout::PreferredHeight(c) : c.Size().y;
    total += heights[i];
    float f = Layout::FlexibleHeight(c);
    if (childForceExpandHeight) f = std::max(f, 1.f);
    // When heights aren't controlled the sum stays 0, so spare room goes to the alignment and not
    // to the children.
    flexible += childControlHeight ? f : 0;
  }
  total += spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
  const float spare = innerHeight - total;
  if (spare > 0 && flexible > 0) {
    for (size_t i = 0; i < children.size(); ++i) {
      float f = Layout::FlexibleHeight(*children[i]);
      if (childForceExpandHeight) f = std::max(f, 1.f);
      // Spare height is shared by weight: 200 inside, two children of 50 and spacing 10 leave 90,
      // and weights 1 and 2 make them 80 and 110. Together with the spacing they fill the 200
      // exactly.
      heights[i] += spare * f / flexible;
    }
    total = innerHeight;
  }
  // The stack's start inside the padding by the vertical alignment.
  float free = std::max(0.f, innerHeight - total);
  // With 40 free, a middle row starts 20 below the top padding and a bottom row 40. A stack that
  // is too tall has nothing free, so it starts at the top and overflows downwards.
  float y = padding.top + free * (Row(childAlignment) == 1 ? 0.5f : Row(childAlignment) == 2 ? 1.f : 0.f);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    // The column is 0, 1 or 2 halves of the spare width: left, centre or right.
    float x = padding.left +
              std::max(0.f, innerWidth - widths[i]) * 0.5f * static_cast<float>(Column(childAlignment));
    c.SetInsetAndSizeFromParentEdge(RectEdge::Left, x, widths[i]);
    c.SetInsetAndSizeFromParentEdge(RectEdge::Top, y, heights[i]);
    y += heights[i] + spacing;
  }
}

void ContentSizeFitter::ApplyLayout() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  // The width is fitted before the height, because a wrapping text must be measured at its new
  // width. An unconstrained axis keeps its size.
  if (horizontalFit != FitMode::Unconstrained)
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                  horizontalFit == FitMode::MinSize ? 0.f : Layout::PreferredWidth(*rt));
  if (verticalFit != FitMode::Unconstrained)
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, verticalFit == FitMode::MinSize
                                                          ? Layout::MinHeight(*rt)
                                                          : Layout::PreferredHeight(*rt));
}

namespace {
// Does nothing when there is no current engine or it has no event system, as when components are
// disabled during shutdown.
void Enlist(Component& c, bool on) {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) on ? es->RegisterLayout(c) : es->UnregisterLayout(c);
}
}  // namespace

void VerticalLayoutGroup::OnEnable() { Enlist(*this, true); }
void VerticalLayoutGroup::OnDisable() { Enlist(*this, false); }
void ContentSizeFitter::OnEnable() { Enlist(*this, true); }
void ContentSizeFitter::OnDisable() { Enlist(*this, false); }

void Layout::Apply(RectTransform& root) {
  if (!root.gameObject().ActiveInHierarchy()) return;
  // The fitter runs before the group, since the group divides the rectangle the fitter has just
  // sized.
  if (auto* f = root.gameObject().GetComponent<ContentSizeFitter>(); f && f->IsActiveAndEnabled())
    f->ApplyLayout();
  if (auto* g = root.gameObject().GetComponent<VerticalLayoutGroup>(); g && g->IsActiveAndEnabled())
    g->ApplyLayout();
  // Children follow their parent because its group may just have resized them. A child without a
  // RectTransform is skipped along with everything below it.
  for (Transform* c : root.transform().Children())
    if (auto* rt = c->gameObject().GetComponent<RectTransform>()) Apply(*rt);
}

}  // namespace zk

/*
 * Drives the interface from pointer and text input. ProcessInput fits the root canvases to the
 * screen, applies layouts and flattens the active graphics into draw_ in drawing order, then feeds
 * the queued pointer events through Press, Drag and Release. Hits are found by walking draw_
 * backwards, so what is drawn last is hit first. Since handlers may change the scene, stale_ marks
 * the list for a rebuild before the next press or click test.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RefList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace zk {

namespace {

// Leaving takes effect at once: no walk of these lists calls out to components.
template <class T>
void Leave(std::vector<Ref<T>>& list, T& item) {
  RefList::Remove(list, item);
  RefList::Compact(list);
}

// Compared as vectors, these paths sort in depth-first order: {0, 2} comes before {0, 2, 1}, which
// comes before {0, 3}.
std::vector<int> HierarchyPath(const Transform& t) {
  std::vector<int> path;
  for (const Transform* p = &t; p; p = p->Parent()) path.push_back(p->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether the names from a root down to o end with the '/'-separated path.
bool PathEndsWith(const GameObject& o, std::string_view path) {
  const Transform* t = &o.transform;
  // "Dialog/Ok" is consumed from the right: the object must be named Ok and its parent Dialog,
  // while names further up do not matter.
  while (!path.empty()) {
    if (!t) return false;
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (t->gameObject().name != last) return false;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    t = t->Parent();
  }
  return true;
}

bool Matches(const GameObject& o, std::string_view target, bool boundTo) {
  if (boundTo) return true;
  if (o.name == target) return true;
  return target.find('/') != std::string_view::npos && PathEndsWith(o, target);
}

}  // namespace

EventSystem& EventSystem::Install(Engine& engine) {
  if (auto* es = engine.GetSystem<EventSystem>()) return *es;
  EventSystem& es = engine.AddSystem<EventSystem>(engine);
  // Components enabled before the system existed had nowhere to register, so those already active
  // are picked up here.
  for (GameObject* root : engine.Roots()) {
    for (Canvas* c : root->GetComponentsInChildren<Canvas>())
      if (c->IsActiveAndEnabled()) es.Register(*c);
    for (PointerHandler* h : root->GetComponentsInChildren<PointerHandler>())
      if (h->IsActiveAndEnabled()) es.Register(*h);
    for (VerticalLayoutGroup* g : root->GetComponentsInChildren<VerticalLayoutGroup>())
      if (g->IsActiveAndEnabled()) es.RegisterLayout(*g);
    for (ContentSizeFitter* f : root->GetComponentsInChildren<ContentSizeFitter>())
      if (f->IsActiveAndEnabled()) es.RegisterLayout(*f);
  }
  engine.GetInput().clickHandler = [&es](std::string_view target) { return es.Click(target); };
  return es;
}

void EventSystem::Register(Canvas& c) { RefList::Add(canvases_, c); }
void EventSystem::Unregister(Canvas& c) { Leave(canvases_, c); }
void EventSystem::Register(PointerHandler& h) { RefList::Add(handlers_, h); }
void EventSystem::Unregister(PointerHandler& h) { Leave(handlers_, h); }
void EventSystem::RegisterLayout(Component& layout) { RefList::Add(layouts_, layout); }
void EventSystem::UnregisterLayout(Component& layout) { Leave(layouts_, layout); }

void EventSystem::ApplyLayouts() {
  // Parents before children (a parent's path is a prefix of its children's), a
  // fitter before the group on the same object.
  struct Entry {
    std::vector<int> path;
    int kind;
    Component* c;
  };
  // Paths are computed once here rather than in each comparison. Whatever is not a
  // ContentSizeFitter is cast to VerticalLayoutGroup below, so only these two types may be passed
  // to RegisterLayout.
  std::vector<Entry> entries;
  for (const Ref<Component>& r : layouts_)
    if (Component* c = r.Get(); c && c->IsActiveAndEnabled())
      entries.push_back({HierarchyPath(c->transform()), dynamic_cast<ContentSizeFitter*>(c) ? 0 : 1, c});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.path != b.path ? a.path < b.path : a.kind < b.kind;
  });
  for (const Entry& e : entries) {
    if (e.kind == 0)
      static_cast<ContentSizeFitter*>(e.c)->ApplyLayout();
    else
      static_cast<VerticalLayoutGroup*>(e.c)->ApplyLayout();
  }
}

// Sorted back to front. Nested canvases are left out, because the walk from their root canvas
// reaches their graphics.
std::vector<Canvas*> EventSystem::RootCanvases() const {
  std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRoot())
      keyed.emplace_back(HierarchyPath(c->transform()), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second->sortingOrder != b.second->sortingOrder)
      return a.second->sortingOrder < b.second->sortingOrder;
    return a.first < b.first;
  });
  std::vector<Canvas*> out;
  for (auto& k : keyed) out.push_back(k.second);
  return out;
}

// The order matters: layouts work with the canvas sizes just fitted, and the draw list stores clip
// rectangles that both steps can move.
void EventSystem::PrepareFrame() {
  const Input& in = engine_.GetInput();
  for (Canvas* c : RootCanvases()) c->FitToScreen(in.ScreenWidth(), in.ScreenHeight());
  ApplyLayouts();
  RebuildDrawList();
}

void EventSystem::Refresh() {
  if (stale_) RebuildDrawList();
}

void EventSystem::RebuildDrawList() {
  draw_.clear();
  stale_ = false;
  struct Walker {
    std::vector<UiDrawItem>& out;
    const Canvas* canvas;
    std::vector<const Graphic*> graphics;
    // clip, blocked and alpha are passed by value, so a change made here reaches this object's
    // graphics and its descendants but not its siblings. Nested groups multiply: 0.5 inside 0.5
    // gives 0.25.
    void Visit(const GameObject& o, bool clipped, UiRect clip, bool blocked, float alpha) {
      if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
      // One pass over the components: look-ups by type are what this walk costs.
      const size_t first = graphics.size();
      const RectMask2D* mask = nullptr;
      const RectTransform* rt = nullptr;
      for (auto& comp : o.Components()) {
        Component* c = comp.get();
        if (c->IsDestroying()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c)) {
          graphics.push_back(g);
        } else if (auto* r = dynamic_cast<const RectTransform*>(c)) {
          rt = r;
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
          alpha *= group->alpha;
          if (!group->blocksRaycasts) blocked = true;
        } else if (auto* m = dynamic_cast<const RectMask2D*>(c); m && m->IsEnabled()) {
          mask = m;
        }
      }
      if (mask && rt) {
        UiRect r = ScreenRect(*rt);
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
      }
      // Graphics are emitted only after all components were seen, so a group or mask placed after
      // a graphic on the same object still applies to it. The vector is scratch space shared by
      // the whole walk; first marks where this object's share begins.
      for (size_t i = first; i < graphics.size(); ++i)
        if (graphics[i]->IsActiveAndEnabled())
          out.push_back({graphics[i], canvas, clipped, clip, graphics[i]->raycastTarget && !blocked, alpha});
      graphics.resize(first);
      for (Transform* c : o.transform.Children()) Visit(c->gameObject(), clipped, clip, blocked, alpha);
    }
  };
  for (Canvas* c : RootCanvases()) {
    Walker w{draw_, c, {}};
    w.Visit(c->gameObject(), false, {}, false, 1.f);
  }
}

Graphic* EventSystem::Raycast(Vector2 p) const {
  for (auto it = draw_.rbegin(); it != draw_.rend(); ++it) {
    if (!it->raycast || (it->clipped && !it->clip.Contains(p))) continue;
    const Graphic* g = it->graphic;
    // The list may be older than the last enable or disable, so the state is checked again.
    if (!g->IsActiveAndEnabled()) continue;
    const RectTransform* rt = g->GetRectTransform();
    if (rt && ContainsScreenPoint(*rt, p)) return const_cast<Graphic*>(g);
  }
  return nullptr;
}

PointerTarget* EventSystem::Target::Get() const {
  // Checked on each use, because a handler may have disabled the component since it was found.
  Component* c = component.Get();
  if (!c || !c->IsActiveAndEnabled()) return nullptr;
  return dynamic_cast<PointerTarget*>(c);
}

EventSystem::Target EventSystem::FindTarget(const Graphic* hit, bool drag) const {
  if (!hit) return {};
  // Climbs from the hit graphic to the first enabled component that wants the gesture. Press and
  // drag are searched separately and may end at different objects.
  for (const Transform* t = &hit->transform(); t; t = t->Parent())
    for (auto& c : t->gameObject().Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      auto* pt = dynamic_cast<PointerTarget*>(c.get());
      if (pt && (drag ? pt->WantsDrag() : pt->WantsPress())) return {c.get()};
    }
  return {};
}

EventSystem::Target EventSystem::Unhandled() const {
  // The most recently enabled handler wins, as the newest surface lies on top.
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
    if (PointerHandler* h = it->Get(); h && h->catchUnhandled && h->IsActiveAndEnabled()) return {h};
  return {};
}

void EventSystem::Press(Vector2 p) {
  if (press_.active) Release(press_.last);  // a lost release: end the old press first
  Refresh();
  const Graphic* hit = Raycast(p);
  overElement_ = hit != nullptr;
  press_ = {};
  press_.active = true;
  press_.start = press_.last = p;
  if (hit) {
    press_.press = FindTarget(hit, false);
    press_.drag = FindTarget(hit, true);
  } else {
    press_.press = press_.drag = Unhandled();
  }
  // Pressing anything but the focused field ends its editing before the new target hears of the
  // press.
  if (InputField* f = focus_.Get(); f && static_cast<Component*>(f) != press_.press.component.Get())
    f->DeactivateInputField();
  PointerEventData e{p, p, {}};
  if (PointerTarget* t = press_.press.Get()) {
    stale_ = true;  // the handler may change what is shown
    t->OnPointerDown(e);
  }
}

void EventSystem::Drag(Vector2 p) {
  if (!press_.active) return;
  // The delta covers only the last move, while the threshold is measured from the start. With a
  // dragThreshold of 10, a press at x = 0 and moves to 6 and 12, the drag begins at 12 with a
  // delta of 6.
  PointerEventData e{p, press_.start, p - press_.last};
  press_.last = p;
  PointerTarget* d = press_.drag.Get();
  if (!d) return;
  const bool same = press_.drag.component.Get() == press_.press.component.Get();
  if (!press_.dragging) {
    // When one component takes both press and drag, nothing competes for the gesture and the drag
    // starts at the first move.
    if (!same && Vector2::Distance(p, press_.start) < dragThreshold) return;
    press_.dragging = true;
    if (!same) {
      // Another control takes the drag: the pressed one lets go and will not click.
      press_.clickable = false;
      press_.pressReleased = true;
      if (PointerTarget* t = press_.press.Get()) t->OnPointerUp(e);
    }
    d->OnBeginDrag(e);
    if (!(d = press_.drag.Get())) return;
  }
  stale_ = true;
  d->OnDrag(e);
}

void EventSystem::Release(Vector2 p) {
  if (!press_.active) return;
  // press_ is cleared before any handler runs, so a press started from inside one is not wiped
  // afterwards.
  PressState s = press_;
  press_ = {};
  stale_ = true;
  PointerEventData e{p, s.start, p - s.last};
  if (!s.pressReleased)
    if (PointerTarget* t = s.press.Get()) t->OnPointerUp(e);
  if (s.dragging)
    if (PointerTarget* d = s.drag.Get()) d->OnEndDrag(e);
  // Only a drag taken over by another control clears clickable; a control that takes its own drag
  // can still get the click.
  if (!s.clickable || !s.press.Get()) return;
  Refresh();
  const Graphic* hit = Raycast(p);
  Target over = hit ? FindTarget(hit, false) : Unhandled();
  // The release has to land on the control that was pressed, so sliding off before letting go
  // cancels the click.
  if (over.component.Get() == s.press.component.Get())
    if (PointerTarget* t = s.press.Get()) t->OnPointerClick(e);
  stale_ = true;
}

void EventSystem::ProcessInput() {
  // Fitting and layout come first, so events are tested against this frame's rectangles.
  PrepareFrame();
  const Input& in = engine_.GetInput();
  // Copy: handlers may post or consume input while running.
  std::vector<PointerEvent> events = in.PointerEvents();
  for (const PointerEvent& ev : events) {
    switch (ev.phase) {
      case PointerPhase::Press: Press(ev.position); break;
      case PointerPhase::Drag: Drag(ev.position); break;
      case PointerPhase::Release: Release(ev.position); break;
    }
  }
}

bool EventSystem::Click(std::string_view target) {
  // Depth-first in hierarchy order, so "first" means first in the scene.
  struct Finder {
    std::string_view target;
    Selectable* found = nullptr;
    void Visit(GameObject& o) {
      if (found || !o.ActiveInHierarchy() || o.IsDestroying()) return;
      for (auto& c : o.Components()) {
        if (auto* b = dynamic_cast<Button*>(c.get())) {
          // A match that is not interactable is passed over and the search goes on. No position is
          // involved, so a control covered by another one can still be found.
          if (b->IsInteractable() && Matches(o, target, b->onClick.HasLabel(target))) {
            found = b;
            return;
          }
        } else if (auto* t = dynamic_cast<Toggle*>(c.get())) {
          if (t->IsInteractable() && Matches(o, target, t->onValueChanged.HasLabel(target))) {
            found = t;
            return;
          }
        }
      }
      std::vector<Transform*> children = o.transform.Children();
      for (Transform* c : children) Visit(c->gameObject());
    }
  } finder{target};
  std::vector<GameObject*> roots = engine_.Roots();
  for (GameObject* r : roots) finder.Visit(*r);
  if (!finder.found) return false;
  stale_ = true;
  if (auto* b = dynamic_cast<Button*>(finder.found)) return b->Click();
  return static_cast<Toggle*>(finder.found)->Click();
}

void EventSystem::SetFocus(InputField* field) {
  InputField* old = focus_.Get();
  if (old == field) return;
  // focus_ changes before the old field is told, so whatever that field does in response already
  // sees the new one. Null clears the focus.
  focus_ = field;
  if (old) old->DeactivateInputField();
}

// Text, backspace and submit are dropped when no field has the focus.
void EventSystem::SendText(std::string_view utf8) {
  if (InputField* f = focus_.Get()) f->AppendText(utf8);
}
void EventSystem::SendBackspace() {
  if (InputField* f = focus_.Get()) f->Backspace();
}
void EventSystem::SendSubmit() {
  if (InputField* f = focus_.Get()) f->Submit();
}

}  // namespace zk

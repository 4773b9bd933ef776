/*
 * Connects a clip to the objects it moves. Bind looks up each track's target once, Sample then
 * writes the values without searching again, and FireClipEvents calls methods on the owner or
 * hides it. Sampling and events are separate, so the caller decides their order.
 */
#include "platform/anim/ClipBinding.h"

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace zk {

void ClipBinding::Bind(const AnimationClipRef& clip, GameObject& root) {
  clip_ = clip;
  targets_.clear();
  if (!clip) return;
  for (const AnimationTrack& track : clip->tracks) {
    Transform* t = nullptr;
    if (track.path.empty())
      t = &root.transform;
    else if (track.path.find('/') != std::string::npos)
      t = root.transform.Find(track.path);
    else
      t = root.transform.FindDeep(track.path);
    if (!t)
      Log::Warn("animation \"", clip->name, "\" on \"", root.name, "\": no object \"", track.path,
                "\"; that track is skipped");
    // A missing target still takes a slot, because Sample pairs targets and tracks by index.
    // Tracks must not be added to a clip after it is bound.
    targets_.emplace_back(t ? &t->gameObject() : nullptr);
  }
}

void ClipBinding::Sample(float time) const {
  if (!clip_) return;
  for (size_t i = 0; i < clip_->tracks.size(); ++i) {
    GameObject* o = targets_[i].Get();
    const AnimationTrack& track = clip_->tracks[i];
    // A track without keys would evaluate to zeros and, for example, shrink the object to nothing.
    if (!o || track.keys.empty()) continue;
    TrackKey k = AnimationClip::Evaluate(track, time);
    Transform& t = o->transform;
    switch (track.property) {
      case TrackProperty::LocalPosition: t.SetLocalPosition({k.v[0], k.v[1], k.v[2]}); break;
      case TrackProperty::LocalRotation: t.SetLocalRotation({k.v[0], k.v[1], k.v[2], k.v[3]}); break;
      case TrackProperty::LocalEulerAngles: t.SetLocalEulerAngles({k.v[0], k.v[1], k.v[2]}); break;
      case TrackProperty::LocalScale: t.SetLocalScale({k.v[0], k.v[1], k.v[2]}); break;
      case TrackProperty::Color:
        for (Graphic* g : o->GetComponents<Graphic>()) g->SetColor({k.v[0], k.v[1], k.v[2], k.v[3]});
        break;
      case TrackProperty::Alpha:
        if (auto* group = o->GetComponent<CanvasGroup>()) {
          group->alpha = k.v[0];
        } else {
          // Only the alpha changes here. Tracks are applied in order, so an Alpha track after a
          // Color track on the same object overrides that colour's alpha.
          for (Graphic* g : o->GetComponents<Graphic>()) {
            Color c = g->GetColor();
            c.a = k.v[0];
            g->SetColor(c);
          }
        }
        break;
      case TrackProperty::Active: o->SetActive(k.v[0] > 0.5f); break;
    }
  }
}

bool FireClipEvents(const AnimationClip& clip, GameObject& owner, float from, float to, bool includeFrom,
                    const Component& animator) {
  for (const AnimationEvent& e : clip.events) {
    // Leaving out the start keeps adjoining frames from firing an event twice: one at 0.1 fires in
    // (0, 0.1] but not in (0.1, 0.2].
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    if (e.time > to) break;
    if (e.kind == AnimationEventKind::Deactivate) {
      owner.SetActive(false);
    } else {
      bool called = false;
      // Every behaviour that has the method is called, not just the first.
      for (Behaviour* b : owner.GetComponents<Behaviour>())
        if (!b->IsDestroying() && b->CallMethod(e.method)) called = true;
      if (!called)
        Log::Error("animation \"", clip.name, "\" on \"", owner.name, "\": no behaviour has the method \"",
                   e.method, "\" of its event at ", e.time, " s");
    }
    // Checked after each event: once the animator is off, the remaining events are dropped and the
    // caller stops without sampling.
    if (!animator.IsActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace zk

#pragma once
// Internal: a clip's tracks resolved against one animated object, sampling, and
// the delivery of clip events.

#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/anim/AnimationClip.h"

namespace zk {

class GameObject;

class ClipBinding {
 public:
  /// Resolves every track's target under root (missing ones are reported once).
  void Bind(const AnimationClipRef& clip, GameObject& root);
  const AnimationClip* Clip() const { return clip_.get(); }
  /// Writes every track's value at time onto its target.
  void Sample(float time) const;

 private:
  AnimationClipRef clip_;
  std::vector<Ref<GameObject>> targets_;
};

/// Delivers the events with time in (from, to] (or [from, to] when includeFrom) to
/// owner; false when one of them deactivated or destroyed the owner's animator.
bool FireClipEvents(const AnimationClip& clip, GameObject& owner, float from, float to, bool includeFrom,
                    const class Component& animator);

}  // namespace zk

/*
 * Keeps the lists of enabled clip players and animators and advances them once per call of
 * Animate, players first. Install fills the lists with what is already enabled; an Animator then
 * registers and unregisters itself as it is switched on and off.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RefList.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace zk {

AnimationSystem& AnimationSystem::Install(Engine& engine) {
  if (auto* s = engine.GetSystem<AnimationSystem>()) return *s;
  AnimationSystem& s = engine.AddSystem<AnimationSystem>(engine);
  // Components enabled before the system existed found nothing to register with, so they are
  // collected here.
  for (GameObject* root : engine.Roots()) {
    for (Animation* a : root->GetComponentsInChildren<Animation>())
      if (a->IsActiveAndEnabled()) s.Register(*a);
    for (Animator* a : root->GetComponentsInChildren<Animator>())
      if (a->IsActiveAndEnabled()) s.Register(*a);
  }
  return s;
}

void AnimationSystem::Register(Animation& a) { RefList::Add(players_, a); }
void AnimationSystem::Unregister(Animation& a) { RefList::Remove(players_, a); }
void AnimationSystem::Register(Animator& a) { RefList::Add(animators_, a); }
void AnimationSystem::Unregister(Animator& a) { RefList::Remove(animators_, a); }

void AnimationSystem::Animate(float scaled) {
  // The cap keeps a long stall from skipping through real-time animations: with a maximum of 0.1,
  // a 2 s frame advances them by 0.1 s.
  const float unscaled = std::min(engine_.UnscaledDeltaTime(), engine_.Config().maximumDeltaTime);
  // Players enabled by an event during this pass start next frame.
  const size_t players = players_.size();
  // Each entry is fetched by index and checked just before use, because an event may disable a
  // later player or grow the list.
  for (size_t i = 0; i < players; ++i)
    if (Animation* a = players_[i].Get(); a && a->IsActiveAndEnabled()) a->Advance(scaled);
  const size_t animators = animators_.size();
  for (size_t i = 0; i < animators; ++i)
    if (Animator* a = animators_[i].Get(); a && a->IsActiveAndEnabled())
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  RefList::Compact(players_);
  RefList::Compact(animators_);
}

}  // namespace zk

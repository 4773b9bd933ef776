#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace zk {

namespace {
template <class T>
void Add(std::vector<Ref<T>>& list, T& item) {
  for (auto& r : list)
    if (r.Get() == &item) return;
  list.emplace_back(&item);
}
template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
  for (auto& r : list)
    if (r.Get() == &item) r.Reset();  // compacted after the frame's pass
}
template <class T>
void Compact(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}
}  // namespace

AnimationSystem& AnimationSystem::Install(Engine& engine) {
  if (auto* s = engine.GetSystem<AnimationSystem>()) return *s;
  AnimationSystem& s = engine.AddSystem<AnimationSystem>(engine);
  for (GameObject* root : engine.Roots()) {
    for (Animation* a : root->GetComponentsInChildren<Animation>())
      if (a->IsActiveAndEnabled()) s.Register(*a);
    for (Animator* a : root->GetComponentsInChildren<Animator>())
      if (a->IsActiveAndEnabled()) s.Register(*a);
  }
  return s;
}

void AnimationSystem::Register(Animation& a) { Add(players_, a); }
void AnimationSystem::Unregister(Animation& a) { Remove(players_, a); }
void AnimationSystem::Register(Animator& a) { Add(animators_, a); }
void AnimationSystem::Unregister(Animator& a) { Remove(animators_, a); }

void AnimationSystem::Animate(float scaled) {
  const float unscaled = std::min(engine_.UnscaledDeltaTime(), engine_.Config().maximumDeltaTime);
  // Players enabled by an event during this pass start next frame.
  const size_t players = players_.size();
  for (size_t i = 0; i < players; ++i)
    if (Animation* a = players_[i].Get(); a && a->IsActiveAndEnabled()) a->Advance(scaled);
  const size_t animators = animators_.size();
  for (size_t i = 0; i < animators; ++i)
    if (Animator* a = animators_[i].Get(); a && a->IsActiveAndEnabled())
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  Compact(players_);
  Compact(animators_);
}

}  // namespace zk

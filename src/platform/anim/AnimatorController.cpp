/*
 * Collects the states and transitions that animators read while running. Animators hold states by
 * index, while transitions name them and are looked up when taken, so a transition may be added
 * before its states. The order of adding transitions is their priority.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/Log.h"

namespace zk {

AnimatorState& AnimatorController::AddState(std::string state, AnimationClipRef clip, bool loop,
                                            float speed) {
  // Gives every added state a clip, which Animator dereferences when firing events. At length 0
  // the state ends on its first advance.
  if (!clip) clip = std::make_shared<AnimationClip>(state, 0.f);
  if (int i = FindState(state); i >= 0) {
    Log::Warn("animator controller \"", name, "\": state \"", state, "\" added twice; the later one is kept");
    // Replacing in place keeps the index, so the default state and running animators still point
    // to this name.
    states_[static_cast<size_t>(i)] = {std::move(state), std::move(clip), speed, loop};
    return states_[static_cast<size_t>(i)];
  }
  // Growing the vector can invalidate references returned by earlier calls; finish setting up one
  // state before adding the next.
  states_.push_back({std::move(state), std::move(clip), speed, loop});
  if (default_ < 0) default_ = 0;
  return states_.back();
}

AnimatorState& AnimatorController::AddEmptyState(std::string state, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>(state, length);
  return AddState(std::move(state), std::move(clip), loop);
}

void AnimatorController::AddTransition(std::string from, std::string to, std::string trigger) {
  transitions_.push_back({std::move(from), std::move(to), std::move(trigger)});
}

void AnimatorController::AddEndTransition(std::string from, std::string to) {
  transitions_.push_back({std::move(from), std::move(to), {}});
}

void AnimatorController::SetDefaultState(std::string_view state) {
  // The state must already have been added; otherwise the default stays as it was.
  int i = FindState(state);
  if (i < 0) {
    Log::Error("animator controller \"", name, "\": no state \"", state, "\" to start in");
    return;
  }
  default_ = i;
}

int AnimatorController::FindState(std::string_view state) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
  // An empty trigger marks an end transition, so it never counts as a match.
  for (const AnimatorTransition& t : transitions_)
    if (!t.trigger.empty() && t.trigger == trigger) return true;
  return false;
}

}  // namespace zk

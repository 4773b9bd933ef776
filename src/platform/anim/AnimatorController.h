#pragma once
// A state machine for animations: named states (each a clip, a speed, looping or
// not), transitions on named triggers or at a state's end, a default state.
// Built by code once and shared by every animator that uses it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace zk {

struct AnimatorState {
  std::string name;
  /// What the state plays; its length is the state's length. Events of the clip fire
  /// as the state passes them (an event at the clip's length fires when the state ends).
  AnimationClipRef clip;
  float speed = 1;
  bool loop = false;

  float Length() const { return clip ? clip->length : 0; }
};

struct AnimatorTransition {
  /// Source state; empty for any state.
  std::string from;
  std::string to;
  /// Trigger that takes it; empty for "when the source state ends" (non-looping states).
  std::string trigger;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}
  std::string name;

  /// Adds a state; the first one added is the default unless SetDefaultState says otherwise.
  /// A state without a clip gets an empty clip of the given length.
  AnimatorState& AddState(std::string state, AnimationClipRef clip, bool loop = false, float speed = 1);
  AnimatorState& AddEmptyState(std::string state, float length, bool loop = false);
  /// From a state (or from any state, when from is empty) to another when the trigger is set.
  void AddTransition(std::string from, std::string to, std::string trigger);
  /// From a non-looping state to another when it has played to its end.
  void AddEndTransition(std::string from, std::string to);
  void SetDefaultState(std::string_view state);

  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  int DefaultState() const { return default_; }
  /// Index of a state by name, -1 when absent.
  int FindState(std::string_view state) const;
  /// Whether some transition is taken by this trigger.
  bool UsesTrigger(std::string_view trigger) const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int default_ = -1;
};
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace zk

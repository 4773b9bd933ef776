#pragma once
// Runs an animator controller on an object: triggers move it between states,
// each state's clip drives the object's (and its children's) properties, clip
// events call the object's behaviours. Enabling (or showing the object) starts
// over in the default state; triggers given while it was off are kept, those
// left over when it goes off are dropped. Dialogs use it to pop in on "TriOpen"
// and fade out and hide on "TriClose".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipBinding.h"

namespace zk {

enum class AnimatorUpdateMode {
  Normal,        // game time: stands still while the game is paused
  UnscaledTime,  // real time: pause dialogs and countdowns
};

class Animator : public Component {
 public:
  const char* TypeName() const override { return "Animator"; }

  void SetController(AnimatorControllerRef controller);
  const AnimatorControllerRef& Controller() const { return controller_; }

  /// Sets a trigger; it stays set until a transition takes it or it is reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  /// Whether the current state has this name.
  bool IsInState(std::string_view state) const;
  /// Name of the current state (empty without a controller).
  std::string_view CurrentStateName() const;
  /// Seconds into the current state, and that as a fraction of its length.
  float StateTime() const { return time_; }
  float NormalizedTime() const;
  /// Jumps to a state at a fraction of its length.
  void Play(std::string_view state, float normalizedTime = 0);

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Keep state and time when disabled instead of starting over.
  bool keepStateOnDisable = false;
  /// Called with the state's name each time a non-looping state reaches its end.
  void AddStateEndListener(std::function<void(std::string_view)> listener);

  /// Advances by deltaSeconds (already chosen by update mode) and samples the state.
  void Advance(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(int state, float time);
  bool TakeTriggerTransition();
  const AnimatorState* Current() const;

  AnimatorControllerRef controller_;
  std::vector<std::string> triggers_;
  std::vector<std::string> warned_;  // unknown triggers already reported
  std::vector<std::function<void(std::string_view)>> endListeners_;
  ClipBinding binding_;
  int state_ = -1;
  float time_ = 0;
  bool fresh_ = false;
  bool ended_ = false;
  bool started_ = false;
};

}  // namespace zk

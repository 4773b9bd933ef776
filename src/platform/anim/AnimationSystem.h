#pragma once
// Advances every active clip player and animator once per frame, after every
// LateUpdate: clip players and normal animators on game time, real-time
// animators on unscaled time.

#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace zk {

class Animation;
class Animator;

class AnimationSystem : public EngineSystem {
 public:
  /// The engine's animation system, added on first call (players already enabled
  /// join it). Install it while building the engine, before the frame loop runs.
  static AnimationSystem& Install(Engine& engine);
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}

  void Animate(float deltaSeconds) override;

  void Register(Animation& a);
  void Unregister(Animation& a);
  void Register(Animator& a);
  void Unregister(Animator& a);

 private:
  Engine& engine_;
  std::vector<Ref<Animation>> players_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace zk

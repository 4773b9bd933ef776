#pragma once
// The stumble's wobble of the runner's figure: the figure sways from side to side
// and squashes, dying out over a short time. It moves only the figure's own
// position and scale (the clips key its rotation), never the body or its collider.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class RunnerWobble : public Behaviour {
 public:
  ZK_BEHAVIOUR(RunnerWobble)

  float seconds = 0.6f;
  /// Sideways sway at the start, in world units, and the squash of the height.
  float sway = 0.28f, squash = 0.14f;

  /// Starts (or restarts) the wobble of runner's figure; the wobble added to it when
  /// it has none. Half as strong at the medium effect level, none at the low one.
  static void Start(GameObject& runner);
  /// The wobble still to come, in seconds.
  float Left() const { return left_; }
  /// Ends the wobble at once, the figure back at rest.
  void Stop();

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Begin();
  Ref<GameObject> figure_;
  Vector3 restPosition_, restScale_;
  float left_ = 0, strength_ = 1;
};

}  // namespace zk

#pragma once
// A blinking traffic light on a fence: red, green, yellow, red... (red and green
// only when it has no yellow), each light held for a random time.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/scene/Material.h"

namespace zk {

class MeshRenderer;

class ChangeLightFence : public Behaviour {
 public:
  ZK_BEHAVIOUR(ChangeLightFence, ZK_METHOD(ChangeLightFence, UpdateNewLight))

  MaterialRef lightRed, lightGreen, lightYellow;
  /// Seconds between two changes, drawn uniformly from this range.
  Vector2 timeChange{5, 10};
  bool lightRedNow = false, lightYellowNow = false;
  /// The renderer whose material blinks; the object's own when left empty.
  Ref<MeshRenderer> myRenderer;

  /// The next light of the cycle, then schedules the one after.
  void UpdateNewLight();

 protected:
  void Start() override;
};

}  // namespace zk

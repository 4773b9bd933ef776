#pragma once
// The countdown dialog after a pause ("Resume in" 3, 2, 1): it puts a digit
// effect into itself; the effect counts down on real time and restarts the clock.

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class MessageTimeCount : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageTimeCount, ZK_METHOD(MessageTimeCount, StartCount))

  /// The digit effect to create (set by the pause dialog).
  PrefabRef effectTimeShow;
  /// Local position of the digit inside the dialog.
  Vector3 pointShow{0, -35, 0};
  int numberBegin = 3;
  Ref<GameObject> textStartIn;

  /// Localizes the caption and starts a digit effect at numberBegin.
  void StartCount();
};

}  // namespace zk

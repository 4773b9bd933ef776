#pragma once
// Hides its object when an animation's end calls DisableObjects.

#include "platform/Behaviour.h"

namespace zk {

class DisableMe : public Behaviour {
 public:
  ZK_BEHAVIOUR(DisableMe, ZK_METHOD(DisableMe, DisableObjects))

  /// Hides the object this sits on.
  void DisableObjects();
};

}  // namespace zk

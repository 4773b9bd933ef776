#pragma once
// The run camera: start view, following, parking.

#include "platform/Behaviour.h"

namespace zk {

class CameraController : public Behaviour {
 public:
  ZK_BEHAVIOUR(CameraController)
  /// Back to the start view; following starts with the run.
  void CallStart();
};

}  // namespace zk

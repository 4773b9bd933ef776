#pragma once
// An effect panel that opens and closes by animation.

#include "platform/Behaviour.h"

namespace zk {

class RunEffectPanel : public Behaviour {
 public:
  ZK_BEHAVIOUR(RunEffectPanel, ZK_METHOD(RunEffectPanel, CallClose))

  bool startOpen = true;
  float timeRun = 1.1f;

  /// Gives the panel's animation controller "TriClose".
  void CallClose();

 protected:
  void Start() override;
};

}  // namespace zk

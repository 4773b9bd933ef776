#pragma once
// The loading scene's data loader: counts the launch, starts the free-reward
// timers on the first one and loads the saved progress.

#include "platform/Behaviour.h"

namespace zk {

class LoadDataGame : public Behaviour {
 public:
  ZK_BEHAVIOUR(LoadDataGame)

  /// The launch counter never grows past this.
  static constexpr int kMaxLaunches = 1000;

 protected:
  void Awake() override;
};

}  // namespace zk

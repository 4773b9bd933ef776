#pragma once
// The segment pool, built at loading one instance per physics step.

#include "platform/Behaviour.h"

namespace zk {

class CreatePoolTerrains : public Behaviour {
 public:
  ZK_BEHAVIOUR(CreatePoolTerrains)

  int totalObject = 12;
  int runTime = 0;
  bool mesStart = false;

  /// Starts building the pool.
  void CallStart() { mesStart = true; }
  /// Loading progress, 0 to 1.
  float GetPercent() const { return totalObject > 0 ? static_cast<float>(runTime) / static_cast<float>(totalObject) : 1.f; }

 protected:
  void FixedUpdate() override {
    if (mesStart && runTime < totalObject) ++runTime;
  }
};

}  // namespace zk

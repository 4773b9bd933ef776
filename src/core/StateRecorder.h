#pragma once
// Watches the game state and remembers every change with its time, for the run report.

#include <string>
#include <vector>

#include "core/StatusGame.h"
#include "platform/Engine.h"

namespace zk {

class StateRecorder : public EngineSystem {
 public:
  struct Change {
    double time;  // unscaled seconds since start
    StatusGame state;
  };

  explicit StateRecorder(Engine& engine);
  const std::vector<Change>& Changes() const { return changes_; }

  void AfterFixedStep() override { Check(); }
  void ProcessInput() override { Check(); }
  void Animate(float) override { Check(); }
  void Render() override { Check(); }

 private:
  void Check();
  Engine& engine_;
  std::vector<Change> changes_;
};

}  // namespace zk

/*
 * Logs game states with unscaled times: the constructor records the first, so back() is valid when
 * Check compares.
 */
#include "core/StateRecorder.h"

#include "core/Modules.h"

namespace zk {

StateRecorder::StateRecorder(Engine& engine) : engine_(engine) {
  changes_.push_back({engine_.UnscaledTime(), Modules::statusGame});
}

void StateRecorder::Check() {
  if (changes_.back().state != Modules::statusGame)
    changes_.push_back({engine_.UnscaledTime(), Modules::statusGame});
}

}  // namespace zk

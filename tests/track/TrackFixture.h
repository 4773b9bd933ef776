#pragma once
// A running engine with the game's state put back to its start values, and
// small scenes of hand-made segments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "support/FreshGameState.h"
#include "track/TrackHooks.h"

namespace zk::test {

/// The game's state as a fresh process has it, with the tutorial done.
inline void ResetTrackState() {
  RestoreGameState();
  Modules::gameGuide = "NO";
}

class TrackFixture : public ::testing::Test {
 protected:
  TrackFixture() { ResetTrackState(); }
  ~TrackFixture() override { ResetTrackState(); }

  /// Runs whole frames of the given length.
  void Frames(int count, float seconds = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) engine.Step(seconds);
  }

  Engine engine;
};

}  // namespace zk::test

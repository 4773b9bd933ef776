#pragma once
// A running engine with the shared state the track reads put back to its start
// values, and small scenes of hand-made segments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "track/TrackHooks.h"

namespace zk::test {

/// The fields of Modules that the track reads or writes, at their start values.
inline void ResetTrackState() {
  Modules::statusGame = StatusGame::menu;
  Modules::speedGame = 0.78f;
  Modules::maxSpeedGame = 1.5f;
  Modules::speedAddMoreUse = 1.0f;
  Modules::scorePlayer = 0;
  Modules::xPointPlayer = 1;
  Modules::gameGuide = "NO";
  Modules::useBonus = Modules::useRocket = Modules::useCable = Modules::useJumper = false;
  Modules::startBonusRoad = Modules::runAffterDownBonus = false;
  Modules::runGameOverEffect = Modules::getPointFirst = false;
  Modules::timeShowChest = 1.5f;
  Modules::rangeRunObj = 100;
  Modules::rangeShowCoin = 50;
  Modules::rangeTakeOff = 30;
  Modules::rangeHireBack = 10;
  Modules::reducedEffect = 0;
  Modules::indexTypeTerrain = 0;
  Modules::indexRunTerrain = 0;
  Modules::pointRunTerrain = 0;
  Modules::pointHeroTerrain = 0;
  Modules::listCodeTerrain.clear();
  Modules::dataMissionsUse.clear();
  Modules::dataChallengeUse.clear();
  Modules::listTextRequire.clear();
  Modules::listTextColect.clear();
  Modules::mainCharacter = nullptr;
  Modules::poolTerrains = nullptr;
  Modules::poolOthers = nullptr;
  Modules::panelFakeCity = nullptr;
  Modules::panelBGEffectBonus = nullptr;
  Modules::textScorePlay = nullptr;
  TrackHooks::Reset();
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

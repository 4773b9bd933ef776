#include "support/FreshGameState.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/PlayerPrefs.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/RenderSettings.h"
#include "track/SavedTrackPosition.h"
#include "track/TrackHooks.h"

namespace zk::test {

namespace {

// Start values of the few statics outside Modules that have no reset of their
// own, read before any test can change them.
struct OtherStarts {
  std::string khoaBiMat = SaveLoadData::khoaBiMat;
  bool rewardCompletes = AdsPackage::rewardCompletes;
  std::string advertiser = AdsPackage::advertiser;
};

const OtherStarts& Starts() {
  static const OtherStarts starts;
  return starts;
}

class FreshGameStateListener : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { Starts(); }
  // Before the fixture is built, so its constructor and SetUp see the fresh state.
  void OnTestStart(const ::testing::TestInfo&) override { RestoreGameState(); }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameStateListener);
  return true;
}();

}  // namespace

void RestoreGameState() {
  Modules::RestoreStartValues();
  SaveLoadData::khoaBiMat = Starts().khoaBiMat;
  AdsPackage::Recorded() = {};
  AdsPackage::SetBackend(nullptr);
  AdsPackage::rewardCompletes = Starts().rewardCompletes;
  AdsPackage::advertiser = Starts().advertiser;
  TrackHooks::Reset();
  SavedTrackPosition::Reset();
  RenderSettings::Reset();
  CurvedWorld::Reset();
  ParticleSystem::emitParticles = true;
  PlayerPrefs::SetBackend(nullptr);
  Device::SetBackend(nullptr);
}

}  // namespace zk::test

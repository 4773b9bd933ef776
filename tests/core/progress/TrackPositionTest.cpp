// The track position is one unit: its five keys reach the disk in one commit, and a
// loaded position whose parts disagree is replaced by the start of the track as a whole.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "ProgressFixture.h"
#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/FaultVfs.h"
#include "platform/services/SqlitePreferences.h"
#include "platform/services/TestSupport.h"
#include "support/StandaloneTrack.h"
#include "track/CreatePoolTerrains.h"
#include "track/SavedTrackPosition.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackLoader.h"

namespace zk::test {
namespace {

using Position = SavedTrackPosition;

// Two normal scenes of six codes (A2 may be swapped for X2) and a bonus scene.
constexpr const char* kContent =
    "settings\n  maxShowTerrainFront 4\nend\n"
    "segment A1\n  length 50\nend\nsegment A2\n  length 50\n  alternatives X2\n  percentRan 50\nend\n"
    "segment X2\n  length 50\nend\nsegment A3\n  length 50\nend\nsegment A4\n  length 50\nend\n"
    "segment A5\n  length 50\nend\nsegment A6\n  length 50\nend\n"
    "segment B1\n  length 50\nend\nsegment B2\n  length 50\nend\nsegment B3\n  length 50\nend\n"
    "segment B4\n  length 50\nend\nsegment B5\n  length 50\nend\nsegment B6\n  length 50\nend\n"
    "segment S1\n  length 50\nend\nsegment S2\n  length 50\nend\n"
    "scene a normal\n  codes A1 A2 A3 A4 A5 A6\nend\n"
    "scene b normal\n  codes B1 B2 B3 B4 B5 B6\nend\n"
    "scene s bonus\n  codes S1 S2\nend\n";

TrackContent Content() {
  TrackContent content;
  std::vector<std::string> errors;
  EXPECT_TRUE(TrackLoader::ParseText(kContent, "test.txt", content, errors))
      << (errors.empty() ? "" : errors[0]);
  return content;
}

TEST(TrackPositionCheck, APositionAgreesOnlyWhenItsPartsComeFromOneChain) {
  const TrackChains chains = TrackChains::Of(Content());
  struct Case {
    const char* name;
    Position p;
    bool agrees;
  };
  const Case cases[] = {
      {"the start", {0, 0, 0, 0, ""}, true},
      {"the start after a new data version (ground kept)", {0, 0, 0, 5.5f, ""}, true},
      {"a chain round the end of the list", {0, 3, -7, 5.5f, "A4;A5;A6;A1"}, true},
      {"an alternative in the chain", {0, 1, 0, 0, "X2;A3;A4;A5"}, true},
      {"a segment start without codes", {0, 2, 0, 0, ""}, true},
      {"the tutorial's loop", {0, 2, -3, 0, "A3;A4;A1;A2"}, true},
      {"the second scene", {1, 5, -20, 0, "B6;B1;B2;B3"}, true},
      {"a point without the chain's codes", {0, 3, -7, 0, ""}, false},
      {"a segment past the scene's end", {0, 13, 0, 0, ""}, false},
      {"a negative segment", {0, -1, 0, 0, ""}, false},
      {"a bonus scene", {2, 0, 0, 0, ""}, false},
      {"a scene the content does not have", {7, 0, 0, 0, "A1;A2;A3;A4"}, false},
      {"the codes of another segment", {0, 3, -7, 0, "A1;A2;A3;A4"}, false},
      {"the codes of another scene", {0, 0, -7, 0, "B1;B2;B3;B4"}, false},
      {"a code the content does not know", {0, 3, -7, 0, "Q4;A5;A6;A1"}, false},
      {"an empty code", {0, 3, -7, 0, "A4;;A6;A1"}, false},
      {"an alternative where it may not stand", {0, 2, -7, 0, "X2;A4;A5;A6"}, false},
      {"a point that is not a number", {0, 3, std::nanf(""), 0, "A4;A5;A6;A1"}, false},
  };
  for (const Case& c : cases) {
    const std::string problem = c.p.Disagreement(chains);
    EXPECT_EQ(problem.empty(), c.agrees) << c.name << ": " << problem;
  }
}

// The real store through the fault shim: a commit that loses the power after any number
// of its writes leaves the old position or the new one.
class TrackPositionOnDisk : public ::testing::Test {
 public:
  ScratchDir dir;
  FaultVfs vfs;

  void TearDown() override {
    ExitGame();
    vfs.Clear();
  }
  void LaunchGame() {
    engine_ = std::make_unique<Engine>();
    std::string busy;
    ASSERT_TRUE(InstallDesktopServices(*engine_, dir.Str(), ServiceSettings{}, busy)) << busy;
    Modules::LoadDataSave();
  }
  void ExitGame() {
    PlayerPrefs::SetBackend(nullptr);
    Device::SetBackend(nullptr);
    engine_.reset();
  }

 private:
  std::unique_ptr<Engine> engine_;
};

TEST_F(TrackPositionOnDisk, APowerCutInsideTheSaveLeavesTheOldOrTheNewPosition) {
  const Position before{1, 4, -12.5f, 5.5f, "B5;B6;B1;B2"};
  const Position after{0, 2, -3.25f, 0, "A3;A4;A5;A6"};
  bool sawOld = false, sawNew = false;
  // Each cut three times: separate commits of the keys would show only when the store's
  // writer takes the first key before the others are handed over, which is a race.
  for (int round = 0; round < 3 * 25; ++round) {
    const int writes = round / 3;
    SCOPED_TRACE("writes before the cut: " + std::to_string(writes));
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    LaunchGame();
    before.ToModules();
    Modules::SaveTrackPosition();
    ASSERT_TRUE(PlayerPrefs::WaitUntilWritten());

    {
      LogRecorder quiet;  // the failing commits say so; that is not under test here
      vfs.writesLeft = writes;
      after.ToModules();
      Modules::SaveTrackPosition();
      PlayerPrefs::WaitUntilWritten();
      ExitGame();
      vfs.Clear();
    }

    LaunchGame();
    const Position loaded = Position::FromModules();
    ExitGame();
    ASSERT_TRUE(loaded == before || loaded == after)
        << "a mix: " << loaded.Describe() << ", ground " << loaded.ground;
    sawOld |= loaded == before;
    sawNew |= loaded == after;
  }
  // The cut fell before the commit and after it, so both outcomes were met.
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

// The first reset after a load: through the store, the load and the track.
class LoadedTrackPosition : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    content = Content();
    stage = StandaloneTrack::Build(engine, content, 0.02f);
    ASSERT_TRUE(stage.builder->IsBuilt());
    Modules::LoadDataSave();  // the device's scrambling key, and the data version
  }
  /// Stores the five keys one by one, as a save cut short by a crash may have left them.
  void StoreKeys(const Position& p) {
    p.ToModules();
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
    Modules::gameGuide = "NO";  // the tutorial would loop over the first codes
    Modules::SaveGameGuide();
    Modules::RestoreStartValues();
  }
  std::vector<std::string> Codes() const {
    std::vector<std::string> out;
    for (const Ref<TerrainInformation>& t : stage.track->listShowTerrain) out.push_back(t->codeTerrain);
    return out;
  }

  TrackContent content;
  StandaloneTrack stage;
};

TEST_F(LoadedTrackPosition, APositionThatDisagreesStartsTheTrackFromItsBeginningWithOneLine) {
  StoreKeys({0, 3, -7, 5.5f, "A1;A2;A3;A4"});  // the index of one save, the codes of another
  Modules::LoadDataSave();
  LogRecorder log;
  stage.track->ResetTerrain();
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
  EXPECT_EQ(stage.track->listShowTerrain.front()->transform().Position().z, 0.f);
  EXPECT_TRUE(Position::FromModules() == Position{}) << Position::FromModules().Describe();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("does not hold together"));
  // Only the loaded position is checked, once: later resets say nothing more.
  stage.track->ResetTerrain();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(LoadedTrackPosition, APositionThatAgreesIsRebuiltAsSaved) {
  const Position saved{1, 5, -20, 5.5f, "B6;B1;B2;B3"};
  StoreKeys(saved);
  Modules::LoadDataSave();
  LogRecorder log;
  stage.track->ResetTerrain();
  EXPECT_EQ(Codes(), (std::vector<std::string>{"B6", "B1", "B2", "B3"}));
  EXPECT_EQ(stage.track->listShowTerrain.front()->transform().Position().z, -20.f);
  EXPECT_EQ(Modules::pointHeroTerrain, 5.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace zk::test

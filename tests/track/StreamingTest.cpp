// The endless chain: reset from the saved point, streaming and recycling,
// scenes and their changes, the tutorial loop, alternatives and replays, the
// distance score, the speed ramps, the crash push-back and the resume point.

#include <gtest/gtest.h>

#include <set>

#include "StreamFixture.h"
#include "core/SceneOps.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

using Strings = std::vector<std::string>;

class Streaming : public StreamFixture {
 protected:
  void SetUp() override { BuildThreeScenes(); }

  /// The chain a reset from the very start of scene a builds under the given world seed.
  Strings OpeningWithSeed(uint64_t seed) {
    Random::InitState(seed);
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 0;
    Modules::pointRunTerrain = 0;
    Modules::listCodeTerrain.clear();
    track->randomOpening = true;
    track->ResetTerrain();
    return Codes();
  }
};

TEST_F(Streaming, ResetBuildsTheChainFromTheSavedPointWithTouchingEnds) {
  Modules::indexTypeTerrain = 1;
  Modules::indexRunTerrain = 4;
  Modules::pointRunTerrain = -12.5f;
  track->ResetTerrain();
  EXPECT_EQ(Codes(), (Strings{"B5", "B6", "B1", "B2"}));  // wraps past the end of the list
  EXPECT_EQ(Zs(), (std::vector<float>{-12.5f, 37.5f, 87.5f, 137.5f}));
  // Only the first segment is reset at once; the others spread their reset over the next frames.
  EXPECT_FALSE(track->listShowTerrain[0]->startReset);
  EXPECT_TRUE(track->listShowTerrain[1]->startReset);
  EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap"));
  // Every other instance of the pool stays hidden.
  int shown = 0;
  for (Transform* t : stage.pool->transform.Children()) shown += t->gameObject().ActiveSelf();
  EXPECT_EQ(shown, 4);
}

TEST_F(Streaming, TheOpeningFromTheSceneStartVariesWithTheSeed) {
  std::set<Strings> openings;
  std::set<std::string> firsts;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    const Strings codes = OpeningWithSeed(seed);
    ASSERT_EQ(codes.size(), 4u);
    openings.insert(codes);
    firsts.insert(codes.front());
    // The first segment stands under the main screen: never A3, which may not.
    EXPECT_NE(codes.front(), "A3") << "seed " << seed;
  }
  EXPECT_NE(OpeningWithSeed(1), OpeningWithSeed(2));
  EXPECT_GE(openings.size(), 3u);
  // The same seed replays the same opening.
  EXPECT_EQ(OpeningWithSeed(7), OpeningWithSeed(7));
}

TEST_F(Streaming, TheOpeningStaysFixedForTheTutorialAndASavedPoint) {
  Modules::gameGuide = "YES";
  for (uint64_t seed : {1u, 2u, 3u}) EXPECT_EQ(OpeningWithSeed(seed).front(), "A1");
  Modules::gameGuide = "NO";
  for (uint64_t seed : {1u, 2u, 3u}) {
    Random::InitState(seed);
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 4;
    Modules::pointRunTerrain = 0;
    track->randomOpening = true;
    track->ResetTerrain();
    EXPECT_EQ(Codes().front(), "A5") << "seed " << seed;
  }
}

TEST_F(Streaming, ANormalSceneWrapsToItsFirstCode) {
  Modules::indexRunTerrain = 3;
  track->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Strings attached;
  for (int i = 0; i < 8; ++i) attached.push_back(NextAttached());
  // The reset showed A4 A5 A6 A1; each recycle attaches the next code, round the list.
  EXPECT_EQ(attached, (Strings{"A2", "A3", "A4", "A5", "A6", "A1", "A2", "A3"}));
}

TEST_F(Streaming, RecyclesAtMostOneSegmentPerFrame) {
  track->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 60;  // 1200 units per second: a frame of 0.1 s scrolls past two segments
  const Strings before = Codes();
  engine.Step(0.1f);
  const Strings after = Codes();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(Strings(after.begin(), after.begin() + 3), Strings(before.begin() + 1, before.end()));
  EXPECT_LT(track->listShowTerrain[0]->transform().Position().z, -(25.f + 15.f));  // still due, next frame
}

TEST_F(Streaming, OutsidePlayTheTrackStandsStill) {
  track->ResetTerrain();
  const std::vector<float> before = Zs();
  for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::flyScene, StatusGame::stop}) {
    Modules::statusGame = s;
    Frames(30);
    EXPECT_EQ(Zs(), before) << ToString(s);
  }
  EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(Streaming, TheTutorialLoopsOverTheFirstCodesWithoutScore) {
  Modules::gameGuide = "YES";
  Modules::indexRunTerrain = 2;
  track->ResetTerrain();
  EXPECT_EQ(Codes(), (Strings{"A3", "A4", "A1", "A2"}));
  Modules::statusGame = StatusGame::play;
  std::set<std::string> seen;
  for (int i = 0; i < 10; ++i) seen.insert(NextAttached());
  EXPECT_EQ(seen, (std::set<std::string>{"A1", "A2", "A3", "A4"}));
  EXPECT_EQ(Modules::scorePlayer, 0);
  // The resume index wraps by the loop's length, not by the scene's.
  const int firstIndex = track->runCodeTerrain - 4 < 0 ? track->runCodeTerrain : track->runCodeTerrain - 4;
  EXPECT_FLOAT_EQ(track->GetPointRunTerrain().codeIndex, static_cast<float>(firstIndex));
}

TEST_F(Streaming, TheScoreGrowsWithDistanceAndTheMultiplier) {
  track->ResetTerrain();
  track->CancelInvoke("UpdateSpeedMap");  // a constant speed, so both runs cover the same distance
  GameObject* label = GameObject::Create("textScorePlay");
  label->AddComponent<Text>();
  Modules::textScorePlay = label;
  Modules::statusGame = StatusGame::play;
  Frames(120);
  const float single = Modules::scorePlayer;
  EXPECT_NEAR(single, 20.f * 0.78f * 2.f, 0.01f);  // numEditSpeed x speed x 2 seconds
  EXPECT_EQ(SceneOps::GetText(label), TerrainController::FormatScore(single));
  Modules::scorePlayer = 0;
  Modules::xPointPlayer = 2;
  Frames(120);
  EXPECT_FLOAT_EQ(Modules::scorePlayer, 2 * single);
}

TEST(TerrainControllerScore, LabelIsTheRoundedScoreInSevenDigits) {
  struct Case {
    float score;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0000000"}, Case{123, "0000123"}, Case{12345678, "12345678"}, Case{999999.4f, "0999999"},
        Case{1234567, "1234567"}, Case{122.5f, "0000122"}, Case{123.5f, "0000124"}})
    EXPECT_EQ(TerrainController::FormatScore(c.score), c.text) << c.score;
}

TEST_F(Streaming, TheSpeedRampClampsOnceAndStopsForTheRun) {
  track->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.5f - 0.0005f;
  Frames(181);  // 3 s: one step, past the maximum
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f + 0.0005f);
  Frames(180);  // the next step clamps and ends the ramp
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
  EXPECT_FALSE(track->IsInvoking("UpdateSpeedMap"));
  Frames(600);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
}

TEST_F(Streaming, TheSpeedRampWaitsOutsidePlay) {
  track->ResetTerrain();
  Modules::statusGame = StatusGame::over;
  Frames(600);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap"));
  Modules::statusGame = StatusGame::play;
  Frames(181);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.781f);
}

TEST_F(Streaming, AResetCancelsTheRampsBeforeRebuilding) {
  track->ResetTerrain();
  track->SetBonusScene();
  EXPECT_TRUE(track->IsInvoking("UpdateSpeedBack"));
  track->ResetTerrain();
  EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
  EXPECT_EQ(track->oldIndexScenesNow, -1);
  EXPECT_EQ(track->runFront, 1);
  EXPECT_EQ(Codes().size(), 4u);
}

TEST_F(Streaming, ABonusSceneBuildsOneMoreSegmentAndTheNormalSceneReturns) {
  track->ResetTerrain();
  Modules::speedGame = 1.1f;
  track->SetBonusScene();
  EXPECT_EQ(track->indexScenesNow, 2);
  EXPECT_EQ(track->maxShowTerrainFront, 5);
  EXPECT_EQ(track->maxShowTerrainBack, 5);
  EXPECT_EQ(Codes(), (Strings{"S7", "S6", "S5", "S4", "S3"}));  // last code first, laid behind
  EXPECT_EQ(Zs(), (std::vector<float>{0, -50, -100, -150, -200}));
  EXPECT_FLOAT_EQ(Modules::speedGame, 0);
  EXPECT_FLOAT_EQ(track->oldSpeedGame, 1.1f);
  EXPECT_EQ(track->oldIndexScenesNow, 0);

  track->SetNewScene(-1);
  EXPECT_EQ(track->indexScenesNow, 0);  // the remembered scene, not a random one
  EXPECT_EQ(track->oldIndexScenesNow, -1);
  EXPECT_EQ(track->maxShowTerrainFront, 4);
  EXPECT_EQ(track->maxShowTerrainBack, 4);
  EXPECT_EQ(Codes().size(), 4u);
  EXPECT_EQ(track->listShowTerrain.front()->transform().Position().z, 0);
}

TEST_F(Streaming, ReverseScrollingCountsNoScoreThenTurnsIntoTheBonusRoad) {
  int messages = 0;
  TrackHooks::showMessageBonusRoad = [&](int kind) { messages += kind == 2; };
  track->ResetTerrain();
  Modules::speedGame = 0.9f;
  // The runner hovers in the bonus state while the scene is brought in.
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::useBonus = true;
  track->SetBonusScene();
  Frames(90);  // held for timeShowChest, then speeding up
  EXPECT_GT(Modules::speedGame, 0);
  EXPECT_GT(track->listShowTerrain.back()->transform().Position().z, -200.f);  // scrolled towards +z
  for (int i = 0; i < 600 && track->runFront < 0; ++i) {
    EXPECT_EQ(Modules::scorePlayer, 0);
    engine.Step(1.f / 60.f);
  }
  ASSERT_EQ(track->runFront, 1);
  EXPECT_TRUE(Modules::startBonusRoad);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
  EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
  EXPECT_EQ(messages, 1);
  // Forward again, from the scene's start: first code first, z rising along the chain.
  const Strings codes = Codes();
  EXPECT_EQ(codes.front(), "S1");
  const std::vector<float> z = Zs();
  for (size_t i = 1; i < z.size(); ++i) EXPECT_FLOAT_EQ(z[i] - z[i - 1], 50.f);
  const float atTurn = Modules::scorePlayer;
  Frames(10);
  EXPECT_GT(Modules::scorePlayer, atTurn);
}

TEST_F(Streaming, WhileTheBonusRoadIsInUseItsEndAttachesNothing) {
  track->ResetTerrain();
  track->SetBonusScene();
  track->indexScenesNow = 2;
  track->runFront = 1;
  track->runCodeTerrain = 7;
  Modules::useBonus = true;
  const size_t before = track->listShowTerrain.size();
  track->AddNewTerrain(true);
  EXPECT_EQ(track->listShowTerrain.size(), before);
  Modules::useBonus = false;  // a normal scene would wrap instead
  track->listShowTerrain.front()->gameObject().SetActive(false);
  track->listShowTerrain.erase(track->listShowTerrain.begin());
  track->AddNewTerrain(true);
  EXPECT_EQ(track->listShowTerrain.back()->codeTerrain, "S1");
}

TEST_F(Streaming, AFlightEndChangesToAnotherNormalScene) {
  track->ResetTerrain();
  for (int i = 0; i < 20; ++i) {
    const int before = track->indexScenesNow;
    track->SetNewScene(-1);
    EXPECT_NE(track->indexScenesNow, before);
    EXPECT_NE(track->indexScenesNow, 2);  // never the bonus scene
    EXPECT_EQ(Codes().size(), 4u);
  }
}

TEST_F(Streaming, ACrashPushesTheTrackBackOnce) {
  track->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Frames(10);
  const float z0 = Zs()[0];
  Modules::statusGame = StatusGame::over;
  int frames = 0;
  while (!Modules::runGameOverEffect && frames < 100) {
    engine.Step(1.f / 60.f);
    ++frames;
  }
  EXPECT_EQ(frames, 13);  // 0.25 per frame until more than 3 back
  EXPECT_FLOAT_EQ(Zs()[0], z0 + 3.25f);
  EXPECT_FLOAT_EQ(track->pointFirst, z0);
  Frames(30);
  EXPECT_FLOAT_EQ(Zs()[0], z0 + 3.25f);
}

TEST_F(Streaming, ResumePointOfABonusSceneIsZero) {
  track->ResetTerrain();
  track->SetBonusScene();
  const ResumePoint p = track->GetPointRunTerrain();
  EXPECT_EQ(p.sceneIndex, 0);
  EXPECT_EQ(p.codeIndex, 0);
  EXPECT_EQ(p.z, 0);
  EXPECT_EQ(p.ground, 0);
}

TEST_F(Streaming, ResumePointKeepsAChainThatMayStandUnderTheMainScreen) {
  TrackHooks::groundNear = [] { return 5.5f; };
  Modules::indexTypeTerrain = 1;
  Modules::indexRunTerrain = 3;
  Modules::pointRunTerrain = -7;
  track->ResetTerrain();
  const ResumePoint p = track->GetPointRunTerrain();
  EXPECT_EQ(p.sceneIndex, 1);
  EXPECT_EQ(p.codeIndex, 3);
  EXPECT_EQ(p.z, -7);
  EXPECT_EQ(p.ground, 5.5f);
  EXPECT_EQ(track->listCodeTerrain, "B4;B5;B6;B1");
}

TEST_F(Streaming, ResumePointFallsBackWhereTheChainCannotStandUnderTheMainScreen) {
  // B2 first, B3 (menu no) second and near: the first is kept, but at z 0.
  Modules::indexTypeTerrain = 1;
  Modules::indexRunTerrain = 1;
  Modules::pointRunTerrain = -20;  // B3's middle 30 ahead, short of 15 + 25
  track->ResetTerrain();
  ResumePoint p = track->GetPointRunTerrain();
  EXPECT_EQ(p.codeIndex, 1);
  EXPECT_EQ(p.z, 0);
  EXPECT_EQ(track->listCodeTerrain, "B2;B3;B4;B5");
  // B3 first: the nearest earlier code that may stand there.
  Modules::indexRunTerrain = 2;
  track->ResetTerrain();
  p = track->GetPointRunTerrain();
  EXPECT_EQ(p.codeIndex, 1);
  EXPECT_EQ(p.z, 0);
  // A second segment far enough ahead does not matter.
  Modules::indexRunTerrain = 1;
  Modules::pointRunTerrain = -10;  // B3's middle 40 ahead
  track->ResetTerrain();
  EXPECT_EQ(track->GetPointRunTerrain().z, -10);
}

}  // namespace
}  // namespace zk::test

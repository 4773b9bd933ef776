// The pool built at loading, and the choice of alternatives and replayed chains.

#include <gtest/gtest.h>

#include <set>

#include "StreamFixture.h"
#include "content/track/SegmentBuilder.h"
#include "platform/Log.h"

namespace zk::test {
namespace {

using Strings = std::vector<std::string>;

class Pool : public TrackFixture {};

TEST_F(Pool, BuildsOneInstancePerPhysicsStepWithProgress) {
  TrackContent c;
  std::vector<std::string> errors;
  ASSERT_TRUE(TrackLoader::ParseText(Segments({"P1", "P2"}), "p.txt", c, errors));
  GameObject* o = GameObject::Create("PoolTerrains");
  auto* pool = o->AddComponent<CreatePoolTerrains>();
  for (const SegmentDef& s : c.segments)
    pool->listTypeTerrain.push_back({s.code, SegmentBuilder::MakeTemplate(s)});
  pool->listSceneTerrain = {{{"P1", "P2", "P1"}}, {{}}, {{"P2", "NOPE"}}};
  std::vector<std::string> logged;
  Log::Sink old = Log::SetSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });

  EXPECT_EQ(pool->GetPercent(), 0);
  pool->CallStart();
  EXPECT_EQ(pool->totalObject, 5);
  std::vector<float> progress;
  for (int step = 0; step < 7; ++step) {
    engine.Step(0.02f);  // exactly one physics step
    progress.push_back(pool->GetPercent());
  }
  Log::SetSink(old);
  EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.f, 1.f, 1.f}));
  ASSERT_EQ(pool->listUseTerrain.size(), 3u);
  const auto& first = pool->listUseTerrain[0].listTerrain;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->codeTerrain, "P1");
  EXPECT_EQ(first[2]->codeTerrain, "P1");
  EXPECT_NE(first[0].Get(), first[2].Get());  // a code listed twice has two instances
  EXPECT_TRUE(pool->listUseTerrain[1].listTerrain.empty());
  ASSERT_EQ(pool->listUseTerrain[2].listTerrain.size(), 2u);
  EXPECT_EQ(pool->listUseTerrain[2].listTerrain[1].Get(), nullptr);  // no template: an empty entry
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("NOPE"), std::string::npos);
  for (Transform* t : o->transform.Children()) EXPECT_FALSE(t->gameObject().ActiveSelf());
  EXPECT_EQ(o->transform.ChildCount(), 4);
}

class Alternatives : public StreamFixture {
 protected:
  void BuildWith(int percentRan, const std::string& codes) {
    Build("segment X\n  length 50\n  alternatives Y Z\n  percentRan " + std::to_string(percentRan) +
          "\nend\n" + Segments({"Y", "Z", "P1", "P2", "P3", "P4"}) + "scene a normal\n  codes " + codes +
          "\nend\n");
    track->randomOpening = false;  // these cases watch the alternatives of the first position
  }
  /// The code shown first after each of count resets at the scene's start.
  std::multiset<std::string> FirstCodes(int count) {
    std::multiset<std::string> out;
    for (int i = 0; i < count; ++i) {
      Modules::indexRunTerrain = 0;
      track->ResetTerrain();
      out.insert(Codes().front());
    }
    return out;
  }
};

TEST_F(Alternatives, PercentRanZeroNeverSwaps) {
  BuildWith(0, "X P1 P2 P3 P4 Y Z");
  EXPECT_EQ(FirstCodes(60).count("X"), 60u);
}

TEST_F(Alternatives, PercentRanHundredAlwaysSwapsWhenAnInstanceIsFree) {
  BuildWith(100, "X P1 P2 P3 P4 Y Z");
  const std::multiset<std::string> first = FirstCodes(60);
  EXPECT_EQ(first.count("X"), 0u);
  EXPECT_GT(first.count("Y"), 0u);
  EXPECT_GT(first.count("Z"), 0u);
}

TEST_F(Alternatives, NeverBorrowsFromThePositionsAboutToBeShown) {
  // The only Y and Z stand at positions 1 and 2, inside the next four: the default is used.
  BuildWith(100, "X Y Z P1 P2 P3 P4");
  EXPECT_EQ(FirstCodes(30).count("X"), 30u);
}

TEST_F(Alternatives, AReplayedCodeThatIsNoAlternativeIsDropped) {
  BuildWith(0, "X P1 P2 P3 P4 Y Z");
  Modules::listCodeTerrain = "Q;Z;P3";
  track->ResetTerrain();
  EXPECT_EQ(Codes(), (Strings{"X", "P1", "P2", "P3"}));  // P1 has no alternatives: Z is dropped there too
  EXPECT_EQ(track->listCodeTerrain, "");
  Modules::listCodeTerrain = "Z";
  track->ResetTerrain();
  EXPECT_EQ(Codes().front(), "Z");  // a replay wins over the chance
}

TEST_F(Alternatives, ASavedChainReplaysExactly) {
  BuildWith(50, "X P1 X P2 X P3 P4 Y Z Y Z P1");
  Modules::statusGame = StatusGame::play;
  for (int run = 0; run < 12; ++run) {
    track->ResetTerrain();
    Frames(30 + run * 37);
    // What the run flow stores when a run ends, and what the next reset reads.
    const ResumePoint p = track->GetPointRunTerrain();
    ASSERT_GE(p.codeIndex, 0);
    const Strings codes = Codes();
    const float firstZ = Zs().front();
    Modules::indexTypeTerrain = static_cast<int>(p.sceneIndex);
    Modules::indexRunTerrain = static_cast<int>(p.codeIndex);
    Modules::pointRunTerrain = p.z;
    Modules::listCodeTerrain = track->listCodeTerrain;
    track->ResetTerrain();
    EXPECT_EQ(Codes(), codes) << "run " << run;
    EXPECT_FLOAT_EQ(Zs().front(), firstZ) << "run " << run;
  }
}

}  // namespace
}  // namespace zk::test

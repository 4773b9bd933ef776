// The openings a run from a scene's start can begin with: the first second of
// running holds no obstacle, whatever segment and alternative the draw brings.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "core/Modules.h"
#include "support/GameLaunch.h"
#include "track/TerrainController.h"
#include "track/TrackCheck.h"
#include "track/TrackLoader.h"

namespace zk {
namespace {

/// The segment kinds that may stand at a position of a scene: its own and its alternatives.
std::vector<const SegmentDef*> AtPosition(const TrackContent& c, const std::string& code) {
  std::vector<const SegmentDef*> out;
  if (const SegmentDef* s = c.Find(code)) {
    out.push_back(s);
    for (const std::string& alt : s->alternatives)
      if (const SegmentDef* a = c.Find(alt)) out.push_back(a);
  }
  return out;
}

// An opening segment stands centred on the runner; optional obstacles within the
// take-off range are hidden at the start, fixed ones of the segment behind it are not.
TEST(OpeningContent, NoObstacleMeetsTheRunnerInTheFirstSecondOfAnyOpening) {
  test::ResetTrackState();
  std::vector<std::string> errors;
  const TrackContent c = TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", errors);
  ASSERT_TRUE(errors.empty());
  const float firstSecond = Modules::speedGame * c.settings.numEditSpeed * 1.0f + c.reach.bodyHalfDepth;
  ASSERT_LT(firstSecond, Modules::rangeTakeOff) << "the start-area rule hides the near optional ones";
  int openings = 0;
  for (int index : c.NormalScenes()) {
    const SceneDef& scene = c.scenes[static_cast<size_t>(index)];
    const size_t n = scene.codes.size();
    for (size_t i = 0; i < n; ++i) {
      for (const SegmentDef* first : AtPosition(c, scene.codes[i])) {
        if (!first->supportMenu) continue;
        ++openings;
        // World z of a segment's start: the opening's own is behind the runner.
        const float starts[2] = {-0.5f * first->length, 0.5f * first->length};
        for (int k = 0; k < 2; ++k)
          for (const SegmentDef* s :
               k == 0 ? std::vector<const SegmentDef*>{first} : AtPosition(c, scene.codes[(i + 1) % n]))
            for (const ObstacleDef& o : s->obstacles) {
              const float nearEnd = starts[k] + o.z;
              const bool shown = o.fixed || nearEnd > Modules::rangeTakeOff;
              // A moving train drives towards the runner: what counts is where they meet.
              const float meet =
                  o.kind == ObstacleKind::moving ? starts[k] + TrackCheck::MovingMeetNear(o, c) : nearEnd;
              if (shown && meet >= 0 && meet < firstSecond)
                ADD_FAILURE() << scene.name << ": opening " << first->code << " then " << s->code << ": "
                              << ToString(o.kind) << " at " << o.at.Where() << " meets the runner " << meet
                              << " units after the start";
            }
      }
    }
  }
  EXPECT_GT(openings, 10);
}

}  // namespace
}  // namespace zk

namespace zk::test {
namespace {

class OpeningRun : public GameLaunchTest {
 protected:
  OpeningRun() : GameLaunchTest("zorvik-opening-", "") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    FinishFirstRun();
  }
  /// The chain the main screen shows after a launch with this seed (loading takes about 3.5 s).
  std::vector<std::string> Opening(int seed) {
    const Json r = Launch("", 4, "--seed " + std::to_string(seed) + " ");
    std::vector<std::string> codes;
    if (const Json* o = r.Get("openingCodes"))
      for (const Json& c : o->AsArray()) codes.push_back(c.AsString());
    return codes;
  }
};

TEST_F(OpeningRun, TheSeedDrawsTheOpeningAndTheStoreKeyPinsIt) {
  const std::vector<std::string> one = Opening(1), two = Opening(2), three = Opening(3);
  ASSERT_EQ(one.size(), 4u);
  EXPECT_EQ(Opening(1), one) << "a seed replays its opening";
  EXPECT_TRUE(one != two || one != three) << "seeds 1, 2 and 3 all opened with " << one.front();
  EditStore([] { PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1); });
  for (int seed : {1, 2}) {
    const std::vector<std::string> pinned = Opening(seed);
    ASSERT_FALSE(pinned.empty());
    EXPECT_EQ(pinned.front(), "Y01") << "seed " << seed;
  }
}

}  // namespace
}  // namespace zk::test

// The content check: the runner's reach model on small hand-made layouts, and
// the rules for scenes, the tutorial loop, the main screen and moving trains.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "track/TrackCheck.h"
#include "track/TrackLoader.h"

namespace zk {
namespace {

constexpr const char* kTuning =
    "settings\n  numEditSpeed 22\n  stepSpeedMove 0.005\nend\n"
    "reach\n  laneSeconds 0.3\n  jumpSeconds 0.95\n  rollSeconds 0.6\n  fallSeconds 0.45\n  cell 1.0\nend\n";

// Parses the tuning and the case as one text. The name case.txt ends up in the messages of the
// content check, and the searches below rely on it.
TrackContent Parse(const std::string& text) {
  TrackContent c;
  std::vector<std::string> errors;
  // EXPECT, because the ASSERT macros need a function that returns void. After a parse error the
  // test therefore goes on with whatever was read so far.
  EXPECT_TRUE(TrackLoader::ParseText(std::string(kTuning) + text, "case.txt", c, errors))
      << (errors.empty() ? "" : errors[0]);
  return c;
}

/// Passable at every checked speed; the reason of the first failure otherwise.
bool PassableEverywhere(const TrackContent& c, std::string* reason) {
  // Both ends of the speed range matter: a slow runner jumps a shorter gap, while a fast one uses
  // up more track during a lane change. The loop stops at the first speed that fails, so the
  // reason belongs to that speed. With no segment parsed, at(0) throws.
  for (float v : TrackCheck::CheckedSpeeds(c))
    if (!TrackCheck::Passable(c.segments.at(0), c, v, reason)) return false;
  return true;
}

// One row of the table below: a segment body and the verdict expected for it.
struct Layout {
  const char* name;
  // May be empty; otherwise its last line needs a closing newline, since "end" is appended
  // directly behind it.
  const char* body;  // lines of one segment
  // False is met as soon as one checked speed fails; true needs them all to succeed.
  bool passable;
  // Stands last so that a row can leave it out and get 70.
  int length = 70;
};
/// Names a case in test listings.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class Passability : public ::testing::TestWithParam<Layout> {
 protected:
  // Track state is global and outlives a test, so it is reset before each layout.
  void SetUp() override { test::ResetTrackState(); }
};

TEST_P(Passability, MatchesWhatARunnerCanDo) {
  const Layout& l = GetParam();
  const TrackContent c =
      Parse("segment T\n  length " + std::to_string(l.length) + "\n" + std::string(l.body) + "end\n");
  std::string reason;
  // Compares the verdicts instead of expecting success, so a layout that passes against
  // expectation fails the test too.
  EXPECT_EQ(PassableEverywhere(c, &reason), l.passable) << l.name << ": " << reason;
}

// Many rows come in pairs that differ in one fact, such as a ramp or a train that moves, so a
// failure points to the rule concerned. Take speed 1.5, or 33 units per second: a jump covers
// 31.35 units, short of the gap of 36, and a lane change takes 9.9, which fits before a train at
// z=12 but not before one at z=2. The gap of 10 is the opposite case, tight at low speed, where a
// jump still covers 16.3. For show=50, both the obstacle and its alternative must leave a way
// through.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Passability,
    ::testing::Values(
        Layout{"open track", "", true},
        Layout{"low barriers across all lanes: jump",
               "  obstacle low lane=-1 z=30\n  obstacle low lane=0 z=30\n"
               "  obstacle low lane=1 z=30\n",
               true},
        Layout{"high barriers across all lanes: roll",
               "  obstacle high lane=-1 z=30\n  obstacle high lane=0 z=30\n"
               "  obstacle high lane=1 z=30\n",
               true},
        Layout{"blocks across all lanes",
               "  obstacle block lane=-1 z=30\n  obstacle block lane=0 z=30\n"
               "  obstacle block lane=1 z=30\n",
               false},
        Layout{"standing trains across all lanes, no ramp",
               "  obstacle train lane=-1 z=30 length=20\n  obstacle train lane=0 z=30 length=20\n"
               "  obstacle train lane=1 z=30 length=20\n",
               false},
        Layout{"standing trains across all lanes with a ramp onto one",
               "  obstacle ramp lane=0 z=20 length=10\n  obstacle train lane=-1 z=30 length=20\n"
               "  obstacle train lane=0 z=30 length=20\n  obstacle train lane=1 z=30 length=20\n",
               true},
        Layout{"a train right at the start of a lane", "  obstacle train lane=0 z=2 length=20\n", false},
        Layout{"a train far enough in to glide away", "  obstacle train lane=0 z=12 length=20\n", true},
        Layout{"a jump cannot clear a high barrier, a roll cannot pass a low one",
               "  obstacle low lane=-1 z=30\n  obstacle high lane=-1 z=32\n"
               "  obstacle block lane=0 z=25 length=12\n  obstacle block lane=1 z=25 length=12\n",
               false},
        Layout{"a low barrier, then a high one in reach of a jump in the last free lane",
               "  obstacle low lane=-1 z=30\n  obstacle high lane=-1 z=40\n"
               "  obstacle block lane=0 z=15 length=40\n  obstacle block lane=1 z=15 length=40\n",
               false},
        Layout{"a short gap is jumped, even at the start speed", "  gap lanes=-1,0,1 z=30 length=10\n", true},
        Layout{"a gap longer than any jump, without a roof", "  gap lanes=-1,0,1 z=26 length=36\n", false,
               80},
        Layout{"a long gap in every lane, roofs across it, a ramp up",
               "  gap lanes=-1,0,1 z=26 length=36\n  obstacle ramp lane=0 z=10 length=10\n"
               "  obstacle train lane=0 z=20 length=43\n  obstacle train lane=-1 z=20 length=43\n"
               "  obstacle train lane=1 z=20 length=43\n",
               true, 80},
        Layout{"roofs across a long gap but no way up",
               "  gap lanes=-1,0,1 z=26 length=36\n  obstacle train lane=0 z=20 length=43\n"
               "  obstacle train lane=-1 z=20 length=43\n  obstacle train lane=1 z=20 length=43\n",
               false, 80},
        Layout{"a gap with one lane left open", "  gap lanes=-1,1 z=26 length=36\n", true, 80},
        Layout{"a roof ending over a long gap",
               "  gap lanes=-1,0,1 z=26 length=36\n  obstacle ramp lane=0 z=10 length=10\n"
               "  obstacle train lane=0 z=20 length=16\n",
               false, 80},
        Layout{"a moving train meets the runner where the other lanes are blocked",
               "  obstacle moving lane=0 z=50 length=10\n  obstacle block lane=-1 z=26 length=8\n"
               "  obstacle block lane=1 z=26 length=8\n",
               false},
        Layout{"the same train standing still is passed before it",
               "  obstacle train lane=0 z=50 length=10\n"
               "  obstacle block lane=-1 z=26 length=8\n"
               "  obstacle block lane=1 z=26 length=8\n",
               true},
        Layout{"soft obstacles never stop the runner",
               "  obstacle slow lane=-1 z=30\n  obstacle slow lane=0 z=30\n"
               "  obstacle slow lane=1 z=30\n",
               true},
        Layout{"an optional block whose alternative closes the last lane",
               "  obstacle block lane=-1 z=30 length=6\n  obstacle block lane=0 z=30 length=6\n"
               "  obstacle low lane=1 z=30 show=50 other=b\n  obstacle block id=b instead lane=1 z=30 "
               "length=6\n",
               false},
        Layout{"an optional low barrier whose alternative is a high one",
               "  obstacle block lane=-1 z=30 length=6\n  obstacle block lane=0 z=30 length=6\n"
               "  obstacle low lane=1 z=30 show=50 other=b\n  obstacle high id=b instead lane=1 z=30\n",
               true},
        Layout{"an obstacle that is never shown leaves only its alternative",
               "  obstacle block lane=-1 z=30 length=6\n  obstacle block lane=0 z=30 length=6\n"
               "  obstacle block lane=1 z=30 length=6 show=0 other=c\n  coins id=c instead lane=1 z=30 "
               "count=3\n",
               true}));

TEST(TrackCheck, MovingTrainsAreMetWhereTheyCloseIn) {
  test::ResetTrackState();
  // The speed is negative because the train runs towards the runner, against rising z; k below is
  // its size relative to the track at speedGame 1.
  const TrackContent c =
      Parse("segment T\n  length 80\n  obstacle moving lane=0 z=50 length=20 speed=-0.11\nend\n");
  // k = 0.11 / 0.02 / 22 = 0.25: the near end has come 100 k / (1 + k) = 20 closer when met.
  EXPECT_NEAR(TrackCheck::MovingMeetNear(c.segments[0].obstacles[0], c), 30.f, 1e-3f);
  // Both results solve z = end - k * (z - (50 - 100)), where end is the near or far end at rest.
  // Near: 50 - 0.25 * 80 = 30. Far: 70 - 0.25 * 96 = 46. The runner thus passes the train of
  // length 20 within 16 units, because it keeps coming while being passed.
  EXPECT_NEAR(TrackCheck::MovingMeetFar(c.segments[0].obstacles[0], c),
              (70.f + 0.25f * (50.f - 100.f)) / 1.25f, 1e-3f);
}

/// Messages of the content check that mention the given text.
int Count(const std::vector<std::string>& messages, const std::string& text) {
  int n = 0;
  // Adds one per message, even if the text occurs in it twice.
  for (const std::string& m : messages) n += m.find(text) != std::string::npos;
  return n;
}

// Plants separate flaws in one small content and counts the messages for each. The counts are
// exact, so a rule that reports twice, or reports a sound segment, fails as well as one that stays
// silent. A segment added here must not raise the count of another search.
TEST(TrackCheck, ContentRulesNameTheSegmentAndTheProblem) {
  test::ResetTrackState();
  const TrackContent c = Parse(
      "segment P\n  length 60\nend\n"
      "segment G\n  length 60\n  obstacle low lane=0 z=20 fixed\nend\n"        // fixed and under the menu
      "segment Q\n  length 60\n  menu no\n  gap lanes=1 z=20 length=8\nend\n"  // a gap: not gentle
      "segment R\n  length 60\n  alternatives P M\nend\n"                      // M missing; P in the list
      "segment U\n  length 60\n  alternatives N\nend\n"                        // N not in the list
      "segment N\n  length 60\nend\n"
      "segment W\n  length 60\n  obstacle ramp lane=0 z=20 length=10\nend\n"    // leads onto nothing
      "segment V\n  length 60\n  obstacle moving lane=0 z=12 length=10\nend\n"  // met before its segment
      "segment K\n  length 60\n  obstacle train lane=0 z=20 length=20\n"
      "  coins lane=0 z=24 count=3\n  coins lane=1 z=10 count=3 y=7\nend\n"  // inside; floating
      "segment O\n  length 60\n  obstacle low lane=0 z=20\n  obstacle high lane=0 z=20\nend\n"  // overlap
      "scene a normal\n  codes P G Q P R U W V K O\nend\n"
      "scene b normal\n  codes P P P P P\nend\n");
  const std::vector<std::string> m = TrackCheck::CheckContent(c);
  // The opening bracket and file name keep out messages that mention G only as a code of the
  // scene.
  EXPECT_EQ(Count(m, "segment G (case.txt:"), 1) << "fixed obstacle under the main screen";
  EXPECT_EQ(Count(m, "code G is among the first 4"), 1);
  EXPECT_EQ(Count(m, "code Q is among the first 4"), 1);
  EXPECT_EQ(Count(m, "alternative M of R has no segment"), 1);
  // P has a segment and stands in the list of scene a, so of R's two alternatives only M is wrong.
  EXPECT_EQ(Count(m, "alternative P of R"), 0);
  // N does have a segment; what it lacks is a place in the list of scene a, the scene that uses U.
  EXPECT_EQ(Count(m, "alternative N of U is not in the scene's list"), 1);
  EXPECT_EQ(Count(m, "ramp at case.txt:"), 1);
  // By the formula of the test above, a near end at 12 is met at (12 - 88k) / (1 + k), which falls
  // below 0 once k exceeds about 0.136.
  EXPECT_EQ(Count(m, "moving train at case.txt:"), 1);
  // The row in lane 0 starts at z=24, within the train that covers z=20 to z=40.
  EXPECT_EQ(Count(m, "coin 1 of the row at"), 1);
  // The row at y=7 lies in lane 1, while the only train of K is in lane 0, so no roof is under it.
  EXPECT_EQ(Count(m, "floats at roof height"), 1);
  // The two barriers of O share lane and z; the pair counts once, not once per barrier.
  EXPECT_EQ(Count(m, "overlap"), 1);
  EXPECT_EQ(Count(m, "scene b (case.txt:"), 1) << "five codes are too few for the chain";
  EXPECT_EQ(Count(m, "no bonus scene"), 1);
  // None of the planted flaws closes the way: even the overlapping barriers of O leave the lanes
  // beside them free.
  EXPECT_EQ(Count(m, "not passable"), 0);
}

// The ground rule on a 20-long segment: boxes of look and of collision in segment
// space (x across, z from the start), checked at the centre line of lanes -2 to +2.
struct GroundCase {
  const char* name;
  // A box lists its x range, its z range and then the height of its top.
  std::vector<GroundBox> drawn, solid;
  // Parts of the expected messages; an empty list means that no message may come.
  std::vector<std::string> holes;  // the lane and z range of each message, in order
};
// GoogleTest finds this by the argument's type, so it must stay in the namespace of GroundCase.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

// Needs no reset of the track state, as the boxes and the segment are handed over directly.
class GroundRule : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundRule, FindsGroundThatCarriesNothing) {
  SegmentDef s;
  s.code = "G01";
  s.length = 20;
  const GroundCase& c = GetParam();
  const std::vector<std::string> m = TrackCheck::GroundHoles(s, c.drawn, c.solid);
  // Must stop the test on a mismatch: the loop below uses the index of a message for c.holes too,
  // and would read past its end if there were more messages than expected.
  ASSERT_EQ(m.size(), c.holes.size()) << (m.empty() ? "no message" : m[0]);
  for (size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(c.holes[i]), std::string::npos) << m[i];
}

// An outer lane (x = -10) drawn over the whole segment, as the shoulders of a place are.
const GroundBox kOuterTop{-12.5f, -7.5f, 0, 20, 0};
// Same area and height as the drawn top, so the two together leave no hole.
const GroundBox kOuterSolid{-12.5f, -7.5f, 0, 20, 0};

// Lane centres are 5 apart, so lane 2 lies at x=10 and lane 0 at x=0. Girders from x=-1.35 to
// x=-0.85 miss the centre line and do not count, while the lamp post does cross x=10 but its top
// at 7.6 is too high to be ground. For the raised pavement, 0.3 over -0.5 is a drop of 0.8, enough
// to be a hole. Solid ground from 5 to 15 under a drawn 0 to 20 leaves two holes, reported in
// order of z.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundRule,
    ::testing::Values(
        GroundCase{"solid under what is drawn", {kOuterTop}, {kOuterSolid}, {}},
        GroundCase{
            "outer lane drawn, nothing solid", {kOuterTop}, {}, {"lane -2 shows ground from z=0 to z=20"}},
        GroundCase{"solid stops short",
                   {kOuterTop},
                   {{-12.5f, -7.5f, 0, 12, 0}},
                   {"lane -2 shows ground from z=12 to z=20"}},
        GroundCase{"two holes in one lane",
                   {{7.5f, 12.5f, 0, 20, 0}},
                   {{7.5f, 12.5f, 5, 15, 0}},
                   {"lane 2 shows ground from z=0 to z=5", "lane 2 shows ground from z=15 to z=20"}},
        GroundCase{"a raised pavement over ground a full step lower",
                   {{7.5f, 12.5f, 0, 20, 0.3f}},
                   {{7.5f, 12.5f, 0, 20, -0.5f}},
                   {"lane 2 shows ground"}},
        GroundCase{"water far below a gap is no ground", {{-2.5f, 2.5f, 0, 20, -8.9f}}, {}, {}},
        GroundCase{"girders beside the centre line are no ground", {{-1.35f, -0.85f, 0, 20, 0}}, {}, {}},
        GroundCase{"a lamp post top high above is no ground", {{9.8f, 10.2f, 4, 5, 7.6f}}, {}, {}}));

}  // namespace
}  // namespace zk

// The content format: what a good file gives, and that a bad file is rejected
// as a whole with its file, line and reason.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "track/TrackLoader.h"

namespace zk {
namespace {

// Feeds track content to TrackLoader and checks both what it builds and the exact errors it
// reports. Single texts go through ParseText, which adds to the TrackContent it is handed, so a
// test can fill that object beforehand or parse twice into it. Whole folders go through
// LoadDirectory, which starts from track.txt and falls back to a built-in track. The expected line
// numbers are counted by hand from the first character of each text, so adding a line to a sample
// shifts them.
constexpr const char* kGood = R"(# a small track
settings
  numEditSpeed 20
  maxShowTerrainFront 3
end
look yard
segment A1
  length 60
  menu no
  alternatives A2
  percentRan 40
  obstacle train lane=-1 z=12 length=24 show=70 other=c1
  coins id=c1 instead lane=-1 z=12 count=5 spacing=3
  obstacle moving lane=1 z=40 length=18 speed=-0.2 play=50 distancePlay=60 far=5
  obstacle low lane=0 z=30 fixed keep type=alwaysFall fall=front
  coins lane=0 z=4 count=3 y=1.5 arc=2 high
  pickup magnet lane=0 z=50 y=2 show=25
  gap lanes=-1,1 z=20 length=8
  wall left z=0 length=60 skis
  tunnel z=10 length=20
end
segment A2
  length 50
  ground street
end
scene first normal
  codes A1 A2 A1
  codes A2
end
)";

// Compares the parsed sample field by field. Sizes are asserted before most indexed reads, so that
// a short list stops the test instead of reading past its end.
TEST(TrackLoader, ReadsEveryFieldOfAGoodFile) {
  TrackContent c;
  std::vector<std::string> errors;
  // The streamed text is evaluated only on failure, and the empty check covers a failure that came
  // without a reason.
  ASSERT_TRUE(TrackLoader::ParseText(kGood, "good.txt", c, errors)) << (errors.empty() ? "" : errors[0]);
  EXPECT_FLOAT_EQ(c.settings.numEditSpeed, 20);
  EXPECT_EQ(c.settings.maxShowTerrainFront, 3);
  ASSERT_EQ(c.segments.size(), 2u);
  const SegmentDef& a = c.segments[0];
  EXPECT_EQ(a.code, "A1");
  // The look line stands outside any block, ahead of the segment that is expected to carry it.
  EXPECT_EQ(a.look, "yard");
  EXPECT_EQ(a.at.Where(), "good.txt:7");
  EXPECT_FALSE(a.supportMenu);
  EXPECT_EQ(a.alternatives, std::vector<std::string>{"A2"});
  EXPECT_EQ(a.percentRan, 40);
  ASSERT_EQ(a.obstacles.size(), 3u);
  EXPECT_EQ(a.obstacles[0].kind, ObstacleKind::train);
  EXPECT_EQ(a.obstacles[0].percentShow, 70);
  // The train names c1 one line before the coins that define it, so a reference may point forward
  // within its segment.
  EXPECT_EQ(a.obstacles[0].other, "c1");
  EXPECT_FLOAT_EQ(a.obstacles[1].speedMove, -0.2f);
  EXPECT_EQ(a.obstacles[1].percentPlay, 50);
  EXPECT_FLOAT_EQ(a.obstacles[1].distancePlay, 60);
  EXPECT_FLOAT_EQ(a.obstacles[1].farMoreHide, 5);
  EXPECT_TRUE(a.obstacles[2].fixed);
  EXPECT_TRUE(a.obstacles[2].neverDestroy);
  EXPECT_EQ(a.obstacles[2].typeBarrier, TypeBarrier::alwaysFall);
  EXPECT_EQ(a.obstacles[2].typeFalling, TypeFalling::front);
  EXPECT_FLOAT_EQ(a.obstacles[2].length, 1.0f);  // the kind's default
  ASSERT_EQ(a.coins.size(), 2u);
  EXPECT_TRUE(a.coins[0].instead);
  EXPECT_TRUE(a.coins[1].heightItem);
  EXPECT_FLOAT_EQ(a.coins[1].CoinY(1), 1.5f + 2.f);  // the middle coin of an arc of three is at its top
  ASSERT_EQ(a.pickups.size(), 1u);
  EXPECT_EQ(a.pickups[0].kind, TypeItems::magnet);
  // The list skips the middle lane, which shows that lanes=-1,1 means two separate lanes and not a
  // range.
  EXPECT_EQ(a.gaps[0].lanes, (std::vector<int>{-1, 1}));
  EXPECT_TRUE(a.walls[0].supportSkis);
  EXPECT_TRUE(a.structures[0].tunnel);
  EXPECT_EQ(c.segments[1].ground, GroundKind::street);
  ASSERT_EQ(c.scenes.size(), 1u);
  // The two codes lines of the scene are joined in order: A1 A2 A1, then A2.
  EXPECT_EQ(c.scenes[0].codes, (std::vector<std::string>{"A1", "A2", "A1", "A2"}));
  EXPECT_FALSE(c.scenes[0].bonus);
}

// One text that must be refused, the line counted from 1 that the error must carry, and a fragment
// of its message. For a fault of a whole block, such as a missing end or length, the line is the
// one that opens the block.
struct BadCase {
  const char* text;
  int line;
  const char* reason;
};
/// Names a case in test listings by the reason it expects.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.reason; }


class TrackLoaderRejects : public ::testing::TestWithParam<BadCase> {};

// Runs once for each row of the table below, with content that already holds a segment, to show
// that a refusal leaves earlier content as it was.
TEST_P(TrackLoaderRejects, TheWholeFileWithFileLineAndReason) {
  const BadCase& c = GetParam();
  TrackContent content;
  // This segment stands for content loaded before the bad text; it must be the sole survivor.
  content.segments.push_back({});
  content.segments.back().code = "KEEP";
  std::vector<std::string> errors;
  EXPECT_FALSE(TrackLoader::ParseText(c.text, "bad.txt", content, errors));
  ASSERT_FALSE(errors.empty());
  const std::string expected = "bad.txt:" + std::to_string(c.line) + ": ";
  bool found = false;
  // A text may yield several errors, so the wanted one can stand anywhere in the list. Position
  // and reason must meet in the same error; rfind with start 0 is a prefix test.
  for (const std::string& e : errors)
    found |= e.rfind(expected, 0) == 0 && e.find(c.reason) != std::string::npos;
  EXPECT_TRUE(found) << "wanted \"" << expected << "...\" with \"" << c.reason << "\", got: " << errors[0];
  // Nothing of a rejected file is kept, not even its good segments.
  ASSERT_EQ(content.segments.size(), 1u);
  EXPECT_EQ(content.segments[0].code, "KEEP");
  EXPECT_TRUE(content.scenes.empty());
}

constexpr const char* kSeg = "segment OK\n  length 40\nend\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackLoaderRejects,
    ::testing::Values(
        BadCase{"segment OK\n  length 40\nend\nsegmnt X\n", 4, "unknown keyword"},
        BadCase{"segment A\n  length 40\n  obstacle trian lane=0 z=1\nend\n", 3, "obstacle needs a kind"},
        BadCase{"segment A\n  length 40\n  obstacle low lane=2 z=1\nend\n", 3, "lane=2 is outside -1 to 1"},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0\nend\n", 3, "missing z="},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0 z=abc\nend\n", 3, "z=abc is not a number"},
        BadCase{"segment A\n  length 40\n  obstacle train lane=0 z=30 length=20\nend\n", 3,
                "beyond the segment's length"},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0 z=3 colour=red\nend\n", 3,
                "unknown option \"colour\""},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0 z=3 show=120\nend\n", 3,
                "show=120 is outside"},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0 z=3 other=nope\nend\n", 3, "names no element"},
        BadCase{"segment A\n  length 40\n  coins id=r lane=0 z=3\n  obstacle low lane=0 z=9 other=r\nend\n",
                4, "must name an element marked instead"},
        BadCase{"segment A\n  length 40\n  coins id=r instead lane=0 z=3\nend\n", 3, "never named by other="},
        BadCase{"segment A\n  length 40\n  obstacle moving lane=0 z=3 fixed\nend\n", 3, "cannot be fixed"},
        BadCase{"segment A\n  length 40\n  obstacle low lane=0 z=3 fixed show=50\nend\n", 3, "always there"},
        BadCase{"segment A\n  length 40\n  pickup coin lane=0 z=3\nend\n", 3,
                "coins are laid with a coins line"},
        BadCase{"segment A\n  length 40\n  gap lanes=0,3 z=3 length=5\nend\n", 3, "not a list of lanes"},
        BadCase{"segment A\n  length 40\n  alternatives A\nend\n", 3, "its own alternative"},
        BadCase{"segment A\n  length 40\n", 1, "without \"end\""},
        BadCase{"segment A\nend\n", 1, "has no length"},
        BadCase{"segment A\n  length 40\nend\nsegment A\n  length 40\nend\n", 4, "defined twice"},
        BadCase{"segment A/B\n  length 40\nend\n", 1, "needs one code"},
        BadCase{"end\n", 1, "without a block"},
        BadCase{"scene s sometimes\n  codes A\nend\n", 1, "normal or bonus"},
        BadCase{"scene s normal\nend\n", 1, "lists no codes"},
        BadCase{"settings\n  numEditSpeed fast\nend\n", 2, "is not a number"},
        BadCase{"settings\n  warpDrive 3\nend\n", 2, "unknown setting"},
        BadCase{"reach\n  jumpSeconds 0\nend\n", 2, "is outside"},
        BadCase{"include other.txt\n", 1, "only allowed in the index file"},
        BadCase{"segment A\n  length 40\n  menu perhaps\nend\n", 3, "needs yes or no"}));

// Refused are parent steps, subfolders, absolute paths, another extension and a double dot inside
// a name. The accepted name mixes letters, an underscore, a hyphen and a digit before .txt.
TEST(TrackLoader, IncludeNamesStayInsideTheContentFolder) {
  for (const char* name : {"../secret.txt", "sub/dir.txt", "/etc/passwd", "track.dat", "a..b.txt"}) {
    TrackContent c;
    std::vector<std::string> errors, includes;
    // Handing over the includes list is what makes the text count as the index; without it an
    // include line is refused for that reason alone, as a row of the table above shows.
    EXPECT_FALSE(
        TrackLoader::ParseText(std::string("include ") + name + "\n", "track.txt", c, errors, &includes))
        << name;
    // A refused name must not reach the list, since the names in it are the files to load next.
    EXPECT_TRUE(includes.empty()) << name;
  }
  TrackContent c;
  std::vector<std::string> errors, includes;
  EXPECT_TRUE(TrackLoader::ParseText("include segments_a-1.txt\n", "track.txt", c, errors, &includes));
  EXPECT_EQ(includes, std::vector<std::string>{"segments_a-1.txt"});
}

// Both calls share one TrackContent, which is how the second learns of the first file's codes.
TEST(TrackLoader, ASegmentCodeDefinedByTwoFilesRejectsTheSecondFile) {
  TrackContent c;
  std::vector<std::string> errors;
  ASSERT_TRUE(TrackLoader::ParseText(kSeg, "one.txt", c, errors));
  EXPECT_FALSE(TrackLoader::ParseText(kSeg, "two.txt", c, errors));
  // The list is not cleared between the calls, so a size of 1 also proves that the first file
  // reported nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "two.txt:1: segment OK is already defined by another file");
  EXPECT_EQ(c.segments.size(), 1u);
}

// Gives each test a real folder of its own, because LoadDirectory reads from disk.
class TrackLoaderFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps the tests of one run apart, and the process id keeps apart test
    // processes running at the same time.
    dir = std::filesystem::temp_directory_path() /
          ("zorvik_track_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // loader opens the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  std::filesystem::path dir;
};

std::string Plain(const std::string& code) { return "segment " + code + "\n  length 50\nend\n"; }

TEST_F(TrackLoaderFolder, ARejectedFileLeavesItsCodesOutOfTheScenes) {
  Write("track.txt",
        "include good.txt\ninclude broken.txt\n"
        "scene a normal\n  codes G1 G2 G1 G2 G1 G2 B1\nend\n");
  Write("good.txt", Plain("G1") + Plain("G2"));
  Write("broken.txt", Plain("B1") + "segment B2\n  length 50\n  obstacle low lane=5 z=1\nend\n");
  std::vector<std::string> errors;
  const TrackContent c = TrackLoader::LoadDirectory(dir.string(), errors);
  ASSERT_EQ(c.scenes.size(), 1u);
  // Seven codes less B1 leave six, just enough for the chain, so the scene stays usable.
  EXPECT_EQ(c.scenes[0].codes.size(), 6u);  // B1 dropped, the rest kept
  EXPECT_NE(c.Find("G1"), nullptr);
  EXPECT_EQ(c.Find("B1"), nullptr);
  // The order is fixed for the first three: the parser's reason, the summary for the file, then
  // the code missing from the scene.
  ASSERT_GE(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("broken.txt:6: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], "broken.txt: rejected; its segments are missing");
  EXPECT_NE(errors[2].find("B1"), std::string::npos);
}

TEST_F(TrackLoaderFolder, WithoutAUsableIndexThePlainTrackIsUsed) {
  std::vector<std::string> errors;
  TrackContent c = TrackLoader::LoadDirectory(dir.string(), errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be read"), std::string::npos);
  // These counts belong to the built-in track, since the folder is still empty.
  EXPECT_EQ(c.NormalScenes().size(), 2u);
  EXPECT_EQ(c.BonusScenes().size(), 1u);

  Write("track.txt", "scene a normal\n  codes X1 X1\nend\n");  // too short for the chain once X1 is missing
  errors.clear();
  c = TrackLoader::LoadDirectory(dir.string(), errors);
  EXPECT_EQ(c.NormalScenes().size(), 2u);
  // The missing codes may be reported first, so only the last error is compared.
  EXPECT_EQ(errors.back(), "track: no usable normal scene; using the built-in plain track");
}

TEST_F(TrackLoaderFolder, ASceneTooShortForTheChainIsNotUsed) {
  Write("track.txt", Plain("P1") +
                         "scene a normal\n  codes P1 P1 P1 P1 P1 P1\nend\n"
                         "scene b normal\n  codes P1 P1 P1 P1 P1\nend\n");
  std::vector<std::string> errors;
  const TrackContent c = TrackLoader::LoadDirectory(dir.string(), errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "track.txt:7: scene b has 5 codes, fewer than the 6 the chain needs; not used");
  EXPECT_EQ(c.NormalScenes(), std::vector<int>{0});
  EXPECT_EQ(c.scenes.size(), 2u);  // indices stay: saved scene indices must keep their meaning
}

}  // namespace
}  // namespace zk

// Runs the real zorvik binary as a player or CI would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Json.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class HeadlessCli : public ScratchDirTest {
 protected:
  HeadlessCli() : ScratchDirTest("zorvik-cli-") {}
};

// Frames and fixed steps advance at different rates: 600 frames in 10 s are 60 a second, while 500
// steps are 50 a second, or 0.02 s each. Six frames therefore cover five steps.
TEST_F(HeadlessCli, TenSecondsIsSixHundredFramesAndFiveHundredFixedSteps) {
  fs::path report = dir / "r.json";
  LaunchResult r = RunZorvik("--headless --seconds 10 --seed 3 --data-dir " + (dir / "data").string() +
                             " --report " + report.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto json = Json::Parse(ReadWholeFile(report));
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Get("frames")->AsNumber(), 600);
  EXPECT_EQ(json->Get("fixedSteps")->AsNumber(), 500);
  EXPECT_EQ(json->Get("seed")->AsNumber(), 3);
  EXPECT_EQ(json->Get("seconds")->AsNumber(), 10);
}

TEST_F(HeadlessCli, TheSpeedAfterAMinuteOfPlayIsAQuarterAboveTheStart) {
  // The tap at 4 s starts the run; play begins about a second later.
  fs::path input = dir / "in.txt";
  std::ofstream(input) << "4 tap 240 400\n";
  // Launches the game for the given time and returns the speed in its report. Each name has its
  // own data directory, so the second launch does not inherit saves from the first. playStart
  // receives the time of the last change to play and stays as it was when there is none, hence the
  // -1 it starts with. A missing speed is recorded with ADD_FAILURE, since the ASSERT macros
  // return nothing and cannot be used in a function that returns a number.
  auto speedAt = [&](double seconds, const char* name, double* playStart) {
    fs::path report = dir / name;
    LaunchResult r =
        RunZorvik("--headless --seconds " + std::to_string(seconds) + " --seed 5 --data-dir " +
                  (dir / name).string() + "-data --input " + input.string() + " --report " + report.string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    auto json = Json::Parse(ReadWholeFile(report));
    if (!json || !json->Get("speedGame")) {
      ADD_FAILURE() << "no speedGame in the report of " << name;
      return 0.0;
    }
    if (const Json* states = json->Get("states"); states && states->IsArray())
      for (const Json& change : states->AsArray())
        if (const Json* state = change.Get("state");
            state && state->IsString() && state->AsString() == "play")
          *playStart = change.Get("t") ? change.Get("t")->AsNumber() : -1;
    return json->Get("speedGame")->AsNumber();
  };
  double playStart = -1, laterStart = -1;
  // With play beginning at about 5 s, a run of 6.5 s reads the speed early in play. It also
  // measures the exact start, from which the second run's length is worked out.
  const double start = speedAt(6.5, "start.json", &playStart);
  ASSERT_GE(playStart, 0) << "the run did not start";
  // If play starts at 5 s, this run lasts 65.5 s: a full minute of play and half a second to
  // spare. A starting speed of 8 would then have to reach at least 10.
  const double later = speedAt(playStart + 60.5, "later.json", &laterStart);
  EXPECT_EQ(laterStart, playStart);  // the same seed and input start the run at the same time
  EXPECT_GT(start, 0);
  EXPECT_GE(later, 1.25 * start) << "start " << start << ", after 60 s of play " << later;
}

TEST_F(HeadlessCli, BadOptionOrBadInputLineExitsNonZeroWithOneLine) {
  LaunchResult bad = RunZorvik("--headless --frobnicate");
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
  EXPECT_NE(bad.out.find("--frobnicate"), std::string::npos);

  fs::path input = dir / "in.txt";
  // The first line is valid and the second is not, so the message must carry line number 2.
  std::ofstream(input) << "0.5 swipe left\n1.0 wobble\n";
  LaunchResult badLine = RunZorvik("--headless --seconds 2 --data-dir " + (dir / "data").string() +
                                   " --input " + input.string());
  EXPECT_NE(badLine.exitCode, 0);
  EXPECT_NE(badLine.out.find("in.txt:2: unknown action 'wobble'"), std::string::npos) << badLine.out;
}

TEST_F(HeadlessCli, HelpListsEveryOption) {
  LaunchResult r = RunZorvik("--help");
  EXPECT_EQ(r.exitCode, 0);
  // Each option is looked for separately, so a failure names the one that the help lacks.
  for (const char* opt : {"--headless", "--seed", "--seconds", "--fps", "--input", "--report", "--data-dir"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace zk::test

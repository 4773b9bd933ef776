// Runs the real zorvik binary as a player or CI would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <sys/wait.h>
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

TEST_F(HeadlessCli, BadOptionOrBadInputLineExitsNonZeroWithOneLine) {
  LaunchResult bad = RunZorvik("--headless --frobnicate");
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
  EXPECT_NE(bad.out.find("--frobnicate"), std::string::npos);

  fs::path input = dir / "in.txt";
  std::ofstream(input) << "0.5 swipe left\n1.0 wobble\n";
  LaunchResult badLine = RunZorvik("--headless --seconds 2 --data-dir " + (dir / "data").string() +
                                   " --input " + input.string());
  EXPECT_NE(badLine.exitCode, 0);
  EXPECT_NE(badLine.out.find("in.txt:2: unknown action 'wobble'"), std::string::npos) << badLine.out;
}

TEST_F(HeadlessCli, HelpListsEveryOption) {
  LaunchResult r = RunZorvik("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* opt : {"--headless", "--seed", "--seconds", "--fps", "--input", "--report", "--data-dir"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace zk::test

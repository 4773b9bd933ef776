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

namespace zk::test {
namespace {

namespace fs = std::filesystem;

struct Result {
  int exitCode;
  std::string out;
};

Result RunZorvik(const std::string& args) {
  const char* bin = std::getenv("ZORVIK_BINARY_DIR");
  std::string cmd = std::string(bin ? bin : "build") + "/zorvik " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class HeadlessCli : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zorvik-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Slurp(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(HeadlessCli, TenSecondsIsSixHundredFramesAndFiveHundredFixedSteps) {
  fs::path report = dir / "r.json";
  Result r = RunZorvik("--headless --seconds 10 --seed 3 --data-dir " + (dir / "data").string() + " --report " +
                 report.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto json = Json::Parse(Slurp(report));
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Get("frames")->AsNumber(), 600);
  EXPECT_EQ(json->Get("fixedSteps")->AsNumber(), 500);
  EXPECT_EQ(json->Get("seed")->AsNumber(), 3);
  EXPECT_EQ(json->Get("seconds")->AsNumber(), 10);
}

TEST_F(HeadlessCli, BadOptionOrBadInputLineExitsNonZeroWithOneLine) {
  Result bad = RunZorvik("--headless --frobnicate");
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
  EXPECT_NE(bad.out.find("--frobnicate"), std::string::npos);

  fs::path input = dir / "in.txt";
  std::ofstream(input) << "0.5 swipe left\n1.0 wobble\n";
  Result badLine = RunZorvik("--headless --seconds 2 --data-dir " + (dir / "data").string() + " --input " + input.string());
  EXPECT_NE(badLine.exitCode, 0);
  EXPECT_NE(badLine.out.find("in.txt:2: unknown action 'wobble'"), std::string::npos) << badLine.out;
}

TEST_F(HeadlessCli, HelpListsEveryOption) {
  Result r = RunZorvik("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* opt : {"--headless", "--seed", "--seconds", "--fps", "--input", "--report", "--data-dir"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace zk::test

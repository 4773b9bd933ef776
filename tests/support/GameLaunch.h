#pragma once
// Tests that launch the real binary headless over their own data directory
// and read its report: the directory, a launch with an input script, edits of
// the stored progress between launches, and lookups in the report's states.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/SaveLoadData.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {

class GameLaunchTest : public ::testing::Test {
 protected:
  /// prefix names the data directory; options go before the others on the command line.
  GameLaunchTest(std::string prefix, std::string options)
      : prefix_(std::move(prefix)), options_(std::move(options)) {}

  std::filesystem::path dir;

  void SetUp() override {
    // The process id keeps two test runs on one machine (two checkouts) apart.
    dir = std::filesystem::temp_directory_path() /
          (prefix_ + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  /// Runs a headless launch of the given length with the input script and returns its report;
  /// extraOptions (each followed by a space) go after the fixture's own.
  Json Launch(const std::string& script, double seconds, const std::string& extraOptions = "") {
    const std::filesystem::path input = dir / "input.txt", report = dir / "report.json";
    std::ofstream(input) << script;
    const char* bin = std::getenv("ZORVIK_BINARY_DIR");
    const std::string cmd = std::string(bin ? bin : "build") + "/zorvik --headless " + options_ +
                            extraOptions + "--seconds " + std::to_string(seconds) + " --data-dir " +
                            (dir / "data").string() + " --input " + input.string() + " --report " +
                            report.string() + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream f(report);
    std::stringstream s;
    s << f.rdbuf();
    auto json = Json::Parse(s.str());
    return json ? *json : Json();
  }

  /// Edits the stored progress between launches, as another program (or a player) would.
  void EditStore(const std::function<void()>& edit) {
    PlayerPrefs::SetBackend(OpenSqlitePreferences((dir / "data").string()));
    std::ifstream id(dir / "data" / "device-id");
    std::string identifier;
    id >> identifier;
    SaveLoadData::khoaBiMat = identifier.substr(0, 5);
    edit();
    PlayerPrefs::Save();
    PlayerPrefs::SetBackend(nullptr);
  }

  /// Time of the first change to state, or -1.
  static double When(const Json& report, const std::string& state) {
    const Json* states = report.Get("states");
    if (!states) return -1;
    for (const Json& s : states->AsArray())
      if (s.Get("state")->AsString() == state) return s.Get("t")->AsNumber();
    return -1;
  }
  static bool Reached(const Json& report, const std::string& state) { return When(report, state) >= 0; }
  static std::string LastState(const Json& report) {
    const Json* states = report.Get("states");
    return states && states->Size() ? states->AsArray().back().Get("state")->AsString() : "";
  }

 private:
  std::string prefix_, options_;
};

}  // namespace zk::test

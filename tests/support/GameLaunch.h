#pragma once
// Tests that launch the real binary: one launcher that keeps what it wrote, a
// fresh directory per test, and for headless runs over their own data directory
// a launch with an input script, edits of the stored progress between launches,
// and lookups in the report's states.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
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

/// What a launch of the binary did.
struct LaunchResult {
  /// Its exit status; -1 when it did not exit by itself (or could not start).
  int exitCode = -1;
  /// Everything it wrote, standard output and error together.
  std::string out;
};

/// Runs build/zorvik (or $ZORVIK_BINARY_DIR/zorvik) with args, through the shell;
/// env, when given, goes to env(1) first ("VAR=x", "-u VAR").
inline LaunchResult RunZorvik(const std::string& args, const std::string& env = "") {
  const char* bin = std::getenv("ZORVIK_BINARY_DIR");
  const std::string cmd = (env.empty() ? "" : "env " + env + " ") + std::string(bin ? bin : "build") +
                          "/zorvik " + args + " 2>&1";
  LaunchResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

/// The whole content of a file ("" when it cannot be read).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

/// A fresh, empty directory for each test, removed after it.
class ScratchDirTest : public ::testing::Test {
 protected:
  /// prefix starts the directory's name.
  explicit ScratchDirTest(std::string prefix) : prefix_(std::move(prefix)) {}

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

 private:
  std::string prefix_;
};

class GameLaunchTest : public ScratchDirTest {
 protected:
  /// prefix names the data directory; options go before the others on the command line.
  GameLaunchTest(std::string prefix, std::string options)
      : ScratchDirTest(std::move(prefix)), options_(std::move(options)) {}

  /// Runs a headless launch of the given length with the input script and returns its report;
  /// extraOptions (each followed by a space) go after the fixture's own.
  Json Launch(const std::string& script, double seconds, const std::string& extraOptions = "") {
    const std::filesystem::path input = dir / "input.txt", report = dir / "report.json";
    std::ofstream(input) << script;
    const std::string args = "--headless " + options_ + extraOptions + "--seconds " + std::to_string(seconds) +
                             " --data-dir " + (dir / "data").string() + " --input " + input.string() +
                             " --report " + report.string();
    const LaunchResult r = RunZorvik(args);
    EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.out;
    auto json = Json::Parse(ReadWholeFile(report));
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

  /// A first launch makes the store; the tutorial and the first-run bonus are then
  /// marked done, as after a first run, so a declined run goes to the game over.
  void FinishFirstRun() {
    Launch("", 1);
    EditStore([] {
      SaveLoadData::SaveData("SaveGameGuide", "NO", true);
      SaveLoadData::SaveData("SaveBonusWinFirst", "1;0;0", true);
    });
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
  std::string options_;
};

}  // namespace zk::test

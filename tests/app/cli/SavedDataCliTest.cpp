// Two launches of the real binary over one data directory.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/SaveLoadData.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class SavedDataCli : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zorvik-saved-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// Runs a headless launch and returns its report.
  Json Launch(const std::string& script, double seconds) {
    fs::path input = dir / "input.txt";
    std::ofstream(input) << script;
    fs::path report = dir / "report.json";
    const char* bin = std::getenv("ZORVIK_BINARY_DIR");
    std::string cmd = std::string(bin ? bin : "build") + "/zorvik --headless --seconds " + std::to_string(seconds) +
                      " --data-dir " + (dir / "data").string() + " --input " + input.string() + " --report " +
                      report.string() + " > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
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

  static std::string LastState(const Json& report) {
    const Json* states = report.Get("states");
    return states && states->Size() ? states->AsArray().back().Get("state")->AsString() : "";
  }
};

TEST_F(SavedDataCli, ProgressOfOneLaunchIsThereInTheNext) {
  Json first = Launch("", 4);
  EXPECT_EQ(first.Get("totalUseGame")->AsNumber(), 1);
  EXPECT_EQ(first.Get("totalSkis")->AsNumber(), 5);
  EditStore([] {
    SaveLoadData::SaveData("SaveCoin", "1234", true);
    SaveLoadData::SaveData("SaveScore", "4321", true);
  });
  Json second = Launch("", 4);
  EXPECT_EQ(second.Get("totalUseGame")->AsNumber(), 2);
  EXPECT_EQ(second.Get("totalCoin")->AsNumber(), 1234);
  EXPECT_EQ(second.Get("totalScore")->AsNumber(), 4321);
}

TEST_F(SavedDataCli, TamperedValueFallsBackToItsDefaultAndTheGamePlays) {
  Launch("", 4);
  EditStore([] {
    SaveLoadData::SaveData("SaveKey", "7", true);
    PlayerPrefs::SetString("SaveCoin", "999999");  // edited by hand: the scrambled copy no longer agrees
  });
  Json report = Launch("4.5 tap 240 300\n", 7);
  EXPECT_EQ(report.Get("totalCoin")->AsNumber(), 0);
  EXPECT_EQ(report.Get("totalKey")->AsNumber(), 7);
  EXPECT_EQ(LastState(report), "play");
}

}  // namespace
}  // namespace zk::test

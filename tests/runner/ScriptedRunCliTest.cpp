// The real binary playing a scripted run over the shipped track.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SaveLoadData.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class ScriptedRun : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zorvik-scripted-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A first launch makes the store; the tutorial is then marked done, as after a first run.
    Launch("", 1);
    PlayerPrefs::SetBackend(OpenSqlitePreferences((dir / "data").string()));
    std::ifstream id(dir / "data" / "device-id");
    std::string identifier;
    id >> identifier;
    SaveLoadData::khoaBiMat = identifier.substr(0, 5);
    SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    PlayerPrefs::Save();
    PlayerPrefs::SetBackend(nullptr);
  }
  void TearDown() override { fs::remove_all(dir); }

  Json Launch(const std::string& script, double seconds) {
    fs::path input = dir / "input.txt";
    std::ofstream(input) << script;
    fs::path report = dir / "report.json";
    const char* bin = std::getenv("ZORVIK_BINARY_DIR");
    std::string cmd = std::string(bin ? bin : "build") + "/zorvik --headless --seed 1 --seconds " +
                      std::to_string(seconds) + " --data-dir " + (dir / "data").string() + " --input " +
                      input.string() + " --report " + report.string() + " > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream f(report);
    std::stringstream s;
    s << f.rdbuf();
    auto json = Json::Parse(s.str());
    return json ? *json : Json();
  }

  /// Time of the first change to state, or -1.
  static double When(const Json& report, const std::string& state) {
    const Json* states = report.Get("states");
    if (!states) return -1;
    for (const Json& s : states->AsArray())
      if (s.Get("state")->AsString() == state) return s.Get("t")->AsNumber();
    return -1;
  }
};

// The run starts with a tap at 4 s and is in play 1.83 s later, in the middle
// lane of the rail yard. The first obstacle of that lane is a low barrier 59
// units ahead: at the start speed of 17 units/s it reaches the runner 3.5 s into
// the run.
TEST_F(ScriptedRun, WithoutSwipesTheFirstBarrierEndsTheRun) {
  const Json r = Launch("4 tap 240 400\n", 12);
  const double play = When(r, "play");
  ASSERT_NEAR(play, 5.83, 0.05);
  EXPECT_NEAR(When(r, "over") - play, 3.5, 0.1);
}

// The script jumps that barrier (3.0 s into the run), goes left past the ramp and
// the wagon that follow in the middle lane (11.3 s), jumps the low barrier of the
// left lane (13.5 s), returns to the middle before the wagon of the left lane
// (16.0 s), and then runs on standing into the row of high barriers across all
// three lanes that comes 22.2 s into the run.
TEST_F(ScriptedRun, SwipesClearTheFirstObstaclesAndTheRowOfHighBarriersEndsTheRun) {
  const Json r = Launch(
      "4 tap 240 400\n"
      "8.83 swipe up\n"
      "17.13 swipe left\n"
      "19.33 swipe up\n"
      "21.83 swipe right\n",
      30);
  const double play = When(r, "play");
  ASSERT_NEAR(play, 5.83, 0.05);
  const double over = When(r, "over");
  ASSERT_GT(over, 0) << "the run ends";
  EXPECT_NEAR(over - play, 22.2, 0.15);
  EXPECT_GT(r.Get("scorePlayer")->AsNumber(), 300) << "the distance of 22 s of running";
}

}  // namespace
}  // namespace zk::test

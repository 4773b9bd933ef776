// Whole headless games of the real binary over the shipped track, each on a
// fresh data directory: a game is a function of its seed and its input.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

// A run started at 4 s that jumps, changes lanes and takes the hoverboard, which
// absorbs one crash; it goes on changing lanes, jumping and rolling until a crash
// ends it, and then lets the continue offer run out.
constexpr const char* kScript =
    "4 tap 240 400\n"
    "8.83 swipe up\n"
    "17.13 swipe left\n"
    "19.33 swipe up\n"
    "21.83 swipe right\n"
    "27 doubletap\n"
    "30 swipe left\n"
    "33 swipe up\n"
    "36 swipe right\n"
    "39 swipe down\n";

class Replay : public GameLaunchTest {
 protected:
  Replay() : GameLaunchTest("zorvik-replay-", "") {}

  /// The report of the scripted game with this seed, played by a new player past the tutorial.
  Json Play(int seed) {
    std::filesystem::remove_all(dir / "data");
    const std::string seedOption = "--seed " + std::to_string(seed) + " ";
    Launch("", 1, seedOption);
    EditStore([] { SaveLoadData::SaveData("SaveGameGuide", "NO", true); });
    return Launch(kScript, 45, seedOption);
  }
};

TEST_F(Replay, TheSameSeedAndInputGiveTheSameReportAndAnotherSeedAnother) {
  const Json first = Play(1);
  ASSERT_TRUE(Reached(first, "play")) << first.Dump(2);
  ASSERT_TRUE(Reached(first, "over")) << "the script plays a whole run";
  ASSERT_GT(first.Get("scorePlayer")->AsNumber(), 0);

  EXPECT_EQ(Play(1).Dump(2), first.Dump(2));

  // The seed is echoed in the report; apart from it, another track must show in the play.
  Json other = Play(2);
  other.Set("seed", first.Get("seed")->AsNumber());
  EXPECT_NE(other.Dump(2), first.Dump(2));
}

}  // namespace
}  // namespace zk::test

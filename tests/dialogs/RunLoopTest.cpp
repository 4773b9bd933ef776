/*
 * Plays one scripted run from the menu to game over: a crash, a continue paid with a key, a second
 * crash and an offer that runs out. When a crash comes depends on the track, so the test waits for
 * conditions with a time limit instead of a fixed number of frames. Starting amounts go into
 * Modules before the first click. The outcome is read back from Modules, from the saved data and
 * from the list of states in the game report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

// The whole game, headless, on its real track: the runner runs straight ahead
// until it crashes; the script pays one continue and lets the second offer run out.
class RunLoop : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  Engine engine;

  void SetUp() override {
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    Device::SetBackend(nullptr);
    BootGame(engine, {});
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_EQ(engine.ActiveScene(), "MainGame");
  }
  // Only posts the click; the engine has to step before its effect can be checked.
  void Click(const std::string& target) { engine.GetInput().PostClick(target, engine.UnscaledTime()); }
  /// Frames until the condition holds; false when it did not within the limit.
  template <class F>
  bool Until(F done, float seconds) {
    // The limit is turned into frames, so 4 s is about 240. The condition is tested before each
    // frame and once more at the end, so one met on the last frame still counts.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) engine.Step(kFrame);
    return done();
  }
  bool OfferShown() const { return Modules::mesSaveMeBox && Modules::mesSaveMeBox->ActiveSelf(); }
  std::vector<std::string> ReportedStates() {
    Json report = Json::MakeObject();
    AddGameReport(report);
    std::vector<std::string> states;
    // A report without a state list gives an empty result, which then fails the comparison.
    if (const Json* list = report.Get("states"))
      for (const Json& entry : list->AsArray()) states.push_back(entry.Get("state")->AsString());
    return states;
  }
};

TEST_F(RunLoop, CrashContinueCrashAndDeclineEndsInGameOverWithKeysPaidAndCoinsSaved) {
  Modules::gameGuide = "NO";  // a player past the tutorial
  Modules::bonusFirst = 1;    // and past the first-run bonus
  Modules::totalKey = 3;
  Modules::totalCoin = 100;
  Click("PageMainGame.ClickPlayGameTap");
  ASSERT_TRUE(Until([] { return Modules::statusGame == StatusGame::play; }, 10));

  ASSERT_TRUE(Until([] { return Modules::statusGame == StatusGame::over; }, 60)) << "no crash";
  ASSERT_TRUE(Until([&] { return OfferShown(); }, 4)) << "no continue offer after the crash";
  // The condition never holds, so this simply lets half a second pass.
  Until([] { return false; }, 0.5f);
  const int coinsBefore = Modules::coinPlayer;
  Click("MessageSaveMe.ButtonSaveMeClick");
  engine.Step(kFrame);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::totalKey, 2);
  // The same distance a fresh run starts with.
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::coinPlayer, coinsBefore) << "a continue keeps the run's coins";

  ASSERT_TRUE(Until([] { return Modules::statusGame == StatusGame::over; }, 60)) << "no second crash";
  ASSERT_TRUE(Until([&] { return OfferShown(); }, 4));
  EXPECT_EQ(Modules::timeSaveMe, 1);
  // Taken after the second crash, when the run is over, so it is the amount to be banked: with 40
  // coins the total must become 140.
  const int coins = Modules::coinPlayer;
  EXPECT_GT(coins, 0) << "the run collected coins";
  // Nobody answers: declined after 3 s of game time.
  ASSERT_TRUE(Until([&] { return !OfferShown(); }, 3.2f));
  EXPECT_TRUE(Modules::showScorePlay) << "game over";
  EXPECT_FALSE(Modules::containMainGame->ActiveSelf()) << "a page after the run is open";
  EXPECT_EQ(Modules::totalKey, 2);
  // Still 2 of the 3 keys: the first continue cost one and the declined offer none. The save must
  // agree with the value in memory.
  EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "2");
  EXPECT_EQ(Modules::totalCoin, 100 + coins);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(100 + coins));
  // "start" appears once, because a continue goes from over straight back to play.
  EXPECT_EQ(ReportedStates(), (std::vector<std::string>{"menu", "start", "play", "over", "play", "over"}));
}

}  // namespace
}  // namespace zk::test

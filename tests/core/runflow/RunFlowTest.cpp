/*
 * Checks how a run ends and what it leaves behind: keys paid to continue, the first-run bonus, the
 * page that opens next, the interstitial count and the way back to the main screen. The fixture
 * builds a small scene of closed page containers and hands it to Modules. The tests set the shared
 * Modules state, make the call under test and read the state back. That state outlives a fixture,
 * so SetUp has to put it back before a test starts. Some tests also read the saved strings, which
 * shows that a change was stored and not only held in memory.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Modules.h"
#include "core/PageReturn.h"
#include "core/SaveLoadData.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

// Page containers with their "MainCamera" pages, as the main scene has them.
class RunFlow : public ::testing::Test {
 protected:
  Engine engine;
  // Keyed by container name. The pointers are borrowed from objects made by the engine above, so
  // they are good only while it lives.
  std::map<std::string, PageReturn*> pages;

  // Wires the page to its container by hand, then switches the container off last, so a test
  // starts with no page open.
  Ref<GameObject> Container(const std::string& name) {
    GameObject* c = engine.CreateObject(name);
    GameObject* cam = engine.CreateObject("MainCamera", &c->transform);
    auto* page = cam->AddComponent<PageReturn>();
    page->container = c;
    pages[name] = page;
    c->SetActive(false);
    return c;
  }

  void SetUp() override {
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    Device::SetBackend(nullptr);
    // Read after the device backend is set, so a backend left by another test cannot decide these
    // five characters.
    SaveLoadData::khoaBiMat = Device::UniqueIdentifier().substr(0, 5);
    Modules::containMainGame = engine.CreateObject("containMainGame");
    Modules::containHighScore = Container("containHighScore");
    Modules::containOpenBox = Container("containOpenBox");
    Modules::containAchievement = Container("containAchievement");
    Modules::bonusFirstBox = engine.CreateObject("bonusFirstBox");
    Modules::bonusFirstBox->SetActive(false);
    AdsPackage::Recorded() = {};
    Modules::ResetGame();
    // HandleGameOver calls in earlier tests must not shift the every-second count.
    Modules::runTimeShowInterstitial = 0;
  }

  // Gives the first active container in name order, or an empty string when all are closed. With
  // two open it would name only one, so stale pages must be closed first.
  std::string OpenPage() {
    for (auto& [name, page] : pages)
      if (page->container->ActiveSelf()) return name;
    return "";
  }
};

TEST_F(RunFlow, ContinuePricesDoubleAndExactKeysLeaveZero) {
  // Exactly 1 + 2 + 4, so the third continue succeeds with the last key.
  Modules::totalKey = 7;
  std::vector<int> paid;
  for (int i = 0; i < 3; ++i) {
    int before = Modules::totalKey;
    ASSERT_TRUE(Modules::HandleReborn());
    paid.push_back(before - Modules::totalKey);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
  }
  EXPECT_EQ(paid, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "0");
  // The next one costs 8: refused, nothing changes.
  Modules::totalKey = 7;
  // Set apart from play, the state an accepted continue leaves, so a refusal that still changed it
  // would show.
  Modules::statusGame = StatusGame::over;
  EXPECT_FALSE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 7);
  EXPECT_EQ(Modules::timeSaveMe, 3);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  // A new run starts at one key again.
  Modules::ResetGame();
  EXPECT_EQ(Modules::PriceReborn(), 1);
}

TEST_F(RunFlow, ContinueKeepsScoreCoinsAndMultiplierButEndsPowerUps) {
  Modules::totalKey = 1;
  Modules::scorePlayer = 321;
  Modules::coinPlayer = 12;
  Modules::xPointPlayer = 3;
  Modules::useMagnet = Modules::useRocket = true;
  Modules::speedAddMoreUse = 2;
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::scorePlayer, 321.f);
  EXPECT_EQ(Modules::coinPlayer, 12);
  EXPECT_EQ(Modules::xPointPlayer, 3);
  EXPECT_FALSE(Modules::useMagnet || Modules::useRocket);
  EXPECT_EQ(Modules::speedAddMoreUse, 1.f);
}

TEST_F(RunFlow, FirstRunBonusIsGivenOnce) {
  Modules::totalCoin = 10;
  Modules::listSkisUnlock = {"001"};
  Modules::bonusFirst = 0;
  Modules::ShowBonusFirst();
  // 10 coins plus a bonus of 5000.
  EXPECT_EQ(Modules::totalCoin, 5010);
  EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_TRUE(Modules::bonusFirstBox->ActiveSelf());
  EXPECT_EQ(SaveLoadData::LoadData("SaveBonusWinFirst", true), "1;0;0");
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;002");
  // Owning the reward already does not add it twice.
  Modules::ShowBonusFirst();
  EXPECT_EQ(Modules::listSkisUnlock.size(), 2u);
}

TEST_F(RunFlow, GameOverChoosesTheNextPage) {
  struct Case {
    float score, best;
    int boxes;
    const char* page;
    float bestAfter;
  } cases[] = {
      {150, 100, 0, "containHighScore", 150},
      {100, 100, 0, "containAchievement", 100},  // equal is not a new best
      {90, 100, 2, "containOpenBox", 100},
      {200, 100, 1, "containHighScore", 200},  // the new best comes first; the boxes follow it
  };
  for (const Case& c : cases) {
    // The cases share one scene, so the page opened by the previous case is closed here; otherwise
    // OpenPage could report it again.
    for (auto& [name, page] : pages) page->container->SetActive(false);
    Modules::containMainGame->SetActive(true);
    Modules::scorePlayer = c.score;
    Modules::totalScore = c.best;
    Modules::totalMysteryBox = c.boxes;
    Modules::coinPlayer = 5;
    Modules::totalCoin = 100;
    Modules::HandleGameOver();
    EXPECT_EQ(OpenPage(), c.page) << c.score;
    EXPECT_TRUE(pages[c.page]->started);
    EXPECT_FALSE(Modules::containMainGame->ActiveSelf());
    EXPECT_EQ(Modules::totalScore, c.bestAfter);
    // The 5 coins of the run are added to the 100 owned, whichever page opens.
    EXPECT_EQ(Modules::totalCoin, 105);
    EXPECT_TRUE(Modules::showScorePlay);
  }
  EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
}

TEST_F(RunFlow, InterstitialOnEverySecondGameOver) {
  std::vector<int> shownAfter;
  for (int i = 0; i < 5; ++i) {
    Modules::HandleGameOver();
    shownAfter.push_back(AdsPackage::Recorded().interstitials);
  }
  // Running totals: the second and fourth game overs each add one, the others leave the total as
  // it was.
  EXPECT_EQ(shownAfter, (std::vector<int>{0, 1, 1, 2, 2}));
}

TEST_F(RunFlow, LeavingFromPauseSavesTheRunButGivesNoBonusAndOpensNoPage) {
  // The bonus is still due, so staying at 0 below shows that this way out passes it by.
  Modules::bonusFirst = 0;
  Modules::scorePlayer = 500;
  Modules::totalScore = 100;
  Modules::coinPlayer = 30;
  Modules::totalCoin = 0;
  Time::SetTimeScale(0);
  Modules::LeaveRunToMenu(true);
  EXPECT_EQ(Time::TimeScale(), 1.f);
  EXPECT_EQ(Modules::totalScore, 500.f);
  EXPECT_EQ(Modules::totalCoin, 30);
  EXPECT_EQ(Modules::bonusFirst, 0);
  EXPECT_FALSE(Modules::bonusFirstBox->ActiveSelf());
  EXPECT_EQ(OpenPage(), "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "30");
}

TEST_F(RunFlow, PageButtonsReturnToTheMainScreen) {
  // The scene as a game over leaves it: main screen off, one page open.
  Modules::containMainGame->SetActive(false);
  Modules::containAchievement->SetActive(true);
  Modules::statusGame = StatusGame::over;
  pages["containAchievement"]->ButtonPlayClick();
  EXPECT_TRUE(Modules::containMainGame->ActiveSelf());
  EXPECT_FALSE(Modules::containAchievement->ActiveSelf());
  EXPECT_TRUE(Modules::autoTapPlay);  // no main screen in this scene to consume it
}

}  // namespace
}  // namespace zk::test

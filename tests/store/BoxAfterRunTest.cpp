// The whole game: boxes the runner collects open on the box page when the run is
// over, after the new-best page when there is one, and the last box leads on to
// the results page.

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "dialogs/MenuFixture.h"
#include "runner/HeroController.h"
#include "store/PageOpenMysteryBox.h"
#include "track/TypeItems.h"

namespace zk::test {
namespace {

class BoxAfterRun : public AtMenu {
 protected:
  /// A run started from the menu and running.
  void StartRun() {
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    Click("PageMainGame.ClickPlayGameTap");
    for (int i = 0; i < 60 * 10 && Modules::statusGame != StatusGame::play; ++i) Run(kFrame);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
  }
};

TEST_F(BoxAfterRun, CollectedBoxesOpenOneAfterAnotherThenTheResultsPageFollows) {
  const struct {
    float best;
    bool newBest;
  } cases[] = {{1e9f, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newBest ? "after a new best" : "no new best");
    StartRun();
    Run(1.0f);
    ASSERT_TRUE(Modules::mainCharacter);
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 3; ++i) hero->RunFunctionItem(TypeItems::mysteryBox, 0, false);
    ASSERT_EQ(Modules::totalMysteryBox, 3);
    Modules::totalScore = c.best;
    Modules::scorePlayer = 1;
    // The continue dialog declined.
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    Run(0.2f);
    if (c.newBest) {
      ASSERT_TRUE(SceneOps::IsShown(Modules::containHighScore));
      Click("PageHighScore.TapToContinue");
    }
    ASSERT_TRUE(SceneOps::IsShown(Modules::containOpenBox));
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    auto* box = SceneOps::PageBehaviour<PageOpenMysteryBox>(Modules::containOpenBox, "MainCamera");
    ASSERT_NE(box, nullptr);
    for (int left = 3; left >= 1; --left) {
      EXPECT_EQ(SceneOps::GetText(box->textBox), std::to_string(left));
      Click("PageOpenMysteryBox.TapScene");  // open
      Run(1.1f);
      EXPECT_TRUE(box->openDone);
      EXPECT_EQ(Modules::totalMysteryBox, left - 1);
      Click("PageOpenMysteryBox.TapScene");  // the next box, or on
    }
    EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
    EXPECT_TRUE(SceneOps::IsShown(Modules::containAchievement));
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    Click("PageAchievement.ButtonGoHomeClick");
    Run(0.5f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  }
}

TEST_F(BoxAfterRun, TheBackKeyOpensABoxFromTheShopThenLeavesTheShopForTheMenu) {
  Modules::totalCoin = 500;
  Click("PageMainGame.ButtonShopClick");
  ASSERT_TRUE(SceneOps::IsShown(Modules::containShopItem));
  Click("ButtonBuy3");
  ASSERT_TRUE(SceneOps::IsShown(Modules::containOpenBox));
  EXPECT_EQ(Modules::totalCoin, 0);
  Key(KeyCode::Escape);  // opens the box
  Run(1.1f);
  auto* box = SceneOps::PageBehaviour<PageOpenMysteryBox>(Modules::containOpenBox, "MainCamera");
  ASSERT_TRUE(box && box->openDone);
  Key(KeyCode::Escape);  // on to the shop, which must not take the same press as its own
  Run(0.1f);
  EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
  ASSERT_TRUE(SceneOps::IsShown(Modules::containShopItem));
  Key(KeyCode::Escape);
  Run(0.1f);
  EXPECT_FALSE(SceneOps::IsShown(Modules::containShopItem));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containMainGame));
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
}  // namespace zk::test

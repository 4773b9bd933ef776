/*
 * Drives the results page through its behaviour object in a bare engine, checking the double-coins
 * offer and the building of score lists. Each test sets the run's figures in the static Modules
 * fields, then calls CallStart, which reads them and decides whether the offer is open. Time
 * passes only when a test runs frames, so a video's length is measured in simulated seconds. Lists
 * are fed in as reply text through SplitScoreList and BuildList, and the resulting rows are read
 * back from the object tree.
 */
#include <gtest/gtest.h>

#include "ads/HouseAds.h"
#include "ads/HouseAdsLayer.h"
#include "content/ResultsPage.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/PageAchievement.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/EventSystem.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk {
namespace {

// A missing parent or child gives "(missing)" instead of a null dereference, so a comparison fails
// with a readable value.
std::string ChildText(Transform* parent, std::string_view child) {
  Transform* t = parent ? parent->Find(child) : nullptr;
  return t ? SceneOps::GetText(&t->gameObject()) : "(missing)";
}

// The results page alone in an engine, shown, with the house advertisements; no
// HTTP client, so every exchange fails at once and the page shows what it was handed.
class ResultsPageTest : public testing::Test {
 protected:
  // RestoreGameState goes first because Modules is static and would otherwise carry coins and
  // flags over from an earlier test.
  void SetUp() override {
    test::RestoreGameState();
    EventSystem::Install(engine_);
    HouseAds::Install();
    container_ = BuildResultsPage();
    Modules::containAchievement = container_;
    container_->SetActive(true);
    page_ = SceneOps::PageBehaviour<PageAchievement>(container_, "MainCamera");
    ASSERT_NE(page_, nullptr);
    engine_.Step(1.f / 60);
  }
  Button* DoubleCoin() { return page_->doubleCoin->GetComponent<Button>(); }

  // Declared before container_, so it is destroyed after it: members go in reverse order.
  Engine engine_;
  Ref<GameObject> container_;
  PageAchievement* page_ = nullptr;
};

TEST_F(ResultsPageTest, AfterARunTheDoubleCoinsVideoPaysTheRunsCoinsOnce) {
  Modules::totalCoin = 500;
  Modules::coinPlayer = 40;
  Modules::scorePlayer = 321;
  // CallStart consumes this flag, so it has to be set before each opening that should count as the
  // end of a run.
  Modules::showScorePlay = true;
  page_->CallStart();
  EXPECT_FALSE(Modules::showScorePlay);
  ASSERT_TRUE(DoubleCoin()->Interactable());
  EXPECT_EQ(SceneOps::GetText(page_->textCoin), "500");

  EXPECT_TRUE(DoubleCoin()->Click());
  EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
  // The two waits bracket the video's end: nothing is paid at 4.8 s, and 500 + 40 = 540 by 5.1 s.
  test::RunFrames(engine_, 4.8f);
  EXPECT_EQ(Modules::totalCoin, 500) << "paid before the video's end";
  test::RunFrames(engine_, 0.3f);
  EXPECT_FALSE(HouseAdsLayer::Current().VideoShown());
  EXPECT_EQ(Modules::totalCoin, 540);
  EXPECT_EQ(SceneOps::GetText(page_->textCoin), "540");
  EXPECT_FALSE(DoubleCoin()->Interactable());
  EXPECT_FALSE(DoubleCoin()->Click());  // a second reward is impossible
  EXPECT_EQ(Modules::totalCoin, 540);
}

TEST_F(ResultsPageTest, AnUnfinishedVideoAndAMenuOpeningPayNothing) {
  Modules::totalCoin = 500;
  Modules::coinPlayer = 40;
  Modules::showScorePlay = true;
  page_->CallStart();
  EXPECT_TRUE(DoubleCoin()->Click());
  test::RunFrames(engine_, 3);
  test::ClickAndStep(engine_, HouseAdsLayer::kCloseVideo);
  EXPECT_FALSE(HouseAdsLayer::Current().VideoShown());
  // With the 3 s already watched this makes 8 s, well past the full length, so a payment still
  // pending after the close would show here.
  test::RunFrames(engine_, 5);
  EXPECT_EQ(Modules::totalCoin, 500);

  page_->CallStart();  // opened again from a menu: no run figures, no offer
  EXPECT_FALSE(DoubleCoin()->Interactable());
  EXPECT_EQ(page_->doubleCoin->GetComponent<Graphic>()->GetColor(), page_->colorBlinkCoinA);
}

TEST_F(ResultsPageTest, ListsKeepTheirRanksTintOddRowsAndShowLoadingWhenEmpty) {
  page_->CallStart();
  EXPECT_TRUE(page_->panelLoading[PageAchievement::Country]->ActiveSelf());
  std::string body;
  // Scores fall from 1000 to 971, and names count from P0 while ranks count from 1, so P0 must
  // show index 1.
  for (int i = 0; i < 30; ++i) body += "P" + std::to_string(i) + ";Null;" + std::to_string(1000 - i) + "\n";
  page_->BuildList(PageAchievement::Country, SplitScoreList(body));
  ASSERT_TRUE(page_->ListPanel(PageAchievement::Country));
  EXPECT_FALSE(page_->panelLoading[PageAchievement::Country]->ActiveSelf());
  Transform* content = page_->ListPanel(PageAchievement::Country)->transform.Find("Content");
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->ChildCount(), 30);
  for (int i = 0; i < 30; ++i) {
    GameObject& row = content->GetChild(i)->gameObject();
    EXPECT_EQ(ChildText(&row.transform, "Index"), std::to_string(i + 1));
    EXPECT_EQ(ChildText(&row.transform, "Name"), "P" + std::to_string(i));
    const Color tint = row.GetComponent<Graphic>()->GetColor();
    // Compares both ways: odd zero-based rows must have the tint and even ones must not.
    EXPECT_EQ(tint == Modules::colorListLine, i % 2 == 1) << "row " << i;
  }
  EXPECT_EQ(page_->Avatars(PageAchievement::Country).size(), 30u);

  // An empty reply: the country tab shows loading again, the old list stays;
  // the multiplayer tab keeps what it showed.
  page_->BuildList(PageAchievement::Country, {});
  EXPECT_TRUE(page_->panelLoading[PageAchievement::Country]->ActiveSelf());
  EXPECT_TRUE(page_->ListPanel(PageAchievement::Country));
  // The blank line makes no row but uses up a rank: a is 1, the gap is 2 and b is 3, hence two
  // children and index "3" below.
  page_->BuildList(PageAchievement::Multiplayer, SplitScoreList("a;Null;3\n\nb;Null;2\n"));
  page_->BuildList(PageAchievement::Multiplayer, SplitScoreList("null"));
  content = page_->ListPanel(PageAchievement::Multiplayer)->transform.Find("Content");
  ASSERT_EQ(content->ChildCount(), 2);
  EXPECT_EQ(ChildText(content->GetChild(1), "Index"), "3");
}

}  // namespace
}  // namespace zk

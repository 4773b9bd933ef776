#include <gtest/gtest.h>

#include <vector>

#include "ads/HouseAdsLayer.h"
#include "dialogs/RunFixture.h"

namespace zk::test {
namespace {

// The whole game in a run, with the house layer drawing what the pacing asks for.
class AdPacing : public InRun {
 protected:
  HouseAdsLayer& Layer() { return HouseAdsLayer::Current(); }
  /// Waits out the interstitial's close delay and closes it, as a player does.
  void CloseInterstitial() {
    Run(2.1f);
    Click(HouseAdsLayer::kCloseInterstitial);
    ASSERT_FALSE(Layer().InterstitialShown());
  }
  /// For each call of step, whether an interstitial came up.
  std::vector<bool> Shown(int calls, void (*step)(PageMainGame&)) {
    std::vector<bool> shown;
    for (int i = 0; i < calls; ++i) {
      step(*page);
      Run(0.1f);
      shown.push_back(Layer().InterstitialShown());
      if (shown.back()) CloseInterstitial();
    }
    return shown;
  }
};

TEST_F(AdPacing, APausePressShowsAnInterstitialOnTheFirstFifthAndNinthPress) {
  const std::vector<bool> shown = Shown(9, [](PageMainGame& p) { p.ButtonPauseGameClick(); });
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
}

TEST_F(AdPacing, GameOversShowAnInterstitialOnTheSecondAndFourthOnly) {
  const std::vector<bool> shown = Shown(5, [](PageMainGame&) { Modules::HandleGameOver(); });
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(AdPacing, TheBannerLeavesTheRunAndThePagesTheWholeScreenAndComesBackOnTheMenu) {
  EXPECT_FALSE(Layer().BannerShown());
  Modules::statusGame = StatusGame::over;  // as the declined continue leaves it
  Modules::HandleGameOver();
  Run(0.1f);
  ASSERT_TRUE(SceneOps::IsShown(Modules::containAchievement));
  EXPECT_FALSE(Layer().BannerShown());
  Click("PageAchievement.ButtonGoHomeClick");
  Run(0.5f);
  ASSERT_TRUE(page->containUIMenu->ActiveInHierarchy());
  EXPECT_TRUE(Layer().BannerShown());
}

}  // namespace
}  // namespace zk::test

/*
 * Follows a pause from the stopped clock through the dialog and the 3-2-1 countdown back to play,
 * and covers the ad requests, an online race and leaving for home. InRun hands over a run already
 * in play and restores the time scale afterwards. While the scale is 0 game time stands still but
 * real time goes on. The tests therefore count fixed steps to show that the world is frozen, and
 * use Run, which counts real seconds, to move the dialog and countdown along.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "dialogs/MessagePauseGame.h"

namespace zk::test {
namespace {

class Pause : public InRun {
 protected:
  // Skips a digit already marked for destruction, which can still hang under its parent for a
  // while; null means no live digit was found.
  GameObject* Digit() const {
    Transform* t = page->mesCountTime->transform.Find("EffectCountTime");
    return t && !t->gameObject().IsDestroying() ? &t->gameObject() : nullptr;
  }
  std::string DigitText() const { return Digit() ? SceneOps::GetText(Digit()) : "<none>"; }
  // Adds 1 for each live digit, so two countdowns running at once would show up as 2.
  int Digits() const {
    int n = 0;
    for (Transform* c : page->mesCountTime->transform.Children())
      n += c->gameObject().name == "EffectCountTime" && !c->gameObject().IsDestroying();
    return n;
  }
  // Takes a point in reference coordinates and steps one frame, so the event is handled before the
  // next one is posted.
  void Pointer(PointerPhase phase, Vector2 reference) {
    engine.GetInput().PostPointer(phase, engine.GetInput().ReferenceToScreen(reference),
                                  engine.UnscaledTime());
    engine.Step(kFrame);
  }
};

TEST_F(Pause, PausingStopsTheClockDropsTheSwipeInProgressAndTheCountdownResumes) {
  Pointer(PointerPhase::Press, {240, 400});
  ASSERT_TRUE(page->firstSwipe) << "the press reaches the run's touch surface";
  Click("PageMainGame.ButtonPauseGameClick");
  EXPECT_EQ(Time::TimeScale(), 0.f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_TRUE(page->mesPauseGame->ActiveSelf());
  EXPECT_EQ(TextOf(page->mesPauseGame, "ButtonGoHome"), "HOME");
  EXPECT_EQ(TextOf(page->mesPauseGame, "ButtonSetting"), "SETTINGS");
  EXPECT_EQ(TextOf(page->mesPauseGame, "butShareVideo"), "SHARE VIDEO");
  // The drag that would have been a swipe goes nowhere.
  Pointer(PointerPhase::Drag, {40, 400});
  EXPECT_EQ(page->oldSwipe, "");
  Pointer(PointerPhase::Release, {40, 400});
  // Counted once the game is paused; two real seconds later the number must be the same.
  const long long steps = engine.FixedStepCount();
  Run(2.0f);
  EXPECT_EQ(engine.FixedStepCount(), steps);

  Click("MessagePauseGame.ButtonCloseClick");
  EXPECT_TRUE(page->mesCountTime->ActiveSelf());
  EXPECT_EQ(TextOf(page->mesCountTime, "textStartIn"), "Resume in");
  const double resumed = engine.UnscaledTime();
  // Reads each digit in the middle of its second: 3 at 0.5 s, 2 at 1.5 s and 1 at 2.5 s. The last
  // wait ends at 3.05 s, just after the countdown.
  Run(0.5f);
  EXPECT_EQ(DigitText(), "3");
  EXPECT_FALSE(page->mesPauseGame->ActiveSelf()) << "closed by its animation on real time";
  Run(1.0f);
  EXPECT_EQ(DigitText(), "2");
  Run(1.0f);
  EXPECT_EQ(DigitText(), "1");
  EXPECT_EQ(Time::TimeScale(), 0.f);
  EXPECT_EQ(engine.FixedStepCount(), steps);
  Run(0.55f);
  EXPECT_EQ(Time::TimeScale(), 1.f);
  EXPECT_NEAR(engine.UnscaledTime() - resumed, 3.0, 0.1);
  EXPECT_FALSE(page->mesCountTime->ActiveSelf());
  EXPECT_EQ(Digit(), nullptr);
  Run(0.5f);
  EXPECT_GT(engine.FixedStepCount(), steps + 20);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(Pause, TheBackKeyPausesAndResumesLikeTheButtons) {
  Key(KeyCode::Escape);
  EXPECT_EQ(Time::TimeScale(), 0.f);
  EXPECT_TRUE(page->mesPauseGame->ActiveSelf());
  EXPECT_FALSE(page->mesCountTime->ActiveSelf()) << "the key that paused does not also resume";
  Run(0.5f);
  Key(KeyCode::Escape);
  EXPECT_TRUE(page->mesCountTime->ActiveSelf());
  // Pressed again while the pause dialog closes: still one countdown.
  Key(KeyCode::Escape);
  Run(0.1f);
  EXPECT_EQ(Digits(), 1);
  Run(3.2f);
  EXPECT_EQ(Time::TimeScale(), 1.f);
  EXPECT_EQ(Digits(), 0);
}

TEST_F(Pause, TheFirstFifthAndNinthPressAskForAnInterstitial) {
  std::vector<int> asked;
  // The handler is called directly with no resume between presses, so presses made while paused
  // count too. InRun cleared the ad record, so the totals start from zero and rise on presses 1, 5
  // and 9, one in four.
  for (int i = 0; i < 9; ++i) {
    page->ButtonPauseGameClick();
    asked.push_back(AdsPackage::Recorded().interstitials);
  }
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3}));
}

TEST_F(Pause, AnOnlineRaceCannotBePausedButThePressCounts) {
  Modules::startViewOnline = true;
  Key(KeyCode::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.f);
  EXPECT_FALSE(page->mesPauseGame->ActiveSelf());
  // The refused press still moves the counter to 1 and asks for the first interstitial.
  EXPECT_EQ(page->counter, 1);
  EXPECT_EQ(AdsPackage::Recorded().interstitials, 1);
  // The flag is static, so leaving it set would block pausing in later tests.
  Modules::startViewOnline = false;
}

TEST_F(Pause, HomeBanksTheRunsCoinsAndBestScoreAndOpensNoPage) {
  // The first-run bonus is still open here, and going home must neither use it up nor show its
  // box.
  Modules::bonusFirst = 0;
  Modules::coinPlayer = 12;
  Modules::totalCoin = 50;
  Modules::scorePlayer = 500;
  Modules::totalScore = 100;
  Click("PageMainGame.ButtonPauseGameClick");
  Run(0.3f);
  Click("MessagePauseGame.ButtonHomeClick");
  EXPECT_FALSE(page->mesPauseGame->ActiveSelf()) << "hidden at once, no closing animation";
  EXPECT_EQ(Time::TimeScale(), 1.f);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  // Coins are added, 50 + 12 = 62, while the score replaces the lower best: 500, not 600.
  EXPECT_EQ(Modules::totalCoin, 62);
  EXPECT_NEAR(Modules::totalScore, 500.f, 1.f);  // the run's score (the pausing frame still scrolled)
  EXPECT_EQ(Modules::bonusFirst, 0);
  EXPECT_FALSE(Modules::bonusFirstBox->ActiveSelf());
  for (const Ref<GameObject>* p :
       {&Modules::containAchievement, &Modules::containHighScore, &Modules::containOpenBox})
    EXPECT_FALSE((*p)->ActiveSelf());
  EXPECT_TRUE(Modules::containMainGame->ActiveSelf());
  EXPECT_TRUE(page->containUIMenu->ActiveSelf());
  EXPECT_FALSE(page->mesCountTime->ActiveSelf());
}

}  // namespace
}  // namespace zk::test

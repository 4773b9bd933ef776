// The run's score effects in the booted game: the new-best page after a run, the
// bonus-road banner and the "+N" pop-up.

#include <gtest/gtest.h>

#include <string>

#include "core/CurrentText.h"
#include "core/PageHighScore.h"
#include "dialogs/RunFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Text.h"
#include "runner/HeroController.h"
#include "track/TrackHooks.h"

namespace zk::test {
namespace {

// Adds readers for the new-best page to the running game. They look the page up again on each
// call, so no pointer to it is kept between tests.
class ScoreEffects : public InRun {
 protected:
  PageHighScore* HighScorePage() const {
    return SceneOps::PageBehaviour<PageHighScore>(Modules::containHighScore, "MainCamera");
  }
  // Dereferences the page without a check, so it may be called only once the page is known to
  // exist.
  std::string ShownScore() const { return SceneOps::GetText(HighScorePage()->textHighScore); }
  /// The figures under the page's container.
  static int FiguresOnPage() {
    // Looks at direct children only and counts those carrying a HeroController; the comparison
    // adds 1 or 0 for each.
    int n = 0;
    for (Transform* c : Modules::containHighScore->transform.Children())
      n += c->gameObject().GetComponent<HeroController>() != nullptr;
    return n;
  }
};

// Follows the page from HandleGameOver to the tap. The score of 1234.4 beats the old best of 100;
// the best keeps the fraction while the page shows 1234.
TEST_F(ScoreEffects, ANewBestCountsUpOnTheHighScorePageWithTheRunnerAndATapLeadsToTheResults) {
  Modules::totalScore = 100;
  Modules::scorePlayer = 1234.4f;
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
  ASSERT_TRUE(SceneOps::IsShown(Modules::containHighScore));
  EXPECT_FALSE(SceneOps::IsShown(Modules::containMainGame));
  EXPECT_FLOAT_EQ(Modules::totalScore, 1234.4f);
  PageHighScore* p = HighScorePage();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(SceneOps::GetText(p->textTitleHighScore), Tr(AllLanguages::otherNewHighScore));
  EXPECT_EQ(SceneOps::GetText(p->textTapToContinue), Tr(AllLanguages::otherTapContinue));

  // The count climbs over the first fixed steps, then settles on the best.
  Run(0.05f);
  // Taken after 0.05 s, when the count must be under way but not finished. std::stoi throws if the
  // label holds no number, which fails the test as well.
  const int early = std::stoi(ShownScore());
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1234);
  Run(0.5f);
  EXPECT_EQ(ShownScore(), "1234");

  // The selected character runs in towards its show point at speedMove.
  ASSERT_TRUE(p->myHero);
  EXPECT_EQ(p->myHero->GetComponent<HeroController>()->idHero, Modules::codeHeroUse);
  EXPECT_EQ(p->myHero->transform.Parent(), &Modules::containHighScore->transform);
  // The figure has moved for 0.05 + 0.5 = 0.55 s by now, so it should be speedMove * 0.55 away
  // from its starting point.
  EXPECT_NEAR(Vector3::Distance(p->myHero->transform.Position(), p->pointBeginHero), p->speedMove * 0.55f,
              0.1f);
  // Long enough for the figure to arrive; it must then stand on the show point and not run past
  // it.
  Run(5);
  EXPECT_NEAR(Vector3::Distance(p->myHero->transform.Position(), p->pointShowHero), 0, 1e-3);
  EXPECT_NE(p->myHero.Get(), Modules::mainCharacter.Get()) << "a copy, not the runner of the track";

  Click("PageHighScore.TapToContinue");
  EXPECT_FALSE(SceneOps::IsShown(Modules::containHighScore));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containAchievement));
  EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
}

// A best must be beaten, not matched: 500 against 500 skips the new-best page and goes straight to
// the results.
TEST_F(ScoreEffects, AScoreEqualToTheBestIsNoNewBest) {
  Modules::totalScore = 500;
  Modules::scorePlayer = 500;
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
  EXPECT_FALSE(SceneOps::IsShown(Modules::containHighScore));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containAchievement));
  EXPECT_FLOAT_EQ(Modules::totalScore, 500);
}

// Boxes collected in the run open the mystery-box page after the new best; the
// back key leads on as a tap does.
TEST_F(ScoreEffects, TheWayOnLeadsToTheBoxPageWhenBoxesWereCollected) {
  struct Case {
    int boxes;
    bool backKey;
    // Points at the Modules reference itself, so the page is read when the case is checked and not
    // when the table is built.
    const Ref<GameObject>* next;
  };
  for (const Case& c :
       {Case{0, false, &Modules::containAchievement}, Case{2, false, &Modules::containOpenBox},
        Case{1, true, &Modules::containOpenBox}, Case{0, true, &Modules::containAchievement}}) {
    SCOPED_TRACE(testing::Message() << c.boxes << " boxes, back key " << c.backKey);
    // Hides what the previous case opened; otherwise a page left over from it could pass for the
    // one this case should open.
    for (const Ref<GameObject>* page : {&Modules::containAchievement, &Modules::containOpenBox})
      SceneOps::Show(*page, false);
    Modules::nextPageOpenBox = "";
    Modules::totalMysteryBox = c.boxes;
    // Relative to the current best, since each case raises it by 10; a fixed score would be a new
    // best only the first time.
    Modules::scorePlayer = Modules::totalScore + 10;
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    ASSERT_TRUE(SceneOps::IsShown(Modules::containHighScore));
    if (c.backKey)
      Key(KeyCode::Escape);
    else
      Click("PageHighScore.TapToContinue");
    EXPECT_FALSE(SceneOps::IsShown(Modules::containHighScore));
    EXPECT_TRUE(SceneOps::IsShown(*c.next));
    // With boxes, the box page is told to go on to the results afterwards; without any, the field
    // stays as it was cleared above.
    EXPECT_EQ(Modules::nextPageOpenBox, c.boxes >= 1 ? "ShowAchievement" : "");
  }
}

// The page can be started again while it is open. The figure of the first start must go, or two
// runners would share the page.
TEST_F(ScoreEffects, OpeningThePageAgainReplacesTheFigure) {
  Modules::scorePlayer = Modules::totalScore + 10;
  Modules::HandleGameOver();
  PageHighScore* p = HighScorePage();
  ASSERT_NE(p, nullptr);
  Run(0.1f);
  // A copy of the reference, because p->myHero is pointed at the new figure by the second start.
  // It tests false once its object is destroyed.
  const Ref<GameObject> first = p->myHero;
  p->CallStart();
  Run(0.1f);
  EXPECT_FALSE(first) << "the old figure is destroyed";
  EXPECT_TRUE(p->myHero);
  EXPECT_EQ(FiguresOnPage(), 1);
}

TEST_F(ScoreEffects, TheBonusRoadBannerShowsItsTwoLinesInTheLanguageInUseAndGoes) {
  for (int language : {0, 3}) {
    SCOPED_TRACE(language);
    Modules::indexLanguage = language;
    // Cleared for each language, so the 2 expected below must come from this call and not from the
    // previous pass.
    Modules::oldTypeMessage = 0;
    // As the track does when the bonus road begins.
    TrackHooks::ShowMessageBonusRoad(2);
    const Ref<GameObject>& banner = Modules::panelTextEffectBonus;
    ASSERT_TRUE(SceneOps::IsShown(banner));
    EXPECT_EQ(Modules::oldTypeMessage, 2);
    EXPECT_TRUE(banner->GetComponent<Animator>()->IsInState("TextEffectBonusRoadRun"));
    // The banner's second child holds the two lines, with the bonus word first and the road word
    // second.
    Transform* lines = banner->transform.GetChild(1);
    const Texts* texts[2] = {&AllLanguages::playBonus, &AllLanguages::playRoad};
    for (int i = 0; i < 2; ++i) {
      GameObject& line = lines->GetChild(i)->gameObject();
      EXPECT_EQ(SceneOps::GetText(&line), Tr(*texts[i]));
      EXPECT_EQ(line.GetComponent<Gradient>()->EndColor(), Color::FromBytes(255, 150, 0, 255));
    }
    Run(2.2f);
    EXPECT_FALSE(SceneOps::IsShown(banner)) << "the banner's animation hides it";
  }
}

// The pop-up is given 0.3 s. It must still be there after 0.2 s and be gone after 0.4 s, which
// leaves 0.1 s of margin on both sides.
TEST_F(ScoreEffects, APlusPopUpShowsTheAmountAndIsGoneAfterItsTime) {
  const Ref<GameObject>& holder = Modules::containEffectAddPoint;
  const int before = holder->transform.ChildCount();
  Modules::ShowPanelEffectAddPoint(3, {0, 0, 0}, holder, 0.3f);
  ASSERT_EQ(holder->transform.ChildCount(), before + 1);
  // A new child goes to the end, so its index equals the number of children before the call.
  Transform* popUp = holder->transform.GetChild(before);
  EXPECT_TRUE(popUp->gameObject().ActiveInHierarchy());
  EXPECT_EQ(SceneOps::GetText(&popUp->Find("TextXPoint")->gameObject()), "+3");
  Run(0.2f);
  EXPECT_EQ(holder->transform.ChildCount(), before + 1);
  Run(0.2f);
  EXPECT_EQ(holder->transform.ChildCount(), before);
}

}  // namespace
}  // namespace zk::test

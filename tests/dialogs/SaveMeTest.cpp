/*
 * Plays the continue offer after a crash in a running game, from its price to what follows a
 * continue or a decline. Game state lives in the static Modules fields, so a test first sets keys,
 * earlier continues and bonusFirst, then calls Crash() to open the offer, and reads the outcome
 * back from Modules and from the dialogs' texts. The offer can run out, be declined by a tap
 * beside it, be paid, or pass to the not-enough-keys dialog when the keys fall short. Loops over
 * cases reuse one booted game and therefore put the shared fields back at the top of each pass.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "core/SceneOps.h"
#include "dialogs/MessageSaveMe.h"
#include "i18n/AllLanguages.h"
#include "platform/ui/Image.h"
#include "runner/EnemyController.h"

namespace zk::test {
namespace {

// The run ended in the game over: it set showScorePlay for the page after the
// run, and the results page, when that is the page, has already taken it.
bool RunEnded() { return Modules::showScorePlay || SceneOps::IsShown(Modules::containAchievement); }

class SaveMe : public InRun {
 protected:
  MessageSaveMe* message = nullptr;

  // The base SetUp has to come first: the message component is looked up on a box that the running
  // game provides.
  void SetUp() override {
    InRun::SetUp();
    message = Modules::mesSaveMeBox->GetComponent<MessageSaveMe>();
    ASSERT_NE(message, nullptr);
  }
  /// A fatal crash, and the offer as the crash handling opens it after its delay.
  void Crash() {
    // The status is over before the offer opens, so a later change to play can be put down to the
    // continue.
    Modules::statusGame = StatusGame::over;
    Modules::mesSaveMeBox->SetActive(true);
    SceneOps::SetTrigger(Modules::mesSaveMeBox, "TriOpen");
    message->StartShowMessage();
  }
  /// Frames until the physics step count reaches the target.
  void StepsTo(long long target) {
    while (engine.FixedStepCount() < target) engine.Step(kFrame);
    // The loop stops at or beyond the target, so this catches a frame that ran several physics
    // steps, or a target already passed. Being a fatal check in a helper, it leaves this helper
    // and not the calling test.
    ASSERT_EQ(engine.FixedStepCount(), target);
  }
  float Fill() const { return message->iconCooldown->FillAmount(); }
  // A null reference counts as not shown. ActiveSelf is the object's own flag, so a hidden parent
  // does not matter here.
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveSelf(); }
};

// The price is 2 to the power of the continues already taken. 2^23 = 8388608 still fits seven
// significant digits; 2^24 = 16777216 does not and turns into 1.677722E+07.
TEST(SaveMePrice, IsTheFloatPowerOfTwoInShortestForm) {
  struct Case {
    int continues;
    const char* text;
  } cases[] = {{0, "1"}, {1, "2"}, {2, "4"}, {10, "1024"}, {23, "8388608"}, {24, "1.677722E+07"}};
  for (const Case& c : cases) EXPECT_EQ(MessageSaveMe::PriceText(c.continues), c.text) << c.continues;
}

// The fill falls in a straight line: 1 at the start, 1 - 75/150 = 0.5 halfway, 0 at step 150. The
// empty offer stays open for that step and declines itself on the next.
TEST_F(SaveMe, TheOfferEmptiesOver150StepsAndIsDeclinedAtThe151st) {
  struct Case {
    int bonusFirst;
    bool bonusBox;  // the first decline of an installation gives the bonus instead
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    Modules::bonusFirst = c.bonusFirst;
    Modules::totalKey = 6;
    Modules::showScorePlay = false;
    Modules::containMainGame->SetActive(true);
    Modules::containAchievement->SetActive(false);
    Crash();
    EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "TextTitle"), "Save me!");
    EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "textKey"), "1");
    EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "totalTextKey"), "6");
    EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "butShareVideo"), "SHARE VIDEO");
    EXPECT_EQ(Fill(), 1.f);
    EXPECT_EQ(message->TotalSteps(), 150);

    // The engine's step count runs on from case to case, so targets are taken relative to this
    // start.
    const long long start = engine.FixedStepCount();
    StepsTo(start + 75);
    EXPECT_NEAR(Fill(), 0.5f, 1e-6f);
    // The offer counts game time: a paused game does not run it down.
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(message->StepsElapsed(), 75);
    Time::SetTimeScale(1);
    // The target still counts from start although a second of pause lies between, which holds
    // because no physics steps are taken at time scale 0.
    StepsTo(start + 150);
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_TRUE(Shown(Modules::mesSaveMeBox));
    EXPECT_TRUE(message->IsCounting());
    StepsTo(start + 151);
    EXPECT_FALSE(Shown(Modules::mesSaveMeBox));
    EXPECT_EQ(Shown(Modules::bonusFirstBox), c.bonusBox);
    EXPECT_EQ(RunEnded(), !c.bonusBox);
    // One in both cases: the first decline sets it from 0, the second finds it set already.
    EXPECT_EQ(Modules::bonusFirst, 1);
    // A press after the offer ran out does nothing.
    Modules::mesSaveMeBox->SetActive(true);
    message->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 6);
    Modules::mesSaveMeBox->SetActive(false);
    Modules::bonusFirstBox->SetActive(false);
  }
}

// With no earlier continue the price is 1, so 3 keys become 2 and timeSaveMe goes from 0 to 1.
// Coins and score belong to the run and must survive, while the power-ups must not.
TEST_F(SaveMe, AContinueWithEnoughKeysResumesWithTheChaserFarAndThePowerUpsGone) {
  auto* chaser = page->createEnemyLeft->GetComponent<EnemyController>();
  ASSERT_NE(chaser, nullptr);
  Modules::totalKey = 3;
  Modules::coinPlayer = 7;
  Modules::scorePlayer = 420;
  Modules::useMagnet = Modules::useRocket = Modules::useXPoint = true;
  Crash();
  Run(0.3f);
  Click("MessageSaveMe.ButtonSaveMeClick");
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::totalKey, 2);
  EXPECT_EQ(Modules::timeSaveMe, 1);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_FALSE(Modules::useMagnet || Modules::useRocket || Modules::useXPoint);
  EXPECT_EQ(Modules::coinPlayer, 7);
  EXPECT_NEAR(Modules::scorePlayer, 420.f, 1.f);  // kept (the resumed frame scrolls a little)
  EXPECT_FALSE(Shown(Modules::mesNotEnoughKey));
  // While the box closes, a second press pays nothing and a tap beside it declines nothing.
  Click("MessageSaveMe.ButtonSaveMeClick");
  Click("MessageSaveMe.PanelOutsideClick");
  EXPECT_EQ(Modules::totalKey, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  Run(0.3f);
  EXPECT_FALSE(Shown(Modules::mesSaveMeBox)) << "closed by its own animation";
  EXPECT_EQ(chaser->transform().Position().z, chaser->pointZFar);
  EXPECT_FALSE(chaser->transform().GetChild(0)->gameObject().ActiveSelf());

  // The next continues cost 2, then 4.
  Crash();
  // The price follows timeSaveMe, now 1, so it is 2 and takes the last two keys. The third offer
  // shows 4 although no key is left: the offer opens whatever the player owns.
  EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "textKey"), "2");
  Click("MessageSaveMe.ButtonSaveMeClick");
  EXPECT_EQ(Modules::totalKey, 0);
  Run(0.3f);
  Crash();
  EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "textKey"), "4");
}

// Two earlier continues make the price 4, one more than the 3 keys held. ButtonApply tries the
// payment again: with one key gained it succeeds and leaves 0, without it the run ends as on a
// cancel.
TEST_F(SaveMe, TooFewKeysHandOverToTheNotEnoughKeysDialog) {
  struct Case {
    const char* button;
    int bonusFirst;
    int keysGot;  // keys gained meanwhile (the free-key dialog)
    bool continues;
  } cases[] = {
      {"MessageBuyKeys.ButtonCancel", 1, 0, false},
      {"MessageBuyKeys.ButtonCancel", 0, 0, false},  // the first decline: the bonus instead
      {"MessageBuyKeys.ButtonApply", 1, 0, false},
      {"MessageBuyKeys.ButtonApply", 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " bonusFirst " + std::to_string(c.bonusFirst) + " +" +
                 std::to_string(c.keysGot));
    Modules::bonusFirst = c.bonusFirst;
    Modules::statusGame = StatusGame::play;
    Modules::showScorePlay = false;
    Modules::bonusFirstBox->SetActive(false);
    Modules::containMainGame->SetActive(true);
    Modules::containAchievement->SetActive(false);
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;
    Crash();
    Run(0.3f);
    Click("MessageSaveMe.ButtonSaveMeClick");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    ASSERT_TRUE(Shown(Modules::mesNotEnoughKey));
    EXPECT_EQ(TextOf(Modules::mesNotEnoughKey, "textNeedKeys"), "NEED KEYS: 4");
    EXPECT_EQ(TextOf(Modules::mesNotEnoughKey, "textTotalKeySave"), "3");
    Run(0.3f);
    EXPECT_FALSE(Shown(Modules::mesSaveMeBox));
    // The free-key dialog opens over it.
    Click("MessageBuyKeys.ButtonGetKeys");
    EXPECT_TRUE(Shown(page->getKeysBox));
    // Hidden by hand, so the dialog's own way of giving keys plays no part; keysGot is added
    // directly below.
    page->getKeysBox->SetActive(false);

    Modules::totalKey += c.keysGot;
    Click(c.button);
    EXPECT_FALSE(Shown(Modules::mesNotEnoughKey));
    EXPECT_EQ(Modules::statusGame == StatusGame::play, c.continues);
    EXPECT_EQ(Shown(Modules::bonusFirstBox), c.bonusFirst == 0);
    // With bonusFirst at 0 the run is not ended yet, because the bonus box takes the place of the
    // results.
    EXPECT_EQ(RunEnded(), !c.continues && c.bonusFirst == 1);
    EXPECT_EQ(Modules::totalKey, c.continues ? 0 : 3);
  }
}

TEST_F(SaveMe, ATapBesideTheBoxDeclinesAtOnce) {
  // Marks the bonus as already given, so the decline goes straight to the end of the run.
  Modules::bonusFirst = 1;
  Crash();
  Run(0.3f);
  Click("MessageSaveMe.PanelOutsideClick");
  EXPECT_FALSE(Shown(Modules::mesSaveMeBox));
  EXPECT_TRUE(RunEnded());
  EXPECT_FALSE(Modules::containMainGame->ActiveSelf());
}

TEST_F(SaveMe, DialogsSpeakTheLanguageInUseWhenTheyOpen) {
  const size_t fr = 2;
  Modules::indexLanguage = static_cast<int>(fr);
  // One earlier continue makes the price 2, and a single key is too few, which leads to the second
  // dialog whose texts are checked below.
  Modules::timeSaveMe = 1;
  Modules::totalKey = 1;
  Crash();
  EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "TextTitle"), AllLanguages::playSaveMe[fr]);
  EXPECT_EQ(TextOf(Modules::mesSaveMeBox, "butShareVideo"), AllLanguages::menuUpVideo[fr]);
  Run(0.3f);
  Click("MessageSaveMe.ButtonSaveMeClick");
  EXPECT_EQ(TextOf(Modules::mesNotEnoughKey, "textNeedKeys"), AllLanguages::playKeyNeed[fr] + " 2");
  EXPECT_EQ(TextOf(Modules::mesNotEnoughKey, "ButtonGetKeys"), AllLanguages::menuGetKeys[fr]);
  Click("MessageBuyKeys.ButtonCancel");

  // The cancel above declined the offer, so the running state is put back before the pause dialog
  // can be tried.
  Modules::statusGame = StatusGame::play;
  Modules::containMainGame->SetActive(true);
  page->ButtonPauseGameClick();
  EXPECT_EQ(TextOf(page->mesPauseGame, "ButtonGoHome"), AllLanguages::playGoHome[fr]);
  EXPECT_EQ(TextOf(page->mesPauseGame, "ButtonSetting"), AllLanguages::playSetting[fr]);
  Click("MessagePauseGame.ButtonCloseClick");
  EXPECT_EQ(TextOf(page->mesCountTime, "textStartIn"), AllLanguages::playStartIn[fr]);
}

}  // namespace
}  // namespace zk::test

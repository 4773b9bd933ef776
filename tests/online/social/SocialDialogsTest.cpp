// Sharing, invitations and rating on the booted game: the share text exactly,
// the menu's share button with and without the promised character, the rating
// prompt from the third launch on and never after a rating, and the addresses
// the browser is asked to open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ResultsTabMarks.h"
#include "core/SaveLoadData.h"
#include "dialogs/MenuFixture.h"
#include "i18n/AllLanguages.h"
#include "online/MessageInviteFB.h"
#include "online/MessageRate.h"
#include "online/MessageShareFB.h"
#include "online/ShareText.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Image.h"

namespace zk::test {
namespace {

// Positions in the AllLanguages arrays, also used as values of Modules::indexLanguage.
constexpr int kFrench = 2;
constexpr int kVietnamese = 10;

// The score keeps its fraction and gains none: 1234 prints without a decimal point, 1234.5 and
// 0.25 in full. The language picks both sentences, and the Vietnamese text is plain letters
// without accents.
TEST(ShareText, IsTheDetailThenTheScoreSentenceWithTheScoreUnrounded) {
  struct Case {
    int language;
    float score;
    const char* text;
  } cases[] = {
      {0, 1234.f,
       "Zorvik is a fun, addicting, endless running game. I scored 1234 points, in Zorvik, what about you?"},
      {0, 1234.5f,
       "Zorvik is a fun, addicting, endless running game. I scored 1234.5 points, in Zorvik, what about "
       "you?"},
      {0, 0.25f,
       "Zorvik is a fun, addicting, endless running game. I scored 0.25 points, in Zorvik, what about you?"},
      {kVietnamese, 100.f,
       "Zorvik rat vui. hap dan, mot the loai tro choi chay vo han. Toi dat duoc 100 diem, trong tro choi "
       "Zorvik, con ban thi sao?"},
  };
  for (const Case& c : cases) {
    // The restore comes first, since language and score set before it could be lost.
    RestoreGameState();
    Modules::indexLanguage = c.language;
    Modules::totalScore = c.score;
    EXPECT_EQ(ShareText(), c.text);
  }
}

class Social : public AtMenu {
 protected:
  // The base boots the game to the menu first; the clipboard is swapped afterwards, so copies
  // counts from zero for the test's own clicks. The raw pointer serves only until TearDown removes
  // the backend.
  void SetUp() override {
    AtMenu::SetUp();
    auto clipboard = std::make_unique<MemoryClipboard>();
    clipboard_ = clipboard.get();
    Clipboard::SetBackend(std::move(clipboard));
  }
  void TearDown() override { Clipboard::SetBackend(nullptr); }

  // The cast is to a reference, so it throws std::bad_cast if the device in place is not the fake
  // one.
  static FakeDevice& Browser() { return dynamic_cast<FakeDevice&>(Device::Backend()); }
  /// Launches until totalUseGame is n (the fixture's boot is the first).
  void LaunchUntil(int n) {
    while (Modules::totalUseGame < n) Relaunch();
    // Catches a count already past n, where the loop above does nothing. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(Modules::totalUseGame, n);
  }
  bool RateShown() const { return SceneOps::IsShown(page->rateBox); }

  MemoryClipboard* clipboard_ = nullptr;
};

TEST_F(Social, WithThePromisedCharacterUnlockedTheShareButtonOnlyComposesTheText) {
  Modules::totalScore = 2048;
  // "002" is what makes the difference: with it CheckReceivedFB() holds and the button shares
  // directly, while the next test has "003" in its place and gets the dialog.
  Modules::listHeroUnlock = {"001", "002"};
  ASSERT_TRUE(Modules::CheckReceivedFB());
  Click("PageMainGame.ButtonShareFacebook");
  Run(0.5f);
  EXPECT_FALSE(SceneOps::IsShown(page->shareFBBox));
  EXPECT_EQ(clipboard_->text, ShareText());
  // The spaces on both sides make sure the score stands alone, with no decimals attached.
  EXPECT_NE(clipboard_->text.find(" 2048 "), std::string::npos);
}

TEST_F(Social, TheShareDialogFillsInTheOpeningLanguageAndItsButtonSharesAndCloses) {
  Modules::listHeroUnlock = {"001", "003"};
  ASSERT_FALSE(Modules::CheckReceivedFB());
  // Set before the click, because the dialog takes its texts at the moment it opens.
  Modules::indexLanguage = kFrench;
  Click("PageMainGame.ButtonShareFacebook");
  Run(0.5f);
  ASSERT_TRUE(SceneOps::IsShown(page->shareFBBox));
  EXPECT_EQ(clipboard_->copies, 0);  // opening the dialog shares nothing
  auto* message = page->shareFBBox->GetComponent<MessageShareFB>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(TextOf(message->textTitle), AllLanguages::menuShare[kFrench]);
  EXPECT_EQ(TextOf(message->textNote), AllLanguages::menuNoteShare[kFrench]);
  EXPECT_EQ(TextOf(message->textButton), AllLanguages::menuButtonShare[kFrench]);

  // A later change of language leaves the open dialog as it was filled.
  Modules::indexLanguage = 0;
  Run(0.2f);
  EXPECT_EQ(TextOf(message->textTitle), AllLanguages::menuShare[kFrench]);

  Click("MessageShareFB.ButtonShareClick");
  Run(1.0f);
  EXPECT_FALSE(SceneOps::IsShown(page->shareFBBox));
  EXPECT_EQ(clipboard_->copies, 1);
  // The language is back to 0 by now, so the text shared is composed at the click in the current
  // language, although the dialog still shows French.
  EXPECT_EQ(clipboard_->text, ShareText());
  // Sharing grants nothing.
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
  EXPECT_EQ(Modules::bonusFacebook, "No");
}

TEST_F(Social, TheShareDialogsCancelClosesWithoutSharing) {
  Modules::listHeroUnlock = {"001"};
  Click("PageMainGame.ButtonShareFacebook");
  Run(0.5f);
  ASSERT_TRUE(SceneOps::IsShown(page->shareFBBox));
  // Clears sounds left from opening the dialog, so the click heard next belongs to the cancel
  // button.
  SilencePool();
  Click("MessageShareFB.ButtonCloseClick");
  EXPECT_TRUE(ClickIsPlaying());
  Run(1.0f);
  EXPECT_FALSE(SceneOps::IsShown(page->shareFBBox));
  EXPECT_EQ(clipboard_->copies, 0);
}

TEST_F(Social, TheInvitationDialogIsFilledAndItsButtonDoesNothing) {
  auto* message = page->inviteFBBox->GetComponent<MessageInviteFB>();
  ASSERT_NE(message, nullptr);
  Modules::indexLanguage = kVietnamese;
  // Called directly, without opening the dialog from the menu, since only the filling in of the
  // texts is checked here.
  message->StartShowMessage();
  EXPECT_EQ(TextOf(message->textTitle), AllLanguages::menuInvite[kVietnamese]);
  EXPECT_EQ(TextOf(message->textNote), AllLanguages::menuNoteInvite[kVietnamese]);
  EXPECT_EQ(TextOf(message->textButton), AllLanguages::menuButtonInvite[kVietnamese]);
  // Coins and invitation budget are noted first, then both ways to invite are called, the dialog's
  // button and the page's own. Neither may change them or open an address.
  const int coins = Modules::totalCoin, budget = Modules::coinMaxInvite;
  message->ButtonInviteClick();
  page->ButtonInviteFacebook();
  EXPECT_EQ(Modules::totalCoin, coins);
  EXPECT_EQ(Modules::coinMaxInvite, budget);
  EXPECT_TRUE(Browser().lastUrl.empty());
}

TEST_F(Social, TheRatingPromptComesOneSecondAfterTheThirdLaunchsMenuAndNeverAfterARating) {
  LaunchUntil(2);
  // Twice the prompt's delay of one second, so its absence is not a matter of waiting too briefly.
  Run(2.0f);
  EXPECT_FALSE(RateShown()) << "second launch";

  LaunchUntil(3);
  // The fixture's launch ran 0.5 s past the reset; the prompt is due at 1.0 s.
  EXPECT_FALSE(RateShown());
  EXPECT_TRUE(page->IsInvoking("ShowRateBox"));
  // 0.5 s from the launch and 0.6 s here make 1.1 s, just past the due time.
  Run(0.6f);
  ASSERT_TRUE(RateShown());
  auto* rate = page->rateBox->GetComponent<MessageRate>();
  EXPECT_EQ(TextOf(rate->textButton), AllLanguages::menuButtonRate[0]);

  Click("MessageRate.ButtonRateClick");
  Run(1.0f);
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(Browser().lastUrl, ServiceSettings::Current().linkServer + "/Others/ChangeLink.php?index=0");
  EXPECT_EQ(Modules::clickRate, 1);
  EXPECT_EQ(SaveLoadData::LoadData("SaveRateGame", true), "1");

  // The relaunch has to bring the rating back from the store. With it in place the prompt is not
  // even scheduled, so there is nothing to suppress later.
  LaunchUntil(4);
  EXPECT_EQ(Modules::clickRate, 1);
  EXPECT_FALSE(page->IsInvoking("ShowRateBox"));
  Run(2.0f);
  EXPECT_FALSE(RateShown());
}

TEST_F(Social, TheRatingPromptNeverCoversARunOrAnotherDialog) {
  // From the third launch on an unrated game schedules the prompt, so in each part below it would
  // be due if nothing were in the way.
  LaunchUntil(3);
  OpenSettings();
  // With the 0.5 s of the launch this reaches 1.5 s, well past the moment the prompt would open.
  Run(1.0f);
  EXPECT_FALSE(RateShown()) << "over the settings";

  Relaunch();
  Click("PageMainGame.ClickPlayGameTap");
  Run(1.0f);
  EXPECT_FALSE(RateShown()) << "over a starting run";

  // The pages open over the main screen, which stays shown beneath them.
  for (auto [button, container] : {std::pair{"PageMainGame.ButtonShopClick", &PageMainGame::containShopItem},
                                   {"PageMainGame.ButtonHeroClick", &PageMainGame::containHeroConstruct}}) {
    // Each page gets a launch of its own, so the delay is still running when the page opens.
    Relaunch();
    Click(button);
    Run(1.0f);
    ASSERT_TRUE(SceneOps::IsShown(page->*container)) << button;
    EXPECT_FALSE(RateShown()) << "over the page of " << button;
  }
  // Still unrated, so the prompt stayed away because of what was open and not because of a rating.
  EXPECT_EQ(Modules::clickRate, 0);
}

TEST_F(Social, TheMenusStoreButtonOpensTheStorePageAndLeavesThePromptAlone) {
  Click("PageMainGame.ButtonRateClickkk");
  const ServiceSettings& s = ServiceSettings::Current();
  EXPECT_EQ(Browser().lastUrl, s.storeServer + "/store/apps/details?id=" + s.storeAppId);
  // Opening the store from the menu does not count as a rating, unlike the button in the prompt.
  EXPECT_EQ(Modules::clickRate, 0);
}

// The results page marks the tab on screen, and the country list carries the stored
// code, read when the page opens.
TEST_F(Social, TheCountryTabIsMarkedAndNamesTheStoredCountry) {
  SaveLoadData::SaveData("CodeCountry", "VN", true);
  Click("PageMainGame.ButtonRankingClick");
  Run(0.3f);
  ASSERT_TRUE(SceneOps::IsShown(page->containAchievement));
  const auto found = page->containAchievement->GetComponentsInChildren<ResultsTabMarks>();
  ASSERT_EQ(found.size(), 1u);
  ResultsTabMarks* marks = found[0];
  // The friend tab is shown at this point, so its button's color serves as the sample of a marked
  // tab for the comparisons below.
  const Color marked = marks->buttons[0]->GetColor();
  EXPECT_EQ(marks->ShownTab(), 0);  // the friend tab first
  EXPECT_FALSE(SceneOps::IsShown(marks->countryBadge));

  Click("PageAchievement.ButtonTopCountryClick");
  Run(0.1f);
  EXPECT_EQ(marks->ShownTab(), marks->countryTab);
  EXPECT_TRUE(SceneOps::IsShown(marks->countryBadge));
  EXPECT_EQ(TextOf(marks->countryLabel), "VN");
  EXPECT_EQ(marks->buttons[marks->countryTab]->GetColor(), marked);
  EXPECT_NE(marks->buttons[0]->GetColor(), marked);

  Click("PageAchievement.ButtonTopFacebookClick");
  Run(0.1f);
  EXPECT_FALSE(SceneOps::IsShown(marks->countryBadge));

  // Without a code there is nothing to name.
  SaveLoadData::SaveData("CodeCountry", "Null", true);
  // The page is left and opened again because the code is read on opening; the "Null" just saved
  // would not show on the page already open.
  Click("PageAchievement.ButtonGoHomeClick");
  Run(0.3f);
  Click("PageMainGame.ButtonRankingClick");
  Click("PageAchievement.ButtonTopCountryClick");
  Run(0.1f);
  // The tab is still marked as shown; only the badge is left out.
  EXPECT_EQ(marks->ShownTab(), marks->countryTab);
  EXPECT_FALSE(SceneOps::IsShown(marks->countryBadge));
}

}  // namespace
}  // namespace zk::test

// The character page on the real main scene: buying and choosing characters and
// hoverboards, the refusal and its 1.0 s, the lists, the previews and the way back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/characters/FigureLook.h"
#include "core/SaveLoadData.h"
#include "dialogs/MenuFixture.h"
#include "i18n/AllLanguages.h"
#include "platform/Layers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runner/HeroController.h"
#include "store/ChangeImageClick.h"
#include "store/PageConstructHero.h"
#include "track/RotateZModels.h"

namespace zk::test {
namespace {

// Reads the store and not Modules, so a test can tell a value that was saved from one that only
// changed in memory.
std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }

// Each test starts with the page open and hero pointing at its behaviour. The tests press buttons
// through Click and then compare the page's labels, the live state in Modules and the saved store.
// Time passes only through Run, so anything that needs frames, such as the list, a refusal or a
// spin, has to be given them before it is checked.
class HeroPage : public AtMenu {
 protected:
  PageConstructHero* hero = nullptr;

  void SetUp() override {
    AtMenu::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so its outcome is
    // checked here before Open clicks on a menu that may not be up.
    ASSERT_FALSE(HasFatalFailure());
    Open();
  }

  /// The page opened from the main menu's button, its list built.
  void Open() {
    // Tests call this again after leaving the page, so hero is looked up anew each time.
    Click("PageMainGame.ButtonHeroClick");
    hero = SceneOps::PageBehaviour<PageConstructHero>(Modules::containHeroConstruct, "MainCamera");
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(SceneOps::IsShown(Modules::containHeroConstruct));
    // The entries are added over several physics steps. A click on ItemHero002 before they exist
    // would have nothing to hit.
    Run(0.5f);
  }

  /// The entries of a list, in order (entries being destroyed left out).
  static std::vector<ChangeImageClick*> Entries(const Ref<GameObject>& content) {
    std::vector<ChangeImageClick*> out;
    // A rebuilt list can still hold old entries that wait to be destroyed. Counting them would
    // shift the indexes, and entries[3] would no longer be item 004.
    for (Transform* t : content->transform.Children())
      if (auto* e = t->gameObject().GetComponent<ChangeImageClick>(); e && !t->gameObject().IsDestroying())
        out.push_back(e);
    return out;
  }
  static Color ColorOf(const Ref<GameObject>& o) { return o->GetComponent<Graphic>()->GetColor(); }
  // Null when the page shows no figure, as after an id outside the roster, so callers assert on it
  // before use.
  static HeroController* Figure(PageConstructHero* p) {
    return p->heroChooseShow ? p->heroChooseShow->GetComponent<HeroController>() : nullptr;
  }
};

// Index 0 is the English text, which the labels show in the tests that leave the language alone.
const std::string& En(const Texts& t) { return t[0]; }

// Prices of the shipped roster: character 002 10000, 004 20000; hoverboard 002 5000.
TEST_F(HeroPage, BuyingOrChoosingFollowsTheCoinsAndTheOwnedList) {
  // The owned list is for the kind of item under test, and the other kind starts with 001 alone.
  // Both coins and coinsAfter are wallet totals, so an owned board with 7 coins must end with 7.
  struct Case {
    const char* what;
    bool board;
    const char* id;
    int coins;
    std::vector<std::string> owned;
    bool takes;  // the entry ends selected
    int coinsAfter;
  } cases[] = {
      {"exactly the price", false, "002", 10000, {"001"}, true, 0},
      {"one coin short", false, "002", 9999, {"001"}, false, 9999},
      {"owned: selected for nothing", false, "004", 0, {"001", "004"}, true, 0},
      {"no coins at all", false, "004", 0, {"001"}, false, 0},
      {"a board for exactly its price", true, "002", 5000, {"001"}, true, 0},
      {"a board one coin short", true, "002", 4999, {"001"}, false, 4999},
      {"an owned board", true, "002", 7, {"001", "002"}, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(1.2f);  // any refusal of the case before is over
    Modules::totalCoin = c.coins;
    // Both selections go back to 001, or the item taken in one case would already be selected in
    // the next.
    Modules::codeHeroUse = Modules::codeSkisUse = "001";
    (c.board ? Modules::listSkisUnlock : Modules::listHeroUnlock) = c.owned;
    (c.board ? Modules::listHeroUnlock : Modules::listSkisUnlock) = {"001"};
    // The store is reset along with the memory. The first case saves 002 as the character, and the
    // refused second case expects to read 001 back.
    for (auto save : {Modules::SaveCoin, Modules::SaveBodyHero, Modules::SaveSkisHero,
                      Modules::SaveListHeroUnlock, Modules::SaveListSkisUnlock})
      save();
    // A purchase leaves the status at over, while a refused case must end at menu, so each case
    // has to start from menu.
    Modules::statusGame = StatusGame::menu;
    // The page is already open, so it is started again to take up the state set above. The list is
    // then rebuilt, which is why time runs before the entry is clicked.
    hero->CallStart();
    if (c.board) Click("PageConstructHero.ButtonTabSkisClick");
    Run(0.4f);
    Click(std::string(c.board ? "ItemSkis" : "ItemHero") + c.id);
    EXPECT_EQ(c.board ? hero->codeSkisChoose : hero->codeHeroChoose, c.id);
    EXPECT_EQ(c.board ? Modules::codeSkisUse : Modules::codeHeroUse, "001") << "a preview selects nothing";
    const Ref<GameObject>& label = c.board ? hero->textValueSkis : hero->textValueHero;
    // Every list here begins with 001, so a second id means the entry under test is owned. Only
    // entries still to be bought are expected to show a price.
    const bool owned = c.owned.size() > 1;
    if (!owned) {
      EXPECT_EQ(TextOf(label), c.board ? "5000" : (std::string(c.id) == "002" ? "10000" : "20000"));
    }

    Click(c.board ? "PageConstructHero.ButtonCoinSkisClick" : "PageConstructHero.ButtonCoinHeroClick");
    // Both are references to the live values in Modules, so they show what the click has just
    // done.
    const std::string& selection = c.board ? Modules::codeSkisUse : Modules::codeHeroUse;
    const std::vector<std::string>& list = c.board ? Modules::listSkisUnlock : Modules::listHeroUnlock;
    EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
    EXPECT_EQ(Saved("SaveCoin"), std::to_string(c.coinsAfter));
    if (c.takes) {
      EXPECT_EQ(selection, c.id);
      EXPECT_EQ(Saved(c.board ? "SaveSkisHero" : "SaveBodyHero"), c.id);
      // Ids are saved joined by semicolons. Buying 002 gives 001;002, and choosing the owned 004
      // must leave 001;004 without adding it a second time.
      EXPECT_EQ(Saved(c.board ? "SaveSkisUnlock" : "SaveHeroUnlock"), std::string("001;") + c.id);
      EXPECT_EQ(TextOf(label), En(AllLanguages::heroSelected));
      // The purchase itself does not replace the runner; this status is the signal for it.
      EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the main screen rebuilds the runner";
      EXPECT_EQ(TextOf(hero->textCoin), std::to_string(c.coinsAfter));
    } else {
      EXPECT_EQ(selection, "001");
      EXPECT_EQ(list, c.owned);
      EXPECT_EQ(Saved(c.board ? "SaveSkisHero" : "SaveBodyHero"), "001");
      // A list of one id is saved without a separator.
      EXPECT_EQ(Saved(c.board ? "SaveSkisUnlock" : "SaveHeroUnlock"), "001");
      EXPECT_EQ(TextOf(label), En(AllLanguages::heroNotEnough));
      EXPECT_EQ(ColorOf(label), hero->colorError);
      EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    }
  }
}

TEST_F(HeroPage, ARefusalHoldsTheButtonForOneSecondThenThePriceReturns) {
  Modules::totalCoin = 9999;
  Click("ItemHero002");
  // Taken before the refusal recolours the label, to compare with once the price is back.
  const Color normal = ColorOf(hero->textValueHero);
  Click("PageConstructHero.ButtonCoinHeroClick");
  ASSERT_TRUE(hero->showErrorHero);
  // Coins arriving meanwhile change nothing while the refusal shows.
  Modules::totalCoin = 10000;
  // Halfway through the refusal the wallet holds the full price, so a click that buys nothing
  // shows that the button is held and not that coins are short.
  Run(0.5f);
  Click("PageConstructHero.ButtonCoinHeroClick");
  EXPECT_EQ(Modules::totalCoin, 10000);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(TextOf(hero->textValueHero), En(AllLanguages::heroNotEnough));
  // About 1.1 s after the first click and 0.6 s after the second. Had the second click started the
  // second over, the refusal would still be showing.
  Run(0.6f);
  EXPECT_FALSE(hero->showErrorHero);
  EXPECT_EQ(TextOf(hero->textValueHero), "10000");
  EXPECT_EQ(ColorOf(hero->textValueHero), normal);
  Click("PageConstructHero.ButtonCoinHeroClick");
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::codeHeroUse, "002");
}

TEST_F(HeroPage, AnotherEntryChosenDuringARefusalShowsItsOwnPriceAfterwards) {
  Modules::totalCoin = 0;
  Click("ItemHero002");
  Click("PageConstructHero.ButtonCoinHeroClick");
  Click("ItemHero003");
  EXPECT_EQ(TextOf(hero->textValueHero), En(AllLanguages::heroNotEnough)) << "the refusal keeps its 1.0 s";
  Run(1.1f);
  EXPECT_EQ(TextOf(hero->textValueHero), "15000");
  // The text to put back is kept apart from the label. Choosing 003 must replace the 10000 of 002
  // there, or the wrong price would return when the refusal ends.
  EXPECT_EQ(hero->valueOriginButBuyHero, "15000");
}

TEST_F(HeroPage, OpensOnTheSelectionHighlightedAndScrolledIntoView) {
  // The page was opened once already; a selection far down the list this time.
  Modules::codeHeroUse = "006";
  Modules::listHeroUnlock = {"001", "006"};
  // The selection is changed first and the page then closed and reopened, because the highlight
  // and the scroll position are set on opening.
  Key(KeyCode::Escape);
  ASSERT_FALSE(SceneOps::IsShown(Modules::containHeroConstruct));
  Open();
  const std::vector<ChangeImageClick*> entries = Entries(hero->contentHero);
  ASSERT_EQ(entries.size(), Modules::listHeroUse.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Ids count from 001 and indexes from 0, so index 5 is 006. The fixed two zeros hold for a
    // roster of up to nine.
    EXPECT_EQ(entries[i]->codeObject, "00" + std::to_string(i + 1));
    const bool chosen = entries[i]->codeObject == "006";
    EXPECT_EQ(entries[i]->gameObject().GetComponent<Image>()->GetColor(),
              chosen ? entries[i]->colorFontButton : entries[i]->colorOriginButton)
        << entries[i]->codeObject;
    // What is locked shows its price under it; what is owned shows none.
    Transform* tag = entries[i]->transform().Find("TagCost");
    ASSERT_NE(tag, nullptr);
    const bool owned = entries[i]->codeObject == "001" || chosen;
    EXPECT_EQ(tag->gameObject().ActiveSelf(), !owned) << entries[i]->codeObject;
  }
  EXPECT_EQ(hero->indexChooseHero, 5);
  // The scroll table has the same index as the list. Its value is negative because the content
  // moves left to bring later entries into view.
  EXPECT_FLOAT_EQ(hero->contentHero->GetComponent<RectTransform>()->AnchoredPosition().x,
                  hero->valueScrollHero[5]);
  EXPECT_LT(hero->valueScrollHero[5], 0) << "the sixth entry lies beyond the first screen";
  EXPECT_EQ(TextOf(hero->textValueHero), En(AllLanguages::heroSelected));
  ASSERT_NE(Figure(hero), nullptr);
  EXPECT_EQ(Figure(hero)->idHero, "006");
  EXPECT_EQ(hero->heroChooseShow->layer, LayerMask::NameToLayer("KVL-Hero"));
  EXPECT_EQ(TextOf(hero->textNoteHero), En(AllLanguages::heroInfoHero[5]));
  // An owned entry that is not the selection reads "unlocked", and the character speaks.
  SilencePool();
  // The pool was silenced just before, so a voice heard now comes from this click.
  Click("ItemHero001");
  ASSERT_EQ(hero->audioHero.size(), Modules::listHeroUse.size());
  bool voice = false;
  // The clip may play on any source of the pool, and a slot may be empty, so all of them are
  // searched.
  for (const Ref<AudioSource>& s : Modules::audioSource)
    voice |= s && s->IsPlaying() && s->Clip() == hero->audioHero[0];
  EXPECT_TRUE(voice);
  EXPECT_EQ(TextOf(hero->textValueHero), En(AllLanguages::heroUnlocked));
}

TEST_F(HeroPage, TheBoardTabDressesTheSameFigureAndSpinsOnlyTheChosenThumbnail) {
  Click("ItemHero003");
  Click("PageConstructHero.ButtonTabSkisClick");
  EXPECT_FALSE(SceneOps::IsShown(hero->panelBuyHero));
  EXPECT_TRUE(SceneOps::IsShown(hero->panelBuySkis));
  HeroController* figure = Figure(hero);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->idHero, "003") << "the figure last shown on the character tab";
  // Turned 20 degrees forward; the swing on the stand only turns it about the vertical.
  const Vector3 up = hero->heroChooseShow->transform.LocalRotation() * Vector3{0, 1, 0};
  EXPECT_NEAR(std::acos(up.y) * 57.29578f, 20, 0.5f);
  Transform* board = hero->heroChooseShow->transform.FindDeep("Skis");
  ASSERT_NE(board, nullptr);
  for (const Ref<GameObject>& part : figure->listObjectHide) EXPECT_FALSE(part->ActiveSelf());
  Run(0.5f);
  std::vector<ChangeImageClick*> entries = Entries(hero->contentSkis);
  ASSERT_EQ(entries.size(), Modules::listSkisUse.size());
  // The thumbnail model is the second child of an entry, and the spin component sits on that
  // child.
  auto spinner = [](ChangeImageClick* e) {
    return e->transform().GetChild(1)->gameObject().GetComponent<RotateZModels>();
  };
  ASSERT_NE(spinner(entries[0]), nullptr);
  EXPECT_TRUE(spinner(entries[0])->startStatus) << "the selected board's thumbnail spins";
  EXPECT_FALSE(spinner(entries[3])->startStatus);

  Click("ItemSkis004");
  EXPECT_FALSE(spinner(entries[0])->startStatus);
  EXPECT_TRUE(spinner(entries[3])->startStatus);
  // Checked straight after the click with no time run, so the old thumbnail must be put back at
  // once and not turn back gradually.
  EXPECT_LT(Quaternion::Angle(entries[0]->transform().GetChild(1)->LocalRotation(),
                              Quaternion::Euler({50, -215, -10})),
            0.1f)
      << "back at its rest angles";
  Run(0.5f);
  EXPECT_GT(Quaternion::Angle(entries[3]->transform().GetChild(1)->LocalRotation(),
                              Quaternion::Euler({50, -215, -10})),
            20.f)
      << "the chosen one turns";
  EXPECT_EQ(TextOf(hero->textNoteSkis), En(AllLanguages::heroInfoHoverboard[3]));
  EXPECT_EQ(TextOf(hero->textValueSkis), "10000");
}

TEST_F(HeroPage, AnIdOutsideTheRosterShowsNothingAndBuysNothing) {
  Modules::totalCoin = 50000;
  // No list entry carries this id, so the handler is called directly.
  hero->ButtonHeroClick("099");
  EXPECT_FALSE(hero->heroChooseShow) << "no figure for it";
  EXPECT_EQ(TextOf(hero->textValueHero), En(AllLanguages::heroSelected)) << "the label keeps its text";
  // The wallet would cover any price named in these tests, so the purchase fails because of the id
  // and not for lack of coins.
  Click("PageConstructHero.ButtonCoinHeroClick");
  EXPECT_EQ(Modules::totalCoin, 50000);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
}

TEST_F(HeroPage, LeavingAfterAPurchaseRebuildsTheRunnerAndTheStoreKeepsIt) {
  Modules::totalCoin = 10000;
  Click("ItemHero002");
  Click("PageConstructHero.ButtonCoinHeroClick");
  Click("PageConstructHero.ButtonGoHomeClick");
  EXPECT_FALSE(SceneOps::IsShown(Modules::containHeroConstruct));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containMainGame));
  // The main screen needs frames to act on the status left by the purchase and build the new
  // runner.
  Run(0.3f);
  ASSERT_TRUE(Modules::mainCharacter);
  EXPECT_EQ(Modules::mainCharacter->GetComponent<HeroController>()->idHero, "002");

  // After this Modules holds what was loaded from the store, so the checks below cover saving and
  // loading together.
  Relaunch();
  EXPECT_EQ(Modules::codeHeroUse, "002");
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002"}));
  EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(HeroPage, EveryLabelIsInThePlayersLanguage) {
  constexpr int kJapanese = 7;
  Modules::indexLanguage = kJapanese;
  Modules::totalCoin = 0;
  // The page was opened in another language, so it is started again to write its labels anew.
  hero->CallStart();
  const std::pair<Ref<GameObject>, const Texts*> labels[] = {
      {hero->textValueHero, &AllLanguages::heroSelected},
      {hero->textPlay, &AllLanguages::menuPlay},
      {hero->textGoHome, &AllLanguages::playGoHome},
      {hero->textRank, &AllLanguages::menuTopRun},
      {hero->textCharactersA, &AllLanguages::heroCharacters},
      {hero->textHoverboardB, &AllLanguages::heroHoverboard},
      {hero->textTitleHighScore, &AllLanguages::playHighScore},
  };
  for (const auto& [label, texts] : labels) EXPECT_EQ(TextOf(label), (*texts)[kJapanese]);
  // The first index picks the character, the second the language.
  EXPECT_EQ(TextOf(hero->textNoteHero), AllLanguages::heroInfoHero[0][kJapanese]);
  Run(0.4f);  // the list is built anew, one entry per physics step
  Click("ItemHero002");
  Click("PageConstructHero.ButtonCoinHeroClick");
  EXPECT_EQ(TextOf(hero->textValueHero), AllLanguages::heroNotEnough[kJapanese]);
}

TEST_F(HeroPage, TheBackKeyAndTheResultsButtonLeaveThePage) {
  Key(KeyCode::Escape);
  EXPECT_FALSE(SceneOps::IsShown(Modules::containHeroConstruct));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containMainGame));
  // The back key has closed the page, so it is opened again to try the second way out.
  Open();
  Click("PageConstructHero.ButtonRankClick");
  EXPECT_FALSE(SceneOps::IsShown(Modules::containHeroConstruct));
  EXPECT_TRUE(SceneOps::IsShown(Modules::containAchievement));
}

// The runner carries the chosen board on its back, not the roster's first one.
TEST_F(HeroPage, TheBoardOnTheRunnersBackIsTheChosenOne) {
  Click("PageConstructHero.ButtonGoHomeClick");
  Run(0.5f);
  GameObject* runner = Modules::mainCharacter.Get();
  ASSERT_NE(runner, nullptr);
  ASSERT_TRUE(runner->ActiveInHierarchy());
  Transform* carried = runner->transform.FindDeep("MeshShowSkis");
  ASSERT_NE(carried, nullptr);
  // Looked up afresh on each call, because showing the board can replace its parts. A deck that is
  // being destroyed is skipped, or the colour of the former board could be read.
  auto deck = [&]() -> const PartLook* {
    for (Transform* c : carried->Children())
      if (c->gameObject().name == "Deck" && !c->gameObject().IsDestroying())
        return c->gameObject().GetComponent<PartLook>();
    return nullptr;
  };
  const BoardStyle* first = FindBoardStyle("tourister");
  const BoardStyle* chosen = FindBoardStyle("outspace");
  ASSERT_TRUE(first && chosen);
  // With equal colours the checks below would pass even if the board did not change.
  ASSERT_FALSE(first->deck == chosen->deck) << "the two boards must look different for this test";

  // It shows while the runner has boards in stock and rides none.
  carried->gameObject().SetActive(true);
  ASSERT_NE(deck(), nullptr);
  EXPECT_TRUE(deck()->color == first->deck);
  carried->gameObject().SetActive(false);

  // The id changes while the carried board is hidden, and showing it again is what must bring in
  // the new look.
  Modules::codeSkisUse = "002";
  carried->gameObject().SetActive(true);
  ASSERT_NE(deck(), nullptr);
  EXPECT_TRUE(deck()->color == chosen->deck);
  // Cameras choose what they draw by layer, so the new deck has to share the layer of the object
  // that carries it.
  EXPECT_EQ(carried->gameObject().layer, deck()->gameObject().layer);
}

}  // namespace
}  // namespace zk::test

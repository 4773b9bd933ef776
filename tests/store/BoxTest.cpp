// Opening mystery boxes: the odds of the five rewards from the world's generator,
// the amounts and caps, and the taps that open and go on.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "store/ItemBonusInformation.h"
#include "store/ShopFixture.h"

namespace zk::test {
namespace {

using Category = PageOpenMysteryBox::Category;

class BoxOpen : public ShopPages {
 protected:
  void SetUp() override {
    ShopPages::SetUp();
    SceneOps::Show(Modules::containShopItem, false);
    SceneOps::Show(Modules::containOpenBox, true);
    box->CallStart();
    Run(kPlayerFrame);
  }
  /// Taps the closed box and lets the reward appear and the taps come back.
  void OpenOne() {
    box->TapScene();
    Run(1.05f);
  }
  /// The category of the reward shown, from the template it was copied from.
  int ShownCategory() const {
    const auto* info = box->itemBonus ? box->itemBonus->GetComponent<ItemBonusInformation>() : nullptr;
    return info ? info->codeItem : -1;
  }
};

TEST(BoxOdds, EveryDrawFallsInTheCategoryOfItsBand) {
  const struct {
    int from, to;
    Category category;
  } bands[] = {{0, 39, Category::coins},
               {40, 59, Category::keys},
               {60, 74, Category::hoverboards},
               {75, 89, Category::headStarts},
               {90, 99, Category::scoreBoosters}};
  for (const auto& b : bands)
    for (int r = b.from; r <= b.to; ++r) EXPECT_EQ(PageOpenMysteryBox::CategoryOf(r), b.category) << r;
}

TEST(BoxOdds, CoinRewardsAreAtLeastAHundredAndRoundedToTheHundredHalvesToEven) {
  const std::array<std::array<int, 2>, 8> cases = {
      {{37, 100}, {100, 100}, {149, 100}, {150, 200}, {249, 200}, {250, 200}, {350, 400}, {1450, 1400}}};
  for (const auto& [drawn, paid] : cases) EXPECT_EQ(PageOpenMysteryBox::CoinAmount(drawn), paid) << drawn;
}

TEST_F(BoxOpen, ASeedAlwaysOpensTheSameRewardIntoItsOwnStock) {
  // What the world's generator gives the first box after each seed, and where it goes.
  const struct {
    uint64_t seed;
    int category;
    int* stock;
    int amount;
    const char* title;
  } seeds[] = {
      {1, 2, &Modules::totalSkis, 2, "2x HOVERBOARD"},
      {2, 1, &Modules::totalKey, 2, "2 KEY PACKAGE"},
      {4, 3, &Modules::totalHeadStart, 2, "2x HEADSTART"},
      {6, 0, &Modules::totalCoin, 1100, "1100 COIN PACKAGE"},
      {14, 0, &Modules::totalCoin, 900, "900 COIN PACKAGE"},
      {26, 4, &Modules::totalScoreBooster, 2, "2x SCOREBOOSTER"},
  };
  int* const stocks[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis,
                         &Modules::totalHeadStart, &Modules::totalScoreBooster};
  for (const auto& s : seeds) {
    SCOPED_TRACE(s.seed);
    for (int* stock : stocks) *stock = 1;
    box->CallStart();
    Random::InitState(s.seed);
    OpenOne();
    EXPECT_EQ(ShownCategory(), s.category);
    EXPECT_EQ(TextOf(box->textTitleItem), s.title);
    for (int* stock : stocks) EXPECT_EQ(*stock, stock == s.stock ? 1 + s.amount : 1);
  }
}

TEST_F(BoxOpen, OverManyBoxesTheRewardsComeNearTheirOdds) {
  Random::InitState(20261226);
  constexpr int kBoxes = 2000;
  std::array<int, PageOpenMysteryBox::kCategories> counts{};
  for (int i = 0; i < kBoxes; ++i) {
    box->CallStart();
    box->CreateItemBonus();
    const int category = ShownCategory();
    ASSERT_GE(category, 0);
    ++counts[category];
  }
  const double expected[] = {0.40, 0.20, 0.15, 0.15, 0.10};
  for (int k = 0; k < PageOpenMysteryBox::kCategories; ++k)
    EXPECT_NEAR(counts[k] / static_cast<double>(kBoxes), expected[k], 0.035) << "category " << k;
}

TEST_F(BoxOpen, EachRewardIsPaidIntoItsStockAndSavedCappedAtTheStockLimit) {
  const struct {
    int category;
    int* stock;
    const char* key;
    int before, amount, after;
    const char* title;
  } cases[] = {
      {0, &Modules::totalCoin, "SaveCoin", 50, 350, 450, "400 COIN PACKAGE"},
      {1, &Modules::totalKey, "SaveKey", 2, 3, 5, "3 KEY PACKAGE"},
      {2, &Modules::totalSkis, "SaveSkis", 9998, 3, 9999, "3x HOVERBOARD"},
      {3, &Modules::totalHeadStart, "SaveHeadStart", 9, 3, 10, "3x HEADSTART"},
      {4, &Modules::totalScoreBooster, "SaveScoreBooster", 6, 2, 7, "2x SCOREBOOSTER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Every template stands for this case's reward with a fixed amount, whatever the draw.
    const PrefabRef reward = MakePrefab("Reward", [c] {
      GameObject* o = GameObject::Create("Reward");
      auto* info = o->AddComponent<ItemBonusInformation>();
      info->codeItem = info->indexInfo = c.category;
      info->valueItem = {static_cast<float>(c.amount), static_cast<float>(c.amount)};
      return o;
    });
    *c.stock = c.before;
    // Seeds whose first box is of each category (see the seed table).
    const uint64_t seedOf[] = {6, 2, 1, 4, 26};
    Random::InitState(seedOf[c.category]);
    box->listItemBonus.assign(PageOpenMysteryBox::kCategories, reward);
    box->CallStart();
    box->CreateItemBonus();
    EXPECT_EQ(*c.stock, c.after);
    EXPECT_EQ(Saved(c.key), std::to_string(c.after));
    EXPECT_EQ(TextOf(box->textTitleItem), c.title) << "the title keeps the drawn amount";
    EXPECT_TRUE(SceneOps::IsShown(box->textTitleItem));
    EXPECT_EQ(TextOf(box->textStatus), "Tap to continue");
  }
}

TEST_F(BoxOpen, ABoxOpensOnceAndTheNextTapCountsOnlyAfterASecond) {
  Modules::totalMysteryBox = 2;
  box->CallStart();
  EXPECT_EQ(TextOf(box->textBox), "2");
  EXPECT_EQ(TextOf(box->textStatus), "Tap to open!");
  EXPECT_FALSE(SceneOps::IsShown(box->textTitleItem));
  box->TapScene();
  box->TapScene();  // a quick second tap on the opening box
  Run(0.6f);
  EXPECT_TRUE(box->openDone) << "the reward shows after half a second";
  EXPECT_EQ(Modules::totalMysteryBox, 1) << "opened once";
  GameObject* shown = box->itemBonus;
  box->TapScene();  // the reward is visible, but the second is not over
  EXPECT_EQ(box->itemBonus.Get(), shown);
  EXPECT_TRUE(box->openDone);
  Run(0.5f);
  box->TapScene();  // the next box
  EXPECT_FALSE(box->openDone);
  EXPECT_EQ(box->itemBonus.Get(), nullptr);
  EXPECT_EQ(TextOf(box->textBox), "1");
  EXPECT_TRUE(SceneOps::IsShown(Modules::containOpenBox));
  Run(kPlayerFrame);
  // One box copy, one glow copy and no reward left on the page.
  int copies = 0;
  for (Transform* t : box->holderBox->transform.Children()) copies += t->gameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(copies, 2);
}

TEST_F(BoxOpen, APageNameOfNeitherKindOnlyHidesTheBoxPage) {
  Modules::nextPageOpenBox = "Elsewhere";
  OpenOne();
  box->TapScene();
  EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
  EXPECT_FALSE(SceneOps::IsShown(Modules::containShopItem));
}

}  // namespace
}  // namespace zk::test

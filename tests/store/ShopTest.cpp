// Buying in the shop: upgrade levels and their prices, goods and their caps, the
// refusals that change nothing, and a bought box that returns to the shop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "platform/ui/LayoutElement.h"
#include "store/ButtonDownItem.h"
#include "store/ShopFixture.h"
#include "store/UpgradesController.h"
#include "track/TypeItems.h"

namespace zk::test {
namespace {

// One upgrade on sale. level points at the Modules static that a purchase raises, key is the saved
// entry that must hold the same number as text, and base is the pair GetTimeItemUse gives at level
// 0.
struct UpgradeCase {
  int code;
  int* level;
  TypeItems item;
  Pair base;
  const char* key;
};

// The codes pick the button, so a row must keep its code, static and key together. The hoverboard
// starts from its own base: ten levels take it from {10, 12} to {40, 42}, the others from {5, 10}
// to {35, 40}.
const UpgradeCase kUpgrades[] = {
    {0, &Modules::levelUpgradeRocket, TypeItems::jetpack, {5, 10}, "SaveLevelRocket"},
    {1, &Modules::levelUpgradePower, TypeItems::sneaker, {5, 10}, "SaveLevelPower"},
    {2, &Modules::levelUpgradeMagnet, TypeItems::magnet, {5, 10}, "SaveLevelMagnet"},
    {3, &Modules::levelUpgradeXPoint, TypeItems::xpoint, {5, 10}, "SaveLevelXPoint"},
    {4, &Modules::levelUpgradeCable, TypeItems::hoverbike, {5, 10}, "SaveLevelCable"},
    {5, &Modules::levelUpgradeSkis, TypeItems::hoverboard, {10, 12}, "SaveLevelSkis"},
};

using Shop = ShopPages;

TEST_F(Shop, EachUpgradeLevelCostsTheShownPriceRaisesTheNextAndLengthensItsPowerUp) {
  shop->ButtonUpgradesClick();
  Run(kPlayerFrame);
  for (const UpgradeCase& u : kUpgrades) {
    SCOPED_TRACE(u.key);
    ButtonUpgradesItem& button = UpgradeButton(u.code);
    // The controller with the progress bar sits two levels above the button. The assertion below
    // stops the test before bar is used for the fill check.
    auto* bar = button.transform().Parent()->Parent()->gameObject().GetComponent<UpgradesController>();
    ASSERT_NE(bar, nullptr);
    int price = 500;
    for (int level = 0; level < 10; ++level) {
      ASSERT_EQ(TextOf(button.textCost), std::to_string(price)) << "level " << level;
      // The wallet is overwritten at each level, so a balance of 0 afterwards proves that the
      // shown price, no more and no less, was taken.
      Modules::totalCoin = price;  // exactly enough
      button.ButtonClick();
      EXPECT_EQ(*u.level, level + 1);
      EXPECT_EQ(Modules::totalCoin, 0);
      EXPECT_EQ(Saved(u.key), std::to_string(level + 1));
      EXPECT_EQ(Saved("SaveCoin"), "0");
      EXPECT_EQ(TextOf(shop->textCoin), "0");
      const Pair time = Modules::GetTimeItemUse(u.item);
      // Three seconds are added per level to both ends: the sneaker's {5, 10} becomes {8, 13}
      // after the first purchase and {35, 40} after the tenth.
      EXPECT_FLOAT_EQ(time.x, u.base.x + 3.0f * static_cast<float>(level + 1));
      EXPECT_FLOAT_EQ(time.y, u.base.y + 3.0f * static_cast<float>(level + 1));
      EXPECT_FLOAT_EQ(bar->progressBox->GetComponent<Image>()->FillAmount(), (level + 1) / 10.0f);
      // Doubling from 500 gives 256000 at level 9, the last one for sale. The cap takes effect
      // only after that purchase, when doubling would give 512000.
      price = std::min(price * 2, 256000);
    }
    // Full: the price stays at the last step.
    EXPECT_EQ(TextOf(button.textCost), "256000");
  }
}

TEST_F(Shop, AnUpgradeThatCannotBePaidShowsWhyForASecondAndChangesNothing) {
  // At level 10 the two rows differ by one coin: 256000 reaches the level test, while 255999 is
  // refused for coins first. Level 3 costs 500 * 2^3 = 4000, so 3999 falls one short.
  const struct {
    int level, coins;
    const char* message;
  } cases[] = {
      {10, 256000, "Maximum level"},
      {10, 255999, "Not enough coin"},
      {3, 3999, "Not enough coin"},  // one coin short
      {0, 0, "Not enough coin"},
  };
  shop->ButtonUpgradesClick();
  Run(kPlayerFrame);
  // Code 2 is the magnet, so the level, key and duration checked below are the magnet's. One
  // button serves all rows; each row must therefore end with its note gone.
  ButtonUpgradesItem& button = UpgradeButton(2);
  auto* entry = button.transform().Parent()->Parent()->gameObject().GetComponent<UpgradesController>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.coins));
    Modules::levelUpgradeMagnet = c.level;
    // The level was written straight into the static, past the button, so the entry has to load it
    // again before the click.
    entry->LoadDataNow();
    Modules::totalCoin = c.coins;
    // The rows set statics and not the store, so the saved texts are compared with what they were
    // just before the click, not with the row's numbers.
    const std::string savedCoins = Saved("SaveCoin"), savedLevel = Saved("SaveLevelMagnet");
    const Pair before = Modules::GetTimeItemUse(TypeItems::magnet);
    button.ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, c.level);
    EXPECT_EQ(Modules::totalCoin, c.coins);
    EXPECT_EQ(Saved("SaveCoin"), savedCoins);
    EXPECT_EQ(Saved("SaveLevelMagnet"), savedLevel);
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet).x, before.x);
    EXPECT_FALSE(SceneOps::IsShown(button.progressBox));
    EXPECT_TRUE(SceneOps::IsShown(button.textNote));
    EXPECT_EQ(TextOf(button.textNote), c.message);
    EXPECT_EQ(ColorOf(button.textNote), Color(1, 0, 0, 1));
    // The two waits bracket the second: at 0.9 s the note must still stand, and at 1.1 s the bar
    // must be back.
    Run(0.9f);
    EXPECT_TRUE(SceneOps::IsShown(button.textNote)) << "still within the second";
    Run(0.2f);
    EXPECT_TRUE(SceneOps::IsShown(button.progressBox));
    EXPECT_FALSE(SceneOps::IsShown(button.textNote));
    EXPECT_EQ(ColorOf(button.textNote), Color::White());
  }
}

TEST_F(Shop, GoodsAddOneToTheirStockUpToTheirCapAndRefuseWhatCannotBePaid) {
  // The caps show in the pairs of rows: a head start goes from 9 to 10 and is refused at 10, a
  // score booster is refused at 7, and hoverboards at 9999.
  const struct {
    int code;
    int* stock;
    const char* key;
    int price, stockBefore, coins;
    const char* refusal;  // nullptr: bought
  } cases[] = {
      {2, &Modules::totalSkis, "SaveSkis", 300, 5, 300, nullptr},  // exactly the price
      {2, &Modules::totalSkis, "SaveSkis", 300, 5, 299, "Not enough coin"},
      {2, &Modules::totalSkis, "SaveSkis", 300, 9999, 1000, "Maximum number"},
      {4, &Modules::totalHeadStart, "SaveHeadStart", 2000, 9, 5000, nullptr},
      {4, &Modules::totalHeadStart, "SaveHeadStart", 2000, 10, 5000, "Maximum number"},
      {5, &Modules::totalScoreBooster, "SaveScoreBooster", 3000, 6, 3000, nullptr},
      {5, &Modules::totalScoreBooster, "SaveScoreBooster", 3000, 7, 9000, "Maximum number"},
      // The coin test comes before the cap test.
      {5, &Modules::totalScoreBooster, "SaveScoreBooster", 3000, 7, 10, "Not enough coin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stockBefore) + " " + std::to_string(c.coins));
    ButtonBuyItem& button = BuyButton(c.code);
    ASSERT_EQ(TextOf(button.textCost), std::to_string(c.price));
    *c.stock = c.stockBefore;
    Modules::totalCoin = c.coins;
    // The marker is no number, so a refusal that wrote even an unchanged stock or balance would be
    // noticed. After a purchase both markers must have been replaced by the new values.
    SaveLoadData::SaveData(c.key, "untouched", true);
    SaveLoadData::SaveData("SaveCoin", "untouched", true);
    button.ButtonClick();
    if (c.refusal) {
      EXPECT_EQ(*c.stock, c.stockBefore);
      EXPECT_EQ(Modules::totalCoin, c.coins);
      EXPECT_EQ(Saved(c.key), "untouched");
      EXPECT_EQ(Saved("SaveCoin"), "untouched");
      EXPECT_EQ(TextOf(button.textNote), c.refusal);
      EXPECT_EQ(ColorOf(button.textNote), Color(1, 0, 0, 1));
      // The note line serves both the stock and the refusal. Running past the second checks that
      // the total returns in white, and leaves the line ready for the next row.
      Run(1.05f);
      EXPECT_EQ(TextOf(button.textNote), "Total: " + std::to_string(c.stockBefore));
      EXPECT_EQ(ColorOf(button.textNote), Color::White());
    } else {
      EXPECT_EQ(*c.stock, c.stockBefore + 1);
      // For the head start row, 5000 - 2000 leaves 3000 in the wallet, in the store and on the
      // shop's coin text.
      EXPECT_EQ(Modules::totalCoin, c.coins - c.price);
      EXPECT_EQ(Saved(c.key), std::to_string(c.stockBefore + 1));
      EXPECT_EQ(Saved("SaveCoin"), std::to_string(c.coins - c.price));
      EXPECT_EQ(TextOf(button.textNote), "Total: " + std::to_string(c.stockBefore + 1));
      EXPECT_EQ(TextOf(shop->textCoin), std::to_string(c.coins - c.price));
    }
  }
}

TEST_F(Shop, ABoughtBoxOpensAtOnceAndItsPageLeadsBackToTheShop) {
  // Enough for two boxes at 500 each, even if the first reward adds no coins.
  Modules::totalCoin = 1000;
  ButtonBuyItem& button = BuyButton(3);
  for (int purchase = 1; purchase <= 2; ++purchase) {
    SCOPED_TRACE(purchase);
    // Read again on each pass, because the first box's reward may have changed the wallet.
    const int coins = Modules::totalCoin;
    button.ButtonClick();
    EXPECT_EQ(Modules::totalCoin, coins - 500);
    EXPECT_EQ(Saved("SaveCoin"), std::to_string(coins - 500));
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_FALSE(SceneOps::IsShown(Modules::containShopItem));
    ASSERT_TRUE(SceneOps::IsShown(Modules::containOpenBox));
    EXPECT_EQ(TextOf(box->textBox), "0") << "a bought box is not counted";
    // The first tap starts the opening, and openDone must be set once it has run. Only then does
    // the second tap lead back to the shop.
    box->TapScene();
    Run(1.1f);
    EXPECT_TRUE(box->openDone);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    box->TapScene();
    EXPECT_TRUE(SceneOps::IsShown(Modules::containShopItem));
    EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
    // The shop shows the wallet as the reward left it.
    EXPECT_EQ(TextOf(shop->textCoin), std::to_string(Modules::totalCoin));
  }
  // One coin short of the price: the shop must refuse without switching to the box page.
  Modules::totalCoin = 499;
  button.ButtonClick();
  EXPECT_FALSE(SceneOps::IsShown(Modules::containOpenBox));
  EXPECT_EQ(TextOf(button.textNote), "Not enough coin");
}

// Both panels are checked after each switch, so two panels shown together fail the test just as an
// empty page does.
TEST_F(Shop, TheTabsShowOnePanelAtATime) {
  EXPECT_TRUE(SceneOps::IsShown(shop->panelBuyItem)) << "the goods show first";
  EXPECT_FALSE(SceneOps::IsShown(shop->panelUpgrades));
  shop->ButtonUpgradesClick();
  EXPECT_FALSE(SceneOps::IsShown(shop->panelBuyItem));
  EXPECT_TRUE(SceneOps::IsShown(shop->panelUpgrades));
  shop->ButtonBuyItemClick();
  EXPECT_TRUE(SceneOps::IsShown(shop->panelBuyItem));
  EXPECT_FALSE(SceneOps::IsShown(shop->panelUpgrades));
}

TEST_F(Shop, AGoodsEntryOpensInTenStepsAndClosesTheOneThatWasOpen) {
  const auto header = [this](int code) -> ButtonDownItem& {
    return *Named("Item" + std::to_string(code))
                .transform.Find("AllElements/ButDown")
                ->gameObject()
                .GetComponent<ButtonDownItem>();
  };
  const auto height = [&](int code) { return header(code).layoutEdit->preferredHeight; };
  ButtonDownItem& hoverboard = header(2);
  ButtonDownItem& box = header(3);
  // The hoverboard's limits are used for the box entry as well, so the test also requires both
  // entries to share the same two heights.
  const float closed = hoverboard.minHeightItem, open = hoverboard.maxHeightItem;
  ASSERT_LT(closed, open);
  EXPECT_FLOAT_EQ(height(2), closed);
  hoverboard.ButtonClick();
  // RunFixedSteps rounds 0.18 / 0.02 to nine whole steps, which leaves the entry partly open with
  // statusOpen not yet set.
  RunFixedSteps(engine, 0.02f * 9);
  EXPECT_FALSE(hoverboard.statusOpen) << "nine of its ten steps";
  EXPECT_GT(height(2), closed);
  hoverboard.ButtonClick();  // ignored while it runs
  // This is the tenth step. Had the second click reversed or restarted the movement, the entry
  // would not be fully open here.
  RunFixedSteps(engine, 0.02f);
  EXPECT_TRUE(hoverboard.statusOpen);
  EXPECT_FLOAT_EQ(height(2), open);
  // Opening another closes the open one over the same steps.
  box.ButtonClick();
  // Ten steps must be enough for both movements, which shows that they run side by side and not
  // one after the other.
  RunFixedSteps(engine, 0.02f * 10);
  EXPECT_TRUE(box.statusOpen);
  EXPECT_FALSE(hoverboard.statusOpen);
  EXPECT_FLOAT_EQ(height(3), open);
  EXPECT_FLOAT_EQ(height(2), closed);
  // A click on the open one closes it.
  box.ButtonClick();
  RunFixedSteps(engine, 0.02f * 10);
  EXPECT_FALSE(box.statusOpen);
  EXPECT_FLOAT_EQ(height(3), closed);
}

}  // namespace
}  // namespace zk::test

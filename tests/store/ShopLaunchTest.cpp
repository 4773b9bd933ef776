// The real binary: a short run, then the shop from the menu, an upgrade bought,
// then the character page, a character bought (which chooses it); the report and
// the next launch's store both have the purchases.

#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class ShopLaunch : public GameLaunchTest {
 protected:
  ShopLaunch() : GameLaunchTest("zorvik-shop-", "--seed 1 ") {}
};

TEST_F(ShopLaunch, AnUpgradeAndACharacterBoughtAfterARunAreReportedAndKeptForTheNextLaunch) {
  FinishFirstRun();
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "10500", true); });
  // The run ends at about 28 s; the tap leads to the results page, home to the
  // menu, then the shop, its upgrades tab and the coin magnet's buy button (500);
  // home again, the character page and character 002 (10000).
  const char* script =
      "4 tap 240 400\n8.83 swipe up\n33.5 tap 240 400\n"
      "35 click PageAchievement.ButtonGoHomeClick\n36 click PageMainGame.ButtonShopClick\n"
      "37 click PageShopItems.ButtonUpgradesClick\n38 click ButtonUpgrade2\n"
      "39 click PageShopItems.ButtonGoHomeClick\n40 click ButtonHero\n41 click ItemHero002\n"
      "41.5 click ButtonCoinHero\n";
  const Json report = Launch(script, 43);
  ASSERT_EQ(report.Get("page")->AsString(), "containHeroConstruct");
  EXPECT_EQ(report.Get("selectedCharacter")->AsString(), "002");
  const Json* upgrades = report.Get("upgrades");
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(upgrades->Get("coinMagnet")->AsNumber(), 1);
  for (const char* other : {"jetpack", "superSneakers", "multiplier", "hoverbike", "hoverboard"})
    EXPECT_EQ(upgrades->Get(other)->AsNumber(), 0) << other;
  const double coins = report.Get("totalCoin")->AsNumber();
  const double earned = report.Get("pickups")->Get("coin")->AsNumber();
  EXPECT_GT(earned, 0) << "a run was played";
  EXPECT_EQ(coins, 10500 + earned - 500 - 10000);

  const Json next = Launch("", 1);
  EXPECT_EQ(next.Get("upgrades")->Get("coinMagnet")->AsNumber(), 1);
  EXPECT_EQ(next.Get("selectedCharacter")->AsString(), "002");
  EXPECT_EQ(next.Get("totalCoin")->AsNumber(), coins);
}

}  // namespace
}  // namespace zk::test

// The real binary: a short run, then the shop from the menu, an upgrade bought;
// the report and the next launch's store both have it.

#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class ShopLaunch : public GameLaunchTest {
 protected:
  ShopLaunch() : GameLaunchTest("zorvik-shop-", "--seed 1 ") {}
};

TEST_F(ShopLaunch, AnUpgradeBoughtAfterARunIsReportedAndKeptForTheNextLaunch) {
  FinishFirstRun();
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "5000", true); });
  // The run ends at about 28 s; the tap leads to the results page, home to the
  // menu, then the shop, its upgrades tab and the coin magnet's buy button.
  const char* script =
      "4 tap 240 400\n8.83 swipe up\n33.5 tap 240 400\n"
      "35 click PageAchievement.ButtonGoHomeClick\n36 click PageMainGame.ButtonShopClick\n"
      "37 click PageShopItems.ButtonUpgradesClick\n38 click ButtonUpgrade2\n";
  const Json report = Launch(script, 40);
  ASSERT_EQ(report.Get("page")->AsString(), "containShopItem");
  const Json* upgrades = report.Get("upgrades");
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(upgrades->Get("coinMagnet")->AsNumber(), 1);
  for (const char* other : {"jetpack", "superSneakers", "multiplier", "hoverbike", "hoverboard"})
    EXPECT_EQ(upgrades->Get(other)->AsNumber(), 0) << other;
  const double coins = report.Get("totalCoin")->AsNumber();
  const double earned = report.Get("pickups")->Get("coin")->AsNumber();
  EXPECT_GT(earned, 0) << "a run was played";
  EXPECT_EQ(coins, 5000 + earned - 500);

  const Json next = Launch("", 1);
  EXPECT_EQ(next.Get("upgrades")->Get("coinMagnet")->AsNumber(), 1);
  EXPECT_EQ(next.Get("totalCoin")->AsNumber(), coins);
}

}  // namespace
}  // namespace zk::test

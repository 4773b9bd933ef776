// The real binary: from the main menu to the character page, a character and a
// board bought with coins and chosen, home again; the report and the next
// launch's store both have the new selection.

#include <gtest/gtest.h>

#include <string>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class HeroPageRun : public GameLaunchTest {
 protected:
  HeroPageRun() : GameLaunchTest("zorvik-heropage-", "--seed 1 ") {}
};

TEST_F(HeroPageRun, BuysAndChoosesACharacterAndABoardThatTheNextLaunchKeeps) {
  Launch("", 1);
  // Exactly the prices of character 002 (10000) and board 002 (5000).
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "15000", true); });
  const Json bought = Launch(
      "6 click ButtonHero\n"
      "7 click ItemHero002\n"
      "7.5 click ButtonCoinHero\n"
      "8 click ButtonTabSkis\n"
      "9 click ItemSkis002\n"
      "9.5 click ButtonCoinSkis\n"
      "10 click PageConstructHero.ButtonGoHomeClick\n",
      11);
  EXPECT_EQ(bought.Get("selectedCharacter")->AsString(), "002");
  EXPECT_EQ(bought.Get("selectedHoverboard")->AsString(), "002");
  EXPECT_EQ(bought.Get("totalCoin")->AsNumber(), 0);
  EXPECT_EQ(bought.Get("page")->AsString(), "containMainGame");

  const Json next = Launch("", 2);
  EXPECT_EQ(next.Get("selectedCharacter")->AsString(), "002");
  EXPECT_EQ(next.Get("selectedHoverboard")->AsString(), "002");
  EXPECT_EQ(next.Get("totalCoin")->AsNumber(), 0);
}

TEST_F(HeroPageRun, TooFewCoinsLeaveTheSelectionAndTheWallet) {
  Launch("", 1);
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "9999", true); });
  const Json refused = Launch(
      "6 click ButtonHero\n"
      "7 click ItemHero002\n"
      "7.5 click ButtonCoinHero\n",
      9);
  EXPECT_EQ(refused.Get("selectedCharacter")->AsString(), "001");
  EXPECT_EQ(refused.Get("totalCoin")->AsNumber(), 9999);
  EXPECT_EQ(refused.Get("page")->AsString(), "containHeroConstruct");
}

}  // namespace
}  // namespace zk::test

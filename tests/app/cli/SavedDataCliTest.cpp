// Two launches of the real binary over one data directory.

#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class SavedDataCli : public GameLaunchTest {
 protected:
  SavedDataCli() : GameLaunchTest("zorvik-saved-", "") {}
};

TEST_F(SavedDataCli, ProgressOfOneLaunchIsThereInTheNext) {
  Json first = Launch("", 4);
  // The launch counts itself, so a data directory with nothing saved already reports 1.
  EXPECT_EQ(first.Get("totalUseGame")->AsNumber(), 1);
  EXPECT_EQ(first.Get("totalSkis")->AsNumber(), 5);
  EditStore([] {
    SaveLoadData::SaveData("SaveCoin", "1234", true);
    SaveLoadData::SaveData("SaveScore", "4321", true);
  });
  Json second = Launch("", 4);
  // The stored 1 plus this launch makes 2, which shows that the count is read back before it is
  // raised.
  EXPECT_EQ(second.Get("totalUseGame")->AsNumber(), 2);
  EXPECT_EQ(second.Get("totalCoin")->AsNumber(), 1234);
  EXPECT_EQ(second.Get("totalScore")->AsNumber(), 4321);
}

TEST_F(SavedDataCli, TamperedValueFallsBackToItsDefaultAndTheGamePlays) {
  Launch("", 4);
  EditStore([] {
    // This key is written the regular way, so the 7 read back below shows that one bad value costs
    // only itself and not the rest of the store.
    SaveLoadData::SaveData("SaveKey", "7", true);
    PlayerPrefs::SetString("SaveCoin", "999999");  // edited by hand: the scrambled copy no longer agrees
  });
  // The tap at 4.5 s leaves 2.5 s for the run to start before the report is taken.
  Json report = Launch("4.5 tap 240 300\n", 7);
  EXPECT_EQ(report.Get("totalCoin")->AsNumber(), 0);
  EXPECT_EQ(report.Get("totalKey")->AsNumber(), 7);
  EXPECT_EQ(LastState(report), "play");
}

}  // namespace
}  // namespace zk::test

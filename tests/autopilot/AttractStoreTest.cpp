// The store of an attract run: it reads the player's progress and throws its own
// writes away.

#include <gtest/gtest.h>

#include "autopilot/AttractStore.h"
#include "platform/PlayerPrefs.h"

namespace zk {
namespace {

TEST(AttractStoreTest, WritesDuringTheRunAreDroppedAtItsEnd) {
  PlayerPrefs::SetInt("SaveCoin", 5);
  PlayerPrefs::SetString("SaveBodyHero", "001");
  AttractStore store;
  store.Begin();
  // The player's progress shows through.
  EXPECT_EQ(PlayerPrefs::GetInt("SaveCoin"), 5);
  EXPECT_EQ(PlayerPrefs::GetString("SaveBodyHero"), "001");
  PlayerPrefs::SetInt("SaveCoin", 99);
  PlayerPrefs::SetString("SaveIndexRunTerrain", "7");
  PlayerPrefs::DeleteKey("SaveBodyHero");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("SaveCoin"), 99);
  EXPECT_FALSE(PlayerPrefs::HasKey("SaveBodyHero"));
  EXPECT_TRUE(PlayerPrefs::HasKey("SaveIndexRunTerrain"));
  store.End();
  EXPECT_EQ(PlayerPrefs::GetInt("SaveCoin"), 5);
  EXPECT_EQ(PlayerPrefs::GetString("SaveBodyHero"), "001");
  EXPECT_FALSE(PlayerPrefs::HasKey("SaveIndexRunTerrain"));
}

TEST(AttractStoreTest, ClearingDuringTheRunHidesAndKeepsEverything) {
  PlayerPrefs::SetInt("SaveKey", 3);
  {
    AttractStore store;
    store.Begin();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveKey"));
    EXPECT_TRUE(PlayerPrefs::Backend().Empty());
    PlayerPrefs::SetInt("SaveKey", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveKey"), 1);
    // A store left in attract mode is ended when it goes.
  }
  EXPECT_EQ(PlayerPrefs::GetInt("SaveKey"), 3);
}

// An integer is not a string, through the layer as in any store.
TEST(AttractStoreTest, KeepsTheKindOfEachValue) {
  PlayerPrefs::SetInt("A", 1);
  AttractStore store;
  store.Begin();
  PlayerPrefs::SetString("B", "x");
  EXPECT_EQ(PlayerPrefs::GetString("A", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("B", -1), -1);
  store.End();
}

}  // namespace
}  // namespace zk

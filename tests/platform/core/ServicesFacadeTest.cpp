/*
 * Checks three platform services through their public calls: calendar arithmetic on DateTime, the
 * key/value preferences and the table of layer names. The preferences are reached through static
 * calls, so that test installs an in-memory backend before it touches a key.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Layers.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

TEST(DateTime, EpochRoundTripAndCalendarRollover) {
  // A field out of range carries into its neighbour: month 13 of 2026 becomes January 2027, and
  // day 0 of March 2026 becomes 28 February. Valid dates, a leap day and a time before 1970 among
  // them, must come back unchanged.
  struct Case {
    DateTime in;
    DateTime out;
  } cases[] = {
      {{2026, 12, 31, 23, 59, 59}, {2026, 12, 31, 23, 59, 59}},
      {{2024, 2, 29, 12, 0, 0}, {2024, 2, 29, 12, 0, 0}},
      {{2026, 13, 1, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}},
      {{2026, 3, 0, 0, 0, 0}, {2026, 2, 28, 0, 0, 0}},
      {{1969, 12, 31, 23, 0, 0}, {1969, 12, 31, 23, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.in.Normalized(), c.out) << c.in.ToString();
  DateTime t{2026, 12, 31, 23, 59, 30};
  // 30 + 45 = 75 seconds, so 15 remain and the carried minute ripples through hour, day and month
  // into the year.
  EXPECT_EQ(t.AddSeconds(45), (DateTime{2027, 1, 1, 0, 0, 15}));
  EXPECT_EQ((DateTime{2026, 1, 2, 0, 0, 0}).ToEpochSeconds() - (DateTime{2026, 1, 1, 0, 0, 0}).ToEpochSeconds(),
            86400);
}

TEST(PlayerPrefs, MemoryBackendKeepsStringsAndIntegersApart) {
  PlayerPrefs::SetBackend(MakeMemoryPreferences());
  PlayerPrefs::SetString("name", "Play7");
  PlayerPrefs::SetInt("count", 3);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Play7");
  EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);  // a string is not an integer
  EXPECT_EQ(PlayerPrefs::GetString("count", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("count"));
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST(LayerMask, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  int hero = LayerMask::NameToLayer("KVL-Hero");
  int terrain = LayerMask::NameToLayer("KVL-Terrain");
  // A failed lookup gives -1, so the test ends here before a bad index is used with a mask.
  ASSERT_GT(hero, 0);
  ASSERT_GT(terrain, 0);
  EXPECT_NE(hero, terrain);
  EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
  uint32_t mask = LayerMask::GetMask({"KVL-Terrain", "KVL-Barrier", "nope"});
  EXPECT_TRUE(LayerMask::Contains(mask, terrain));
  EXPECT_FALSE(LayerMask::Contains(mask, hero));
  EXPECT_EQ(LayerMask::LayerToName(hero), "KVL-Hero");
  EXPECT_EQ(LayerMask::NameToLayer("KVL-Night") >= 0, true);
}

}  // namespace
}  // namespace zk::test

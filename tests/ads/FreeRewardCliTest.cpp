#include <gtest/gtest.h>

#include <string>

#include "support/GameLaunch.h"

namespace zk::test {
namespace {

// The real binary, headless: the free-key dialog opened from the menu after its
// cooldown, and its video watched to the end or closed early.
class FreeRewardCli : public GameLaunchTest {
 protected:
  FreeRewardCli() : GameLaunchTest("zorvik-free-reward", "--seed 3 ") {}
  static int Count(const Json& report, const char* field) {
    const Json* v = report.Get(field);
    return v ? static_cast<int>(v->AsNumber()) : -1;
  }
};

struct ClaimCase {
  const char* name;
  const char* script;
  int keys;
  int skis;
};

class FreeRewardClaim : public FreeRewardCli, public testing::WithParamInterface<ClaimCase> {};

TEST_P(FreeRewardClaim, TheReportAndTheNextLaunchShowWhatTheVideoPaid) {
  const ClaimCase& c = GetParam();
  const Json report = Launch(c.script, 26);
  EXPECT_EQ(Count(report, "totalKey"), c.keys);
  EXPECT_EQ(Count(report, "totalSkis"), c.skis);
  const Json next = Launch("", 1);
  EXPECT_EQ(Count(next, "totalKey"), c.keys);
  EXPECT_EQ(Count(next, "totalSkis"), c.skis);
}

// The cooldown (15 s) runs from the first start; the video takes 5 s of game time.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FreeRewardClaim,
    testing::Values(
        ClaimCase{"KeyWatched", "16 click ButtonKeyMenu\n17 click CooldownKey.ButtonViewAdsClick\n", 1, 5},
        ClaimCase{"KeyClosedEarly",
                  "16 click ButtonKeyMenu\n17 click CooldownKey.ButtonViewAdsClick\n"
                  "19 click ButtonCloseVideo\n",
                  0, 5},
        ClaimCase{"KeyAskedTooSoon", "5 click ButtonKeyMenu\n6 click CooldownKey.ButtonViewAdsClick\n", 0, 5},
        ClaimCase{"KeyClaimedTwice",
                  "16 click ButtonKeyMenu\n17 click CooldownKey.ButtonViewAdsClick\n"
                  "23 click CooldownKey.ButtonViewAdsClick\n",
                  1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeRewardCli, AWatchedHoverboardVideoPaysOneOrTwoBoards) {
  const Json report = Launch("16 click ButtonSkisMenu\n17 click CooldownSkis.ButtonViewAdsClick\n", 24);
  const int skis = Count(report, "totalSkis");
  EXPECT_TRUE(skis == 6 || skis == 7) << skis;
  EXPECT_EQ(Count(report, "totalKey"), 0);
}

}  // namespace
}  // namespace zk::test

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

// The cooldown counts on the device's clock while the game is closed: later
// launches at given dates find the claim's wait still running, then over.
TEST_F(FreeRewardCli, TheWaitAfterAClaimRunsOnAcrossLaunchesByTheDevicesDate) {
  const char* claim = "7 click ButtonKeyMenu\n8 click CooldownKey.ButtonViewAdsClick\n";
  ASSERT_EQ(
      Count(Launch("16 click ButtonKeyMenu\n17 click CooldownKey.ButtonViewAdsClick\n", 24), "totalKey"), 1);
  // The claim was at 12:00:17; at 12:00:28, eleven seconds later, the wait is not over.
  EXPECT_EQ(Count(Launch(claim, 15, "--date 2026-06-01T12:00:20 "), "totalKey"), 1);
  // A day later it is.
  EXPECT_EQ(Count(Launch(claim, 15, "--date 2026-06-02T12:00:00 "), "totalKey"), 2);
}

TEST_F(FreeRewardCli, ADateThatIsNoRealMomentIsRefused) {
  for (const char* date :
       {"2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-06-01 12:00:00", "2026-06-01T24:00:00",
        "1969-12-31T23:59:59", "2026-6-1T12:00:00", "'2026-06-01T12:00:00;rm'", "''"}) {
    const LaunchResult r = RunZorvik(std::string("--headless --seconds 0 --date ") + date);
    EXPECT_EQ(r.exitCode, 2) << date << "\n" << r.out;
    EXPECT_NE(r.out.find("--date needs a date and time"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace zk::test

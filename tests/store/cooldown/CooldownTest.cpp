/*
 * Checks the wait between free rewards, measured from a saved start time to the device clock, and
 * what a watched video pays out. Two times are in play: Later moves the fake device clock without
 * running a frame, while Run steps the engine without moving that clock. An open dialog therefore
 * shows a new time only after both, Later first. The reward tests at the end call
 * Modules::RewardKeysSkis directly, on a bare engine without the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/HouseAdsLayer.h"
#include "core/CurrentText.h"
#include "dialogs/MenuFixture.h"
#include "i18n/AllLanguages.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/ui/Image.h"
#include "store/CooldownReward.h"

namespace zk::test {
namespace {

// The booted game at its menu with the fake device clock, which only moves when a test moves it.
class FreeReward : public AtMenu {
 protected:
  // The base boots the game first, since the device and the page are read from it. A failed
  // assertion here keeps the test body from running with null pointers.
  void SetUp() override {
    AtMenu::SetUp();
    device = dynamic_cast<FakeDevice*>(&Device::Backend());
    ASSERT_NE(device, nullptr);
    keys = page->getKeysBox->GetComponent<CooldownKey>();
    skis = page->getSkisBox->GetComponent<CooldownSkis>();
    ASSERT_TRUE(keys && skis);
  }
  // Negative seconds set the clock back.
  void Later(long long seconds) { device->now = device->now.AddSeconds(seconds); }
  void OpenKeys() {
    Click("PageMainGame.ButtonKeyMenuClick");
    Run(0.4f);
  }
  static float Fill(const CooldownReward& c) { return c.runProgress->FillAmount(); }
  std::string Status(const CooldownReward& c) const { return TextOf(c.textStatus); }
  /// Claims through the video; the video is then watched for seconds (closed before its end when < 5).
  void Claim(float watchSeconds) {
    Click("CooldownKey.ButtonViewAdsClick");
    Run(watchSeconds);
    // The close button is clicked only while the video is still up, so a video that has already
    // gone by itself needs no click.
    if (HouseAdsLayer::Current().VideoShown()) Click(HouseAdsLayer::kCloseVideo);
  }

  FakeDevice* device = nullptr;
  // Both pointers belong to the page of the current boot; after Relaunch they must be fetched
  // again before use.
  CooldownKey* keys = nullptr;
  CooldownSkis* skis = nullptr;
};

// fill is elapsed / 15, held at 1: 6 s gives 0.4. ready turns true at exactly 15 s.
struct BarCase {
  long long elapsed;
  float fill;
  bool ready;
};

class FreeRewardBar : public FreeReward, public testing::WithParamInterface<BarCase> {};

TEST_P(FreeRewardBar, TheBarFillsOverTheCooldownSinceTheSavedStart) {
  Later(GetParam().elapsed);
  OpenKeys();
  EXPECT_NEAR(Fill(*keys), GetParam().fill, 1e-4);
  EXPECT_EQ(keys->allowClick, GetParam().ready);
  EXPECT_EQ(Status(*keys), Tr(GetParam().ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
}

// 14 and 15 stand on either side of the end of the wait, and 3600 shows that the bar does not pass
// 1.
INSTANTIATE_TEST_SUITE_P(Seconds, FreeRewardBar,
                         testing::Values(BarCase{0, 0, false}, BarCase{6, 0.4f, false},
                                         BarCase{14, 14.f / 15, false}, BarCase{15, 1, true},
                                         BarCase{3600, 1, true}));

TEST_F(FreeReward, TheBarMovesOnceASecondWhileTheDialogIsOpen) {
  Later(9);
  OpenKeys();
  EXPECT_NEAR(Fill(*keys), 0.6f, 1e-4);
  Later(3);
  // Just over a second of frames lets the dialog refresh once. The clock stands at 12 s, so the
  // bar reads 12 / 15 = 0.8.
  Run(1.05f);
  EXPECT_NEAR(Fill(*keys), 0.8f, 1e-4);
  Later(3);
  Run(1.05f);
  EXPECT_TRUE(keys->allowClick);
  EXPECT_EQ(Status(*keys), Tr(AllLanguages::menuClickView));
}

TEST_F(FreeReward, AKeyIsClaimedOncePerCooldownAndAnEarlyCloseStillUsesTheWait) {
  Later(15);
  OpenKeys();
  // The clock stands still during the claim, so the saved start must equal this time exactly.
  const DateTime claimedAt = device->now;
  Claim(6);
  EXPECT_EQ(Modules::totalKey, 1);
  EXPECT_EQ(Modules::itemBonusViewAds, "Key");
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), claimedAt);
  EXPECT_FALSE(keys->allowClick);
  EXPECT_EQ(Fill(*keys), 0);

  // Too soon: the click only sounds, and no video is asked for.
  const int videos = AdsPackage::Recorded().rewardedVideos;
  // Sounds from earlier clicks are stopped, so a playing click must come from the next one.
  SilencePool();
  // One second short of the 15 counted from the claim; the later step of 1 s completes them.
  Later(14);
  Run(1.05f);
  Click("CooldownKey.ButtonViewAdsClick");
  EXPECT_TRUE(ClickIsPlaying());
  EXPECT_EQ(AdsPackage::Recorded().rewardedVideos, videos);
  EXPECT_EQ(Modules::totalKey, 1);

  // The next cooldown: a video closed after 2 s pays nothing, but the wait starts again.
  Later(1);
  Run(1.05f);
  ASSERT_TRUE(keys->allowClick);
  const DateTime secondClaim = device->now;
  Claim(2);
  EXPECT_EQ(Modules::totalKey, 1);
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), secondClaim);
  Run(1.05f);
  EXPECT_FALSE(keys->allowClick);
  EXPECT_EQ(Status(*keys), Tr(AllLanguages::menuPleaseWait));
}

// The claim is made at 20 s and the clock then moves 3 s, so the bar reads 3 / 15 = 0.2. Had the
// claim's start been lost, 23 s would have passed and the bar would be full.
TEST_F(FreeReward, AfterAClaimAndARestartTheBarStartsEmpty) {
  Later(20);
  OpenKeys();
  Claim(6);
  ASSERT_EQ(Modules::totalKey, 1);
  Relaunch();
  EXPECT_EQ(Modules::totalKey, 1);
  Later(3);
  OpenKeys();
  keys = page->getKeysBox->GetComponent<CooldownKey>();
  EXPECT_NEAR(Fill(*keys), 0.2f, 1e-4);
  EXPECT_FALSE(keys->allowClick);
}

TEST_F(FreeReward, AClockSetBackRestartsTheWaitFromNowAndClosesTheDialog) {
  Later(10);
  OpenKeys();
  ASSERT_TRUE(SceneOps::IsShown(page->getKeysBox));
  // The saved start now lies 3590 s ahead. If it were kept, the player would wait that long plus
  // the 15 s.
  Later(-3600);
  Run(1.05f);
  Run(0.5f);  // the closing animation
  EXPECT_FALSE(SceneOps::IsShown(page->getKeysBox));
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), device->now);
}

TEST_F(FreeReward, TheTwoDialogsKeepTheirOwnCooldowns) {
  Later(15);
  OpenKeys();
  Claim(6);
  Click("CooldownKey.ButtonCloseClick");
  Run(0.4f);
  Click("PageMainGame.ButtonSkisMenuClick");
  Run(0.4f);
  // The key's wait has only just begun, but the hoverboard's 15 s have run out and must be
  // unaffected by the claim.
  EXPECT_TRUE(skis->allowClick);
  EXPECT_EQ(TextOf(skis->textTitle), Tr(AllLanguages::menuGetHoverboard));
}

struct RewardCase {
  const char* kind;
  int skisBefore;
  int keysAfter;
  int skisLow, skisHigh;  // the hoverboards after, within [low, high]
};

class RewardKeysSkis : public testing::Test, public testing::WithParamInterface<RewardCase> {
 protected:
  Engine engine;
};

TEST_P(RewardKeysSkis, GrantsWhatTheVideoWasFor) {
  const RewardCase& c = GetParam();
  // The hoverboard grant is random, so the bounds are tried over 20 seeds, each from restored
  // start values.
  for (int seed = 1; seed <= 20; ++seed) {
    Modules::RestoreStartValues();
    Random::InitState(static_cast<uint64_t>(seed));
    Modules::totalSkis = c.skisBefore;
    Modules::totalKey = 0;
    Modules::itemBonusViewAds = c.kind;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, c.keysAfter) << "seed " << seed;
    EXPECT_GE(Modules::totalSkis, c.skisLow) << "seed " << seed;
    EXPECT_LE(Modules::totalSkis, c.skisHigh) << "seed " << seed;
  }
}

// From 9998 a grant of one or two both end at the cap of 9999. A video for double coins grants
// neither keys nor hoverboards here.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardKeysSkis,
                         testing::Values(RewardCase{"Key", 5, 1, 5, 5}, RewardCase{"Skis", 5, 0, 6, 7},
                                         RewardCase{"Skis", 9998, 0, 9999, 9999},
                                         RewardCase{"Skis", 9999, 0, 9999, 9999},
                                         RewardCase{"DoubleCoins", 5, 0, 5, 5}));

// The bounds above would also pass if the grant were always one; this test needs both amounts to
// turn up. The stock is zeroed before each draw, so the total is the grant itself.
TEST(RewardKeysSkisDraws, AHoverboardVideoGivesOneOrTwoAndBothHappen) {
  Engine engine;
  bool one = false, two = false;
  for (int i = 0; i < 40; ++i) {
    Modules::totalSkis = 0;
    Modules::itemBonusViewAds = "Skis";
    Modules::RewardKeysSkis();
    one |= Modules::totalSkis == 1;
    two |= Modules::totalSkis == 2;
  }
  EXPECT_TRUE(one && two);
}

}  // namespace
}  // namespace zk::test

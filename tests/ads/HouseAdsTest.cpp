/*
 * Checks the house ads through the AdsPackage calls the game makes, with only an engine, an event
 * system and the ad layer running. A test asks for an ad, advances the engine by a number of
 * seconds, then presses buttons by name and looks at the layer or at what the callback reported.
 * Video results arrive in an Outcome that the callback fills, so a test can tell no answer, one
 * answer and a repeated answer apart. Parameterised cases vary the moment of closing; several of
 * them also set the global time scale to zero and put it back to one afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/HouseAds.h"
#include "ads/HouseAdsLayer.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk {
namespace {

// The house layer alone in an engine, its buttons pressed by name as an input script does.
class HouseAdsTest : public testing::Test {
 protected:
  // The event system goes in first, and the layer pointer is taken last, once the ads are
  // installed and initialised. Tests then read the layer's state directly through that pointer.
  void SetUp() override {
    EventSystem::Install(engine_);
    HouseAds::Install();
    AdsPackage::Initialize();
    layer_ = &HouseAdsLayer::Current();
  }
  void Run(float seconds) { test::RunFrames(engine_, seconds); }
  void Click(const std::string& name) { test::ClickAndStep(engine_, name); }

  // The count starts at zero and goes up on each callback, so a test can require exactly one
  // answer where a plain flag would hide a second one.
  struct Outcome {
    int calls = 0;
    bool completed = false;
    std::string advertiser;
  };
  // The callback keeps a reference to out, so the Outcome must outlive every frame in which the
  // video can still end. The tests declare it as a local before they run any frames.
  void AskForVideo(Outcome& out) {
    AdsPackage::ShowRewardedVideo([&out](bool completed, const std::string& advertiser) {
      ++out.calls;
      out.completed = completed;
      out.advertiser = advertiser;
    });
  }

  Engine engine_;
  HouseAdsLayer* layer_ = nullptr;
};

// The name becomes the suffix of the generated test name, so it has to be unique and made of
// letters, digits or underscores.
struct VideoCase {
  const char* name;
  float closeAt;  // < 0: never closed
  bool paused;
  bool completed;
};

class RewardedVideo : public HouseAdsTest, public testing::WithParamInterface<VideoCase> {};

// With closeAt 4.9, the video runs 4.9 s without a callback, the click ends it with completed
// false, and the 12 s that follow must leave the count at 1. With closeAt -1 the click is skipped,
// and the same 12 s carry the video past its end with completed true.
TEST_P(RewardedVideo, PaysOnceOnlyWhenItRunsItsFiveSeconds) {
  const VideoCase& c = GetParam();
  if (c.paused) Time::SetTimeScale(0);
  Outcome out;
  AskForVideo(out);
  ASSERT_TRUE(layer_->VideoShown());
  if (c.closeAt >= 0) {
    Run(c.closeAt);
    EXPECT_EQ(out.calls, 0) << "the video ended before its close";
    Click(HouseAdsLayer::kCloseVideo);
  }
  Run(12);  // long past the end: a finished video never calls back again
  Time::SetTimeScale(1);
  EXPECT_FALSE(layer_->VideoShown());
  EXPECT_EQ(out.calls, 1);
  EXPECT_EQ(out.completed, c.completed);
  EXPECT_EQ(out.advertiser, HouseAdsLayer::kAdvertiser);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo,
                         testing::Values(VideoCase{"Watched", -1, false, true},
                                         VideoCase{"WatchedWhilePaused", -1, true, true},
                                         VideoCase{"ClosedAtOnce", 0, false, false},
                                         VideoCase{"ClosedAfterTwoSeconds", 2, false, false},
                                         VideoCase{"ClosedJustBeforeTheEnd", 4.9f, false, false},
                                         VideoCase{"ClosedWhilePaused", 3, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdsTest, TheVideoCountsDownItsSecondsLeft) {
  Outcome out;
  AskForVideo(out);
  // The label is read before each one-second run, so the readings fall at 0, 1, 2, 3 and 4 s and
  // give 5 down to 1. The fifth run then reaches 5 s, which is why the callback has already come
  // once by the end.
  const GameObject* digits = layer_->videoDigits;
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    shown.push_back(digits->GetComponent<Text>()->GetText());
    Run(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(out.calls, 1);
}

TEST_F(HouseAdsTest, ASecondVideoWhileOneIsUpIsRefusedAndTheFirstStillPaysOnce) {
  Outcome first, second;
  AskForVideo(first);
  Run(1);
  AskForVideo(second);
  // The first video is now 7 s old, past its end. A second one accepted at 1 s would have finished
  // at 6 s, so zero calls shows that it was dropped and not merely late.
  Run(6);
  EXPECT_EQ(first.calls, 1);
  EXPECT_TRUE(first.completed);
  EXPECT_EQ(second.calls, 0);
}

struct CloseCase {
  float after;
  bool closable;
};

class InterstitialClose : public HouseAdsTest, public testing::WithParamInterface<CloseCase> {};

// The cases at 1.95 s and 2.05 s bracket the two-second wait closely. When the button is there,
// the click closes the ad and the direct call then meets an ad already closed, which must stay
// closed.
TEST_P(InterstitialClose, TheCloseButtonAppearsOnlyAfterTwoSeconds) {
  AdsPackage::ShowInterstitial();
  ASSERT_TRUE(layer_->InterstitialShown());
  Run(GetParam().after);
  EXPECT_EQ(layer_->interstitialClose->ActiveInHierarchy(), GetParam().closable);
  // A click by name finds no button during the wait, and a call through the binding does nothing.
  Click(HouseAdsLayer::kCloseInterstitial);
  layer_->ButtonCloseInterstitial();
  EXPECT_EQ(layer_->InterstitialShown(), !GetParam().closable);
}

INSTANTIATE_TEST_SUITE_P(Times, InterstitialClose,
                         testing::Values(CloseCase{0, false}, CloseCase{1, false}, CloseCase{1.95f, false},
                                         CloseCase{2.05f, true}, CloseCase{30, true}));

TEST_F(HouseAdsTest, TheInterstitialWaitsWhileTheGameIsPausedAndStaysUntilClosed) {
  Time::SetTimeScale(0);
  AdsPackage::ShowInterstitial();
  Run(2.1f);
  EXPECT_TRUE(layer_->interstitialClose->ActiveInHierarchy());
  // Twenty more seconds show that the ad has no end of its own; only the click takes it down.
  Run(20);
  EXPECT_TRUE(layer_->InterstitialShown());
  Click(HouseAdsLayer::kCloseInterstitial);
  EXPECT_FALSE(layer_->InterstitialShown());
  Time::SetTimeScale(1);
}

TEST_F(HouseAdsTest, TheBannerFollowsShowAndHideAndSurvivesASceneChange) {
  engine_.RegisterScene("Other", [] {});
  AdsPackage::ShowBanner(BannerType::SmartAdaptive);
  EXPECT_TRUE(layer_->BannerShown());
  engine_.LoadScene("Other");
  Run(0.1f);
  // Comparing addresses shows that the layer is the same object after the scene change, so layer_
  // may still be used below. The assertion stops the test before a stale pointer could be read.
  ASSERT_EQ(&HouseAdsLayer::Current(), layer_);
  EXPECT_TRUE(layer_->BannerShown());
  AdsPackage::HideBanner();
  EXPECT_FALSE(layer_->BannerShown());
}

}  // namespace
}  // namespace zk

#pragma once
// The advertising package as the game sees it. There is no ad network on the
// desktop: the built-in package records what was asked for, shows nothing, and
// closes rewarded videos at once with a configurable outcome.

#include <functional>
#include <string>

namespace zk {

enum class BannerType { Standard, SmartAdaptive };

struct AdsPackage {
  using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;

  static void Initialize();
  static void ShowBanner(BannerType type);
  static void HideBanner();
  /// Shows an interstitial when one is available.
  static void ShowInterstitial();
  /// Calls back once when the video closes; completed only when the reward is earned.
  static void ShowRewardedVideo(RewardCallback callback);

  // What the built-in package records, and how its videos end.
  struct Record {
    bool initialized = false;
    bool bannerShown = false;
    int interstitials = 0;
    int rewardedVideos = 0;
  };
  static Record& Recorded();
  /// Outcome given to rewarded-video callbacks (default: completed by "Desktop").
  inline static bool rewardCompletes = true;
  inline static std::string advertiser = "Desktop";
};

}  // namespace zk

#pragma once
// The advertising package as the game sees it. A backend (the game's own house
// advertisements, or an ad network on a phone) shows what is asked for; the
// package records every request. With no backend installed nothing is shown and
// a rewarded video closes at once with a configurable outcome, so parts of the
// game can be tested without any advertising layer.

#include <functional>
#include <memory>
#include <string>

namespace zk {

enum class BannerType { Standard, SmartAdaptive };

/// What shows advertisements. Every call comes on the game's thread, and so must
/// every completion callback.
class AdsBackend {
 public:
  using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;
  virtual ~AdsBackend() = default;
  virtual void Initialize() = 0;
  virtual void ShowBanner(BannerType type) = 0;
  virtual void HideBanner() = 0;
  /// Shows an interstitial when one is available; nothing otherwise.
  virtual void ShowInterstitial() = 0;
  /// False when no video can be shown (the callback is then never called); otherwise
  /// the callback runs exactly once, when the video closes.
  virtual bool ShowRewardedVideo(RewardCallback callback) = 0;
};

struct AdsPackage {
  using RewardCallback = AdsBackend::RewardCallback;

  /// Installs the backend (the package owns it); null goes back to the built-in stand-in.
  static void SetBackend(std::unique_ptr<AdsBackend> backend);
  static AdsBackend* Backend();

  static void Initialize();
  static void ShowBanner(BannerType type);
  static void HideBanner();
  /// Shows an interstitial when one is available.
  static void ShowInterstitial();
  /// Calls back once when the video closes; completed only when the reward is earned.
  /// When no video can be shown, nothing further happens.
  static void ShowRewardedVideo(RewardCallback callback);

  // What was asked for, whichever backend shows it.
  struct Record {
    bool initialized = false;
    bool bannerShown = false;
    int interstitials = 0;
    int rewardedVideos = 0;
  };
  static Record& Recorded();
  /// Outcome of rewarded videos when no backend is installed (default: completed by "Desktop").
  inline static bool rewardCompletes = true;
  inline static std::string advertiser = "Desktop";
};

}  // namespace zk

#pragma once
// The advertising backend of the desktop and headless game: house advertisements
// drawn by the game itself (HouseAdsLayer) instead of an ad network.

#include "platform/Ads.h"

namespace zk {

class HouseAds : public AdsBackend {
 public:
  /// Makes the house advertisements the package's backend.
  static void Install();

  void Initialize() override;
  void ShowBanner(BannerType type) override;
  void HideBanner() override;
  void ShowInterstitial() override;
  bool ShowRewardedVideo(RewardCallback callback) override;
};

}  // namespace zk

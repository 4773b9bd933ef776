#include "platform/Ads.h"

namespace zk {

AdsPackage::Record& AdsPackage::Recorded() {
  static Record record;
  return record;
}

void AdsPackage::Initialize() { Recorded().initialized = true; }
void AdsPackage::ShowBanner(BannerType) { Recorded().bannerShown = true; }
void AdsPackage::HideBanner() { Recorded().bannerShown = false; }
void AdsPackage::ShowInterstitial() { ++Recorded().interstitials; }

void AdsPackage::ShowRewardedVideo(RewardCallback callback) {
  ++Recorded().rewardedVideos;
  if (callback) callback(rewardCompletes, advertiser);
}

}  // namespace zk

#include "ads/HouseAds.h"

#include <utility>

#include "ads/AdManger.h"
#include "ads/HouseAdsLayer.h"

namespace zk {

void HouseAds::Install() { AdsPackage::SetBackend(std::make_unique<HouseAds>()); }

void HouseAds::Initialize() {
  HouseAdsLayer::Current();
  AdManger::Instance();
}

// One look serves both banner types: the house banner fits any width.
void HouseAds::ShowBanner(BannerType) { HouseAdsLayer::Current().ShowBanner(); }
void HouseAds::HideBanner() { HouseAdsLayer::Current().HideBanner(); }
void HouseAds::ShowInterstitial() { HouseAdsLayer::Current().ShowInterstitial(); }

bool HouseAds::ShowRewardedVideo(RewardCallback callback) {
  return HouseAdsLayer::Current().ShowRewardedVideo(std::move(callback));
}

}  // namespace zk

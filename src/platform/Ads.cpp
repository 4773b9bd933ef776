/*
 * Records each request and then forwards it to the installed backend, if there is one. The backend
 * and the record are function-local statics, created on first use and shared by all callers.
 */
#include "platform/Ads.h"

#include <utility>

namespace zk {

namespace {
std::unique_ptr<AdsBackend>& Installed() {
  static std::unique_ptr<AdsBackend> backend;
  return backend;
}
}  // namespace

AdsPackage::Record& AdsPackage::Recorded() {
  static Record record;
  return record;
}

void AdsPackage::SetBackend(std::unique_ptr<AdsBackend> backend) { Installed() = std::move(backend); }
AdsBackend* AdsPackage::Backend() { return Installed().get(); }

void AdsPackage::Initialize() {
  Recorded().initialized = true;
  if (AdsBackend* b = Backend()) b->Initialize();
}

void AdsPackage::ShowBanner(BannerType type) {
  Recorded().bannerShown = true;
  if (AdsBackend* b = Backend()) b->ShowBanner(type);
}

void AdsPackage::HideBanner() {
  Recorded().bannerShown = false;
  if (AdsBackend* b = Backend()) b->HideBanner();
}

void AdsPackage::ShowInterstitial() {
  ++Recorded().interstitials;
  if (AdsBackend* b = Backend()) b->ShowInterstitial();
}

void AdsPackage::ShowRewardedVideo(RewardCallback callback) {
  ++Recorded().rewardedVideos;
  if (AdsBackend* b = Backend()) {
    // The backend's return value is not passed on: when it is false, the caller hears nothing
    // more.
    b->ShowRewardedVideo(std::move(callback));
    return;
  }
  // Without a backend the callback runs before this method returns.
  if (callback) callback(rewardCompletes, advertiser);
}

}  // namespace zk

#pragma once
// The advertising operations for scene buttons: one instance, kept across scene
// changes. No game code calls it; the game asks the package directly.

#include <string>

#include "platform/Behaviour.h"

namespace zk {

class AdManger : public Behaviour {
 public:
  ZK_BEHAVIOUR(AdManger, ZK_METHOD(AdManger, showBanner), ZK_METHOD(AdManger, hideBanner),
               ZK_METHOD(AdManger, showInterstitial), ZK_METHOD(AdManger, showRewardedVideo))

  /// The instance: found among the scene's objects on first use, else made; then kept.
  static AdManger& Instance();

  /// A smart banner at the top.
  void showBanner();
  void hideBanner();
  /// An interstitial, without a callback.
  void showInterstitial();
  /// A rewarded video whose callback is CompleteMethod.
  void showRewardedVideo();
  /// Writes the closing log line; grants nothing.
  void CompleteMethod(bool completed, const std::string& advertiser);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zk

#pragma once
// The game's own advertisements, drawn on a canvas above every page and dialog:
// a banner at the top of the main menu (a run and the pages after it keep the
// whole screen, so it waits there until the menu is back), a full-screen
// interstitial whose close button appears
// after closeDelay seconds, and a rewarded video card that counts down
// videoSeconds and pays only when it runs to the end. All timing is on unscaled
// time, so the cards run while the game is paused.

#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class Image;

class HouseAdsLayer : public Behaviour {
 public:
  ZK_BEHAVIOUR(HouseAdsLayer, ZK_METHOD(HouseAdsLayer, ButtonCloseInterstitial),
               ZK_METHOD(HouseAdsLayer, ButtonCloseVideo))

  using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;

  /// The name every rewarded-video callback receives.
  static constexpr const char* kAdvertiser = "House";
  /// Names of the root object and of the two close buttons (input scripts click these).
  static constexpr const char* kRootName = "HouseAds";
  static constexpr const char* kCloseInterstitial = "ButtonCloseInterstitial";
  static constexpr const char* kCloseVideo = "ButtonCloseVideo";

  float closeDelay = 2.0f;
  float videoSeconds = 5.0f;

  Ref<GameObject> banner, interstitial, interstitialClose, video, videoClose;
  /// The interstitial's wait ring, the video's countdown ring, digits and progress bar.
  Ref<Image> interstitialWait, videoRing, videoBar;
  Ref<GameObject> videoDigits;
  /// Labels that take the current language when a card opens.
  Ref<GameObject> bannerText, bannerNote, interstitialTitle, interstitialText, interstitialAction, videoTitle,
      videoText;

  /// The layer of the current engine, built on first use; it survives scene changes.
  static HouseAdsLayer& Current();

  /// Asks for the banner; it is on screen while the main menu is (or when there is no main screen).
  void ShowBanner();
  void HideBanner();
  /// Shows the interstitial unless a card is already up.
  void ShowInterstitial();
  /// Starts the video card; false (and the callback is dropped) when a card is already up.
  bool ShowRewardedVideo(RewardCallback callback);

  /// Closes the interstitial (its button exists only after closeDelay).
  void ButtonCloseInterstitial();
  /// Closes the video: before its end it reports not completed.
  void ButtonCloseVideo();

  /// The banner is on screen now.
  bool BannerShown() const;
  bool InterstitialShown() const;
  bool VideoShown() const;
  /// Unscaled seconds the open card has been up.
  float CardAge() const { return age_; }

 protected:
  void Update() override;

 private:
  void FinishVideo(bool completed);
  void Localize();
  void ApplyVideoTime();
  /// Whether the banner may be on screen: no run or page covers the main menu.
  bool MenuOnScreen();
  void PlaceBanner();

  RewardCallback pending_;
  Ref<GameObject> menu_;
  bool bannerWanted_ = false;
  float age_ = 0;
};

}  // namespace zk

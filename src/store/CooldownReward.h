#pragma once
// The free-reward dialogs (free key, free hoverboard): a bar that fills over
// secondsCooldown since the last claim, saved under the dialog's prefix, and a
// video button that works once the bar is full. A claim restarts the cooldown at
// the click, so a video closed early still uses up the wait; only a completed
// video grants the reward (Modules::RewardKeysSkis). CooldownKey and CooldownSkis
// differ only in their settings.

#include <string>

#include "i18n/AllLanguages.h"
#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class Image;

class CooldownReward : public Behaviour {
 public:
  int secondsCooldown = 15;
  /// Filled horizontally from 0 to 1 over the cooldown.
  Ref<Image> runProgress;
  /// The dialog; its animation has the trigger "TriClose".
  Ref<GameObject> messageBox;
  /// The cooldown has elapsed; the video button works.
  bool allowClick = false;
  Ref<GameObject> textTitle, textInfo, textStatus;
  /// The time left ("0:07"), shown while counting (may be empty).
  Ref<GameObject> textTime;
  /// The video button, dimmed while counting (may be empty).
  Ref<GameObject> buttonViewAds;

  /// Fills the texts and starts the once-a-second update, the first at once.
  void ShowMessageBox();
  /// Moves the bar and the status to the time since the saved start.
  void UpdateTime();
  void ButtonCloseClick();
  /// Restarts the cooldown and asks for a rewarded video, when the cooldown allows it.
  void ButtonViewAdsClick();
  /// The rewarded video's callback: logs, and rewards a completed video.
  void CompleteMethod(bool completed, const std::string& advertiser);
  void CallReward(bool obj);

  /// Seconds since the saved start time (negative when the clock went back).
  long long ElapsedSeconds() const;

  /// What tells the twins apart.
  struct Settings {
    const char* prefix;
    const char* reward;
    const Texts* title;
    const Texts* info;
  };
  virtual const Settings& Kind() const = 0;

 protected:
  void OnDisable() override;
};

class CooldownKey : public CooldownReward {
 public:
  ZK_BEHAVIOUR(CooldownKey, ZK_METHOD(CooldownKey, ShowMessageBox), ZK_METHOD(CooldownKey, UpdateTime),
               ZK_METHOD(CooldownKey, ButtonCloseClick), ZK_METHOD(CooldownKey, ButtonViewAdsClick))
  const Settings& Kind() const override;
};

class CooldownSkis : public CooldownReward {
 public:
  ZK_BEHAVIOUR(CooldownSkis, ZK_METHOD(CooldownSkis, ShowMessageBox), ZK_METHOD(CooldownSkis, UpdateTime),
               ZK_METHOD(CooldownSkis, ButtonCloseClick), ZK_METHOD(CooldownSkis, ButtonViewAdsClick))
  const Settings& Kind() const override;
};

}  // namespace zk

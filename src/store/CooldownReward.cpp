/*
 * Runs the free-reward dialogs from a saved start time and a once-a-second timer. ShowMessageBox
 * fills the texts and starts the timer; UpdateTime then works out the elapsed time from the device
 * clock and sets allowClick, which ButtonViewAdsClick checks before asking for a video. The
 * video's callback leads through CompleteMethod and CallReward to the reward. Kind() supplies the
 * save prefix, the reward name and the texts.
 */
#include "store/CooldownReward.h"

#include <cstdio>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace zk {

namespace {
const Color kReady = Color(0.20f, 0.78f, 0.38f, 1.0f);
const Color kWaiting = Color(0.36f, 0.40f, 0.52f, 1.0f);

// Minutes are not padded and seconds take two digits: 75 gives "1:15" and 7 gives "0:07".
std::string Clock(long long seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}
}  // namespace

const CooldownReward::Settings& CooldownKey::Kind() const {
  static const Settings settings{"GetKey", "Key", &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys};
  return settings;
}

const CooldownReward::Settings& CooldownSkis::Kind() const {
  static const Settings settings{"GetSkis", "Skis", &AllLanguages::menuGetHoverboard,
                                 &AllLanguages::menuNoteHoverboard};
  return settings;
}

long long CooldownReward::ElapsedSeconds() const {
  return Device::Now().ToEpochSeconds() - Modules::LoadOldDateTime(Kind().prefix).ToEpochSeconds();
}

void CooldownReward::ShowMessageBox() {
  SceneOps::SetFont(textTitle, false);
  SceneOps::SetText(textTitle, Tr(*Kind().title));
  SceneOps::SetFont(textInfo, true);
  SceneOps::SetText(textInfo, Tr(*Kind().info));
  SceneOps::SetFont(textStatus, false);
  const bool full = ElapsedSeconds() >= secondsCooldown;
  SceneOps::SetText(textStatus, Tr(full ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
  // Opening the dialog again must not leave two timers running.
  CancelInvoke("UpdateTime");
  UpdateTime();
  InvokeRepeating("UpdateTime", 1.0f, 1.0f);
}

void CooldownReward::UpdateTime() {
  const long long elapsed = ElapsedSeconds();
  if (elapsed < 0) {
    // The device clock went back past the last claim: the wait starts again from now.
    Modules::SaveNewDateTime(Kind().prefix);
    ButtonCloseClick();
    return;
  }
  // A cooldown of zero or less counts as full at once, which also avoids dividing by zero.
  const float ratio =
      secondsCooldown > 0 ? static_cast<float>(elapsed) / static_cast<float>(secondsCooldown) : 1.f;
  allowClick = ratio >= 1;
  SceneOps::SetText(textStatus, Tr(allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
  if (Image* bar = runProgress.Get()) bar->SetFillAmount(allowClick ? 1.f : ratio);
  // With a cooldown of 15 and 8 seconds elapsed the bar stands at about 0.53 and the text reads
  // "0:07". The subtraction is used only while time is left, so Clock gets no negative value here.
  SceneOps::SetText(textTime, allowClick ? "" : Clock(secondsCooldown - elapsed));
  if (buttonViewAds)
    if (auto* g = buttonViewAds->GetComponent<Graphic>()) g->SetColor(allowClick ? kReady : kWaiting);
}

void CooldownReward::ButtonCloseClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  CancelInvoke("UpdateTime");
  SceneOps::SetTrigger(messageBox, "TriClose");
}

void CooldownReward::ButtonViewAdsClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!allowClick) return;
  // The wait restarts at the click, whether or not the video is then watched to the end.
  Modules::SaveNewDateTime(Kind().prefix);
  // Set before the video is requested, because RewardKeysSkis is called without an argument naming
  // the reward.
  Modules::itemBonusViewAds = Kind().reward;
  // Refreshes allowClick from the new start time, so with a positive cooldown a second click is
  // turned away at once.
  UpdateTime();
  // The video may end after the dialog is gone; the reference lets the callback check that before
  // it touches this object.
  Ref<GameObject> self = &gameObject();
  AdsPackage::ShowRewardedVideo([this, self](bool completed, const std::string& advertiser) {
    if (self) CompleteMethod(completed, advertiser);
  });
}

void CooldownReward::CompleteMethod(bool completed, const std::string& advertiser) {
  Log::Info("Closed rewarded from: ", advertiser, " -> Completed ", completed ? "True" : "False");
  if (completed) CallReward(true);
}

void CooldownReward::CallReward(bool obj) {
  if (obj) Modules::RewardKeysSkis();
}

void CooldownReward::OnDisable() { CancelInvoke("UpdateTime"); }

}  // namespace zk

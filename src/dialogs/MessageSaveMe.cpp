/*
 * Runs a timed offer on one flag and two step counters. StartShowMessage arms it, FixedUpdate
 * counts it down, and the first of payment, outside tap or timeout clears mesShow, so that the
 * other two then do nothing.
 */
#include "dialogs/MessageSaveMe.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace zk {

std::string MessageSaveMe::PriceText(int timeSaveMe) {
  // Seven significant digits in general form: "1", "2", ... "8388608", then "1.677722E+07".
  const float price = std::pow(2.0f, static_cast<float>(timeSaveMe));
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(price));
  return text;
}

void MessageSaveMe::StartShowMessage() {
  SceneOps::SetFont(textSaveMe, false);
  SceneOps::SetText(textSaveMe, Tr(AllLanguages::playSaveMe));
  SceneOps::SetFont(textButUpVideo, false);
  SceneOps::SetText(textButUpVideo, Tr(AllLanguages::menuUpVideo));
  SceneOps::SetFont(totalTextKey, false);
  SceneOps::SetText(totalTextKey, std::to_string(Modules::totalKey));
  SceneOps::SetText(textKey, PriceText(Modules::timeSaveMe));
  if (Image* fill = iconCooldown.Get()) fill->SetFillAmount(1.0f);
  totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
  tunTime = 0;
  mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
  if (!mesShow) return;
  // Tested before counting, so a totalTime of 0 declines here and never reaches the division
  // below.
  if (tunTime >= totalTime) {
    mesShow = false;
    Decline();
    return;
  }
  // With totalTime 150, step 75 leaves the fill at 0.5 and step 150 at 0; the decline follows on
  // step 151. In between, ButtonSaveMeClick already ignores presses.
  tunTime += 1;
  if (Image* fill = iconCooldown.Get())
    fill->SetFillAmount(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime));
}

void MessageSaveMe::ButtonSaveMeClick() {
  // A second press while the box closes must not pay twice.
  if (!mesShow || tunTime >= totalTime) return;
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!Modules::HandleReborn()) {
    if (GameObject* buy = Modules::mesNotEnoughKey.Get()) {
      buy->SetActive(true);
      SceneOps::SetTrigger(buy, "TriOpen");
      SceneOps::CallOn(buy, "StartShowMessage");
    }
  }
  // Both outcomes close this box, because the not-enough-keys dialog takes over the decision to
  // decline.
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  mesShow = false;
  tunTime = 0;
}

void MessageSaveMe::PanelOutsideClick() {
  // Only a counting offer can be declined; a closing box ignores a late tap.
  if (!mesShow) return;
  mesShow = false;
  Decline();
}

void MessageSaveMe::Decline() {
  if (Modules::bonusFirst < 1)
    Modules::ShowBonusFirst();
  else
    Modules::HandleGameOver();
  gameObject().SetActive(false);
}

}  // namespace zk

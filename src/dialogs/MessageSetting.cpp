/*
 * Shows the settings held in Modules and changes them there. StartShowMessage writes the captions,
 * then ShowValues copies the current values into the rows. After that a toggle changes its Modules
 * value, rewrites its own row and saves, applying the change to the running game where needed. The
 * dialog keeps no copy of a setting, so a value changed elsewhere needs another StartShowMessage
 * to show up.
 */
#include "dialogs/MessageSetting.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "i18n/MessageListLanguage.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "track/TerrainInformation.h"

namespace zk {

namespace {

const Texts& OnOff(bool on) { return on ? AllLanguages::menuOn : AllLanguages::menuOff; }

// Values other than 2 and 1 read as High, matching ButtonReducedEffects, which steps every such
// value to 2.
const Texts& EffectLevel(int reducedEffect) {
  if (reducedEffect == 2) return AllLanguages::menuLow;
  if (reducedEffect == 1) return AllLanguages::menuMedium;
  return AllLanguages::menuHigh;
}

}  // namespace

// Level 2 makes full false, while 1 and 0 both make it true, so Medium and High do not differ
// here. Without a terrain pool only the particle switch is set.
void MessageSetting::ApplyReducedEffect() {
  const bool full = Modules::reducedEffect != 2;
  ParticleSystem::emitParticles = full;
  // Segments set their surroundings when they are reset; the ones on screen now follow at once.
  if (GameObject* pool = Modules::poolTerrains)
    for (TerrainInformation* segment : pool->GetComponentsInChildren<TerrainInformation>(true))
      if (GameObject* side = segment->objectTwoSide) side->SetActive(full);
}

void MessageSetting::StartShowMessage() {
  openedFrame_ = Engine::Current().FrameCount();
  const std::pair<const Ref<GameObject>*, const Texts*> captions[] = {
      {&textTitle, &AllLanguages::menuSetting},
      {&textLanguage, &AllLanguages::menuLanguage},
      {&textBGMusic, &AllLanguages::menuBGMusic},
      {&textAGMusic, &AllLanguages::menuActionSound},
      {&textLevelEffect, &AllLanguages::menuLevelEffect},
      {&textSkyEffect, &AllLanguages::menuSkyEffect},
      {&textSensitivity, &AllLanguages::menuSensitivity},
      {&textCompetitor, &AllLanguages::menuCompititor},
      {&textCurvedWorld, &AllLanguages::menuCurvedWorld},
      {&textButtonPrivacyPolicy, &AllLanguages::menuPrivacyPolicy},
      {&textButtonQuitGame, &AllLanguages::menuQuitGame},
  };
  for (const auto& [label, texts] : captions) {
    SceneOps::SetFont(*label, false);
    SceneOps::SetText(*label, Tr(*texts));
  }
  // The values get their font once here, so ShowValues and the button handlers write only text.
  for (const Ref<GameObject>* value : {&valueLanguage, &valueVolumeBG, &valueVolumeAT, &valueReducedEffect,
                                       &valueSkyEffect, &valueCountryEnemy, &valueCurvedWorld})
    SceneOps::SetFont(*value, false);
  ShowValues();
}

void MessageSetting::ShowValues() {
  // The cast turns a negative index into a huge number, so the one comparison with the list size
  // rejects both ends: -1 fails just as 11 does in a list of 11. A rejected index leaves the old
  // label and flag in place.
  const auto language = static_cast<size_t>(Modules::indexLanguage);
  if (language < AllLanguages::listLangShort.size())
    SceneOps::SetText(valueLanguage, AllLanguages::listLangShort[language]);
  if (Image* flag = iconFlag.Get(); flag && language < AllLanguages::listIconLang.size())
    flag->SetPicture(AllLanguages::listIconLang[language]);
  SceneOps::SetText(valueVolumeBG, Tr(OnOff(Modules::volumeBackground == 1)));
  SceneOps::SetText(valueVolumeAT, Tr(OnOff(Modules::volumeAction == 1)));
  SceneOps::SetText(valueReducedEffect, Tr(EffectLevel(Modules::reducedEffect)));
  SceneOps::SetText(valueSkyEffect, Tr(OnOff(Modules::skyEffect == 1)));
  // Without notifying: showing the value is no change of the setting.
  if (Slider* slider = sliderSensitivity.Get())
    slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.f);
  SceneOps::SetText(valueCountryEnemy,
                    Tr(Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend));
  SceneOps::SetText(valueCurvedWorld, Tr(OnOff(Modules::curvedWorld == 1)));
}

void MessageSetting::ButtonLanguageClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!listLanguages) return;
  listLanguages->SetActive(true);
  SceneOps::SetTrigger(listLanguages, "TriOpen");
  if (auto* list = listLanguages->GetComponent<MessageListLanguage>()) list->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
  // Anything but 1 becomes 1, in step with the row, which shows every such value as off.
  Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
  SceneOps::SetText(valueVolumeBG, Tr(OnOff(Modules::volumeBackground == 1)));
  // The new volume has to be stored before this call, since the music restarts to pick it up.
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, SceneOps::MusicObject());
  Modules::SaveSettingValue();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageSetting::ButtonVolumeATClick() {
  Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
  SceneOps::SetText(valueVolumeAT, Tr(OnOff(Modules::volumeAction == 1)));
  Modules::SaveSettingValue();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageSetting::ButtonReducedEffects() {
  if (Modules::reducedEffect == 2)
    Modules::reducedEffect = 1;
  else if (Modules::reducedEffect == 1)
    Modules::reducedEffect = 0;
  else
    Modules::reducedEffect = 2;
  // Reads Modules::reducedEffect rather than a parameter, so the new level must be stored first.
  ApplyReducedEffect();
  SceneOps::SetText(valueReducedEffect, Tr(EffectLevel(Modules::reducedEffect)));
  Modules::SaveSettingValue();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageSetting::SliderSensitivity() {
  const Slider* slider = sliderSensitivity.Get();
  if (!slider) return;
  // Rounded to a whole number: 0.374 is stored as 37 and 0.376 as 38. ShowValues divides by 100
  // again, so the slider reopens at 0.37 or 0.38, not exactly where it was left.
  Modules::valueSensitivity = Mathf::RoundToInt(slider->Value() * 100.f);
  Modules::UpdateValueSensitivity();
  Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
  // Tests for 0 where the other toggles test for 1: a value other than 0 and 1 goes to 0 here.
  Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
  SceneOps::SetText(valueCountryEnemy,
                    Tr(Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend));
  Modules::SaveSettingValue();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageSetting::ButtonCurvedWorld() {
  Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
  // The first curvedWorld is this dialog's object reference, the second the setting.
  SceneOps::Show(curvedWorld, Modules::curvedWorld == 1);
  SceneOps::SetText(valueCurvedWorld, Tr(OnOff(Modules::curvedWorld == 1)));
  Modules::SaveSettingValue();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageSetting::ButtonCloseMessage() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  // Only fires the closing trigger; the object is not deactivated here.
  SceneOps::SetTrigger(&gameObject(), "TriClose");
}

void MessageSetting::ButtonPrivacyPolicy() {
  // The device opens only http and https addresses, without a shell.
  Device::OpenURL(ServiceSettings::Current().privacyPolicyUrl);
}

void MessageSetting::ButtonQuitGame() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  Device::Quit();
}

void MessageSetting::Update() {
  if (!Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) return;
  // The key that opened the dialog (the main screen's back key) does not close it,
  // and while the language list lies on top the key is the list's.
  if (Engine::Current().FrameCount() == openedFrame_) return;
  if (SceneOps::IsShown(listLanguages)) return;
  ButtonCloseMessage();
}

}  // namespace zk

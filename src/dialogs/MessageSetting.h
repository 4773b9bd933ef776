#pragma once
// The settings dialog: language, background music, game sounds, level of effects,
// swipe sensitivity, competitor source and the curved world, plus the privacy page
// and quitting. Every change takes effect at once and is saved at once.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class Image;
class Slider;

class MessageSetting : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageSetting, ZK_METHOD(MessageSetting, StartShowMessage),
               ZK_METHOD(MessageSetting, ButtonLanguageClick), ZK_METHOD(MessageSetting, ButtonVolumeBGClick),
               ZK_METHOD(MessageSetting, ButtonVolumeATClick),
               ZK_METHOD(MessageSetting, ButtonReducedEffects), ZK_METHOD(MessageSetting, SliderSensitivity),
               ZK_METHOD(MessageSetting, ButtonCountryEnemy), ZK_METHOD(MessageSetting, ButtonCurvedWorld),
               ZK_METHOD(MessageSetting, ButtonCloseMessage), ZK_METHOD(MessageSetting, ButtonPrivacyPolicy),
               ZK_METHOD(MessageSetting, ButtonQuitGame))

  // ---- scene references ----
  /// The value shown on each row.
  Ref<GameObject> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
      valueCountryEnemy, valueCurvedWorld;
  /// Flag of the current language.
  Ref<Image> iconFlag;
  /// 0.0 to 1.0: the sensitivity divided by 100.
  Ref<Slider> sliderSensitivity;
  /// The language list dialog (carries MessageListLanguage).
  Ref<GameObject> listLanguages;
  /// The object of the world-bending controller; shown while the curved world is on.
  Ref<GameObject> curvedWorld;
  /// Row captions.
  Ref<GameObject> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
      textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

  /// Fills every caption and value for the current settings, in the current language.
  void StartShowMessage();
  /// Opens the language list over this dialog.
  void ButtonLanguageClick();
  /// Music on or off; the background music restarts at the new volume.
  void ButtonVolumeBGClick();
  /// Game sounds on or off; the click is heard only when they come on.
  void ButtonVolumeATClick();
  /// Level of effects: Low, then Medium, then High, then Low again.
  void ButtonReducedEffects();
  /// The slider moved: sensitivity = slider x 100 (halves to even), thresholds recomputed.
  void SliderSensitivity();
  /// Competitors from the country list or none; used from the next run reset on.
  void ButtonCountryEnemy();
  /// Curved world on or off, showing or hiding the world-bending object.
  void ButtonCurvedWorld();
  void ButtonCloseMessage();
  /// Opens the privacy-policy page in the browser.
  void ButtonPrivacyPolicy();
  void ButtonQuitGame();

  /// Puts the level of effects into the world: at Low (2) particle effects emit nothing
  /// and the segments' two-sided surroundings are hidden. Called at start-up and on every
  /// change of the level.
  static void ApplyReducedEffect();

 protected:
  /// The back key closes the dialog (not in the frame that opened it).
  void Update() override;

 private:
  void ShowValues();
  /// The frame StartShowMessage last ran in.
  long long openedFrame_ = -1;
};

}  // namespace zk

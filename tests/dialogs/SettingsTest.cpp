// The settings dialog on the real main scene: every control applied, shown and
// saved at once, the language list, the music switch and the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveLoadData.h"
#include "dialogs/MenuFixture.h"
#include "dialogs/MessagePauseGame.h"
#include "dialogs/RunFixture.h"
#include "i18n/AllLanguages.h"
#include "platform/Device.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/services/ServiceSettings.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGeometry.h"
#include "track/CurvedController.h"
#include "track/TerrainInformation.h"

namespace zk::test {
namespace {

// Index of Japanese in the language tables; the same number picks its texts, its flag and its
// font.
constexpr int kJapanese = 7;

using SettingsDialog = AtMenu;

// Reads the stored value back as text, so numbers are compared through std::to_string.
std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }

// Walks a table of toggles on a single open dialog. After each press the field, the label and the
// stored value must agree, which shows that saving does not wait for the dialog to close.
TEST_F(SettingsDialog, EachToggleChangesItsSettingShowsTheNewValueAndSavesIt) {
  struct Step {
    int value;
    const Texts* shown;
  };
  struct Case {
    const char* method;
    int* field;
    // A pointer to member, because the dialog instance is known only once the test runs; it is
    // applied to setting below.
    Ref<GameObject> MessageSetting::*label;
    const char* key;
    // The values expected press by press. The last one equals the value before the first press, so
    // a toggle leaves its setting as it found it.
    std::vector<Step> steps;
  } cases[] = {
      {"ButtonVolumeBGClick",
       &Modules::volumeBackground,
       &MessageSetting::valueVolumeBG,
       "SaveSetVolumeBG",
       {{0, &AllLanguages::menuOff}, {1, &AllLanguages::menuOn}}},
      {"ButtonVolumeATClick",
       &Modules::volumeAction,
       &MessageSetting::valueVolumeAT,
       "SaveSetVolumeAT",
       {{0, &AllLanguages::menuOff}, {1, &AllLanguages::menuOn}}},
      // From High: Low, Medium, High.
      {"ButtonReducedEffects",
       &Modules::reducedEffect,
       &MessageSetting::valueReducedEffect,
       "SaveReducedEffect",
       {{2, &AllLanguages::menuLow}, {1, &AllLanguages::menuMedium}, {0, &AllLanguages::menuHigh}}},
      {"ButtonCountryEnemy",
       &Modules::countryEnemy,
       &MessageSetting::valueCountryEnemy,
       "SaveCountryEnemy",
       {{0, &AllLanguages::menuFriend}, {1, &AllLanguages::menuCountry}}},
      {"ButtonCurvedWorld",
       &Modules::curvedWorld,
       &MessageSetting::valueCurvedWorld,
       "SaveCurvedWorld",
       {{0, &AllLanguages::menuOff}, {1, &AllLanguages::menuOn}}},
  };
  OpenSettings();
  for (const Case& c : cases) {
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(c.method) + " to " + std::to_string(step.value));
      Click(std::string("MessageSetting.") + c.method);
      EXPECT_EQ(*c.field, step.value);
      // Index 0 is the language in use at the start of this test, so the labels are compared with
      // the first entry of each table.
      EXPECT_EQ(TextOf(setting->*c.label), (*step.shown)[0]);
      EXPECT_EQ(Saved(c.key), std::to_string(step.value));
    }
  }
  // Nothing closed the dialog on the way.
  EXPECT_TRUE(SceneOps::IsShown(page->mesSetting));
}

// The press that switches the sounds off must itself be silent, and the press that switches them
// on must be heard. Both hold only if the setting changes before the click sound is decided.
TEST_F(SettingsDialog, GameSoundsOffPlaysNoClickAndOnPlaysIt) {
  OpenSettings();
  // Opening the dialog may have left a click playing, which would be mistaken for the sound of the
  // next press.
  SilencePool();
  Click("MessageSetting.ButtonVolumeATClick");
  ASSERT_EQ(Modules::volumeAction, 0);
  EXPECT_FALSE(ClickIsPlaying());
  // Other buttons are silent too while the sounds are off.
  Click("MessageSetting.ButtonCountryEnemy");
  EXPECT_FALSE(ClickIsPlaying());
  Click("MessageSetting.ButtonVolumeATClick");
  ASSERT_EQ(Modules::volumeAction, 1);
  EXPECT_TRUE(ClickIsPlaying());
}

// The slider runs from 0 to 1 and the sensitivity from 0 to 100. For 0.625 the 62.5 goes to the
// even 62; the threshold is then 50 + round(2 * -12 / 10) = 50 - 2 = 48. For 0.635 the sensitivity
// is 64, and round(-2.8) = -3 gives 47. A higher sensitivity means a shorter swipe.
TEST_F(SettingsDialog, SliderSetsTheSensitivityAndTheSwipeThresholdsAtOnce) {
  struct Case {
    float slider;
    int sensitivity;
    float threshold;  // 50 + round(2 * (50 - sensitivity) / 10), halves to even
  } cases[] = {{0.625f, 62, 48}, {0.6f, 60, 48},   {0.0f, 0, 60},
               {1.0f, 100, 40},  {0.635f, 64, 47}, {0.25f, 25, 55}};
  OpenSettings();
  Slider* slider = setting->sliderSensitivity.Get();
  ASSERT_NE(slider, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    // Sets the value on the control itself; the settings must follow without a frame being run.
    slider->SetValue(c.slider);
    EXPECT_EQ(Modules::valueSensitivity, c.sensitivity);
    EXPECT_EQ(page->minSwipeDistX, c.threshold);
    EXPECT_EQ(page->minSwipeDistY, c.threshold);
    EXPECT_EQ(Saved("SaveSensitivity"), std::to_string(c.sensitivity));
  }
  // Opening shows the stored sensitivity on the slider, without changing it.
  Click("MessageSetting.ButtonCloseMessage");
  // Gives the dialog time to close, so that the next opening is a real one that loads the slider
  // afresh.
  Run(0.4f);
  // Written straight to the field, behind the slider's back, so the slider can show 0.35 only by
  // reading it on opening.
  Modules::valueSensitivity = 35;
  OpenSettings();
  EXPECT_FLOAT_EQ(slider->Value(), 0.35f);
  EXPECT_EQ(Modules::valueSensitivity, 35);
}

// A finger on the dialog's slider: the drag reaches it through the dialog's layers.
TEST_F(SettingsDialog, DraggingTheSliderToItsEndsSetsTheSensitivity) {
  OpenSettings();
  Slider* slider = setting->sliderSensitivity.Get();
  ASSERT_NE(slider, nullptr);
  // The pointer works in screen coordinates, so the slider's rectangle is converted before the
  // finger positions are taken from it.
  const UiRect r = ScreenRect(*slider->gameObject().GetComponent<RectTransform>());
  const Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
  struct Case {
    // Both positions lie 40 beyond an end of the slider, so the value has to be clamped: to 100 on
    // the right and to 0 on the left.
    float x;
    int sensitivity;
  } cases[] = {{r.x + r.width + 40, 100}, {r.x - 40, 0}};
  for (const Case& c : cases) {
    // Press, drag and release are posted in separate frames, so the interface handles each as a
    // stage of its own, as with a real finger.
    engine.GetInput().PostPointer(PointerPhase::Press, middle, engine.UnscaledTime());
    engine.Step(kFrame);
    engine.GetInput().PostPointer(PointerPhase::Drag, {c.x, middle.y}, engine.UnscaledTime());
    engine.Step(kFrame);
    engine.GetInput().PostPointer(PointerPhase::Release, {c.x, middle.y}, engine.UnscaledTime());
    engine.Step(kFrame);
    EXPECT_EQ(Modules::valueSensitivity, c.sensitivity);
    EXPECT_EQ(Saved("SaveSensitivity"), std::to_string(c.sensitivity));
  }
  EXPECT_TRUE(SceneOps::IsShown(page->mesSetting)) << "a drag on the slider is no tap beside the box";
}

// Turning the music off sets the volume to 0 and leaves the clip and the loop in place. Each way
// of starting music that is tried here has to respect that: a reset, another clip and a scene
// load.
TEST_F(SettingsDialog, MusicOffIsSilentThroughResetsTheBonusRoadAndSceneLoadsThenOnRestartsIt) {
  GameObject& music = SceneOps::MusicObject();
  AudioSource* player = music.GetComponent<AudioSource>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->IsPlaying());
  ASSERT_EQ(player->Clip(), Modules::audioBackgrond);
  // The starting volume is checked, so the zeros below are known to come from the setting.
  EXPECT_EQ(player->Volume(), 1.f);

  OpenSettings();
  Click("MessageSetting.ButtonVolumeBGClick");
  EXPECT_EQ(player->Volume(), 0.f);
  EXPECT_TRUE(player->Loop());
  // Everything that starts music again keeps to the setting.
  page->ResetGame();
  EXPECT_EQ(player->Volume(), 0.f);
  // Starts a different clip, as the bonus road does. This also makes the later check for the
  // background clip meaningful, since it has to be put back by the scene load.
  Modules::PlayAudioClipLoop(Modules::audioRoadBonus, SceneOps::MusicObject());
  EXPECT_EQ(player->Volume(), 0.f);
  ThroughLoading();
  // The music object must outlive the scene load; otherwise player, taken from it at the top,
  // would no longer point at the live source.
  ASSERT_EQ(&SceneOps::MusicObject(), &music);
  EXPECT_EQ(player->Volume(), 0.f);
  EXPECT_EQ(player->Clip(), Modules::audioBackgrond);

  OpenSettings();
  // Moves the playing position well past 0.1 s, so the low position found after switching on can
  // only mean a restart.
  Run(1.0f);
  Click("MessageSetting.ButtonVolumeBGClick");
  EXPECT_EQ(player->Volume(), 1.f);
  EXPECT_EQ(player->Clip(), Modules::audioBackgrond);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_LT(player->Time(), 0.1f) << "the music starts again from its beginning";
}

// Two-sided surroundings of the segments now on screen, shown and all.
std::pair<int, int> ShownSurroundings() {
  // Segments without an objectTwoSide are left out of both numbers, so shown equals all when
  // nothing is hidden.
  int shown = 0, all = 0;
  for (TerrainInformation* segment :
       Modules::poolTerrains->GetComponentsInChildren<TerrainInformation>(false))
    if (GameObject* side = segment->objectTwoSide) {
      ++all;
      shown += side->ActiveSelf();
    }
  return {shown, all};
}

// Checks both effects of the Low setting on things that already exist: a running particle system
// and the segments on the track. Medium must bring both back.
TEST_F(SettingsDialog, LowEffectsStopParticlesAndHideSurroundingsAtOnce) {
  const auto [shownAtHigh, onScreen] = ShownSurroundings();
  // With no surroundings on screen, the comparisons of shown with all would hold at 0 = 0 and
  // prove nothing.
  ASSERT_GT(onScreen, 0);
  EXPECT_EQ(shownAtHigh, onScreen);

  GameObject* sparks = engine.CreateObject("Sparks");
  auto* effect = sparks->AddComponent<ParticleSystem>();
  // At 60 particles a second living 0.2 s each, about 12 are alive at a time, so both emission and
  // its end are easy to see.
  effect->rateOverTime = 60;
  effect->startLifetime = 0.2f;
  Run(0.5f);
  ASSERT_GT(effect->ParticleCount(), 0) << "at High the effect emits";

  OpenSettings();
  Click("MessageSetting.ButtonReducedEffects");  // High -> Low
  ASSERT_EQ(Modules::reducedEffect, 2);
  // Removes the particles born at High, so the count after the next half second measures new
  // emission alone.
  effect->Clear();
  Run(0.5f);
  EXPECT_EQ(effect->ParticleCount(), 0);
  EXPECT_TRUE(effect->IsPlaying()) << "rules asking whether an effect plays see no change";
  EXPECT_EQ(ShownSurroundings().first, 0);

  Click("MessageSetting.ButtonReducedEffects");  // Low -> Medium
  Run(0.5f);
  EXPECT_GT(effect->ParticleCount(), 0);
  EXPECT_EQ(ShownSurroundings().first, ShownSurroundings().second);
}

// The switch acts on a scene object and on the global bend flag together, so both are checked in
// both directions.
TEST_F(SettingsDialog, CurvedWorldShowsAndHidesTheObjectCarryingTheBend) {
  // The scene wires the switch to the bend's own controller object.
  GameObject* bend = setting->curvedWorld.Get();
  ASSERT_NE(bend, nullptr);
  EXPECT_EQ(bend->name, "curvedWorld");
  EXPECT_NE(bend->GetComponent<CurvedController>(), nullptr);
  OpenSettings();
  Click("MessageSetting.ButtonCurvedWorld");
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_FALSE(bend->ActiveSelf());
  EXPECT_FALSE(CurvedWorld::enabled);
  Click("MessageSetting.ButtonCurvedWorld");
  EXPECT_EQ(Modules::curvedWorld, 1);
  EXPECT_TRUE(bend->ActiveSelf());
  EXPECT_TRUE(CurvedWorld::enabled);
}

TEST_F(SettingsDialog, PrivacyOpensTheConfiguredPageAndQuitAsksThePlatform) {
  // The cast is to a reference and throws if the platform backend is not the fake one, so no real
  // page is opened and no real quit asked for.
  auto& device = dynamic_cast<FakeDevice&>(Device::Backend());
  OpenSettings();
  Click("MessageSetting.ButtonPrivacyPolicy");
  EXPECT_EQ(device.lastUrl, ServiceSettings::Current().privacyPolicyUrl);
  // Checked before the quit button is pressed, so the later true belongs to that button.
  EXPECT_FALSE(device.quitRequested);
  Click("MessageSetting.ButtonQuitGame");
  EXPECT_TRUE(device.quitRequested);
}

// Opens the settings and then the language list, and looks through the pool for the dialog sound
// after each.
TEST_F(SettingsDialog, BothDialogsPlayTheDialogSoundAsTheyOpen) {
  auto dialogSoundPlays = [] {
    // Any player in the pool may have been given the sound, so all are searched; empty references
    // are skipped.
    for (const Ref<AudioSource>& s : Modules::audioSource)
      if (s && s->IsPlaying() && s->Clip() == Modules::audioShowMessage) return true;
    return false;
  };
  ASSERT_NE(Modules::audioShowMessage, nullptr);
  SilencePool();
  Click("PageMainGame.ButtonSettingClick");
  Run(0.05f);
  EXPECT_TRUE(dialogSoundPlays());
  Run(0.4f);
  // Stops the sound of the first dialog, which would otherwise satisfy the check for the second.
  SilencePool();
  Click("MessageSetting.ButtonLanguageClick");
  Run(0.05f);
  EXPECT_TRUE(dialogSoundPlays());
}

// One key both opens and closes, so a press must act on the topmost dialog alone. The first opens
// the settings, the second closes the language list and leaves the settings, and the third closes
// the settings.
TEST_F(SettingsDialog, BackKeyOpensAndClosesAndLeavesTheLanguageListFirst) {
  Key(KeyCode::Escape);
  Run(0.4f);
  ASSERT_TRUE(SceneOps::IsShown(page->mesSetting)) << "the key that opens the dialog does not close it";
  Click("MessageSetting.ButtonLanguageClick");
  Run(0.4f);
  ASSERT_TRUE(SceneOps::IsShown(page->listLanguageBox));
  Key(KeyCode::Escape);
  Run(0.4f);
  EXPECT_FALSE(SceneOps::IsShown(page->listLanguageBox));
  EXPECT_TRUE(SceneOps::IsShown(page->mesSetting));
  Key(KeyCode::Escape);
  Run(0.4f);
  EXPECT_FALSE(SceneOps::IsShown(page->mesSetting));
}

// The row of the list for a language, found by its index.
Button* RowFor(MessageListLanguage& list, int language) {
  // Goes by the index stored in the row and not by its position, so it still finds the right
  // button if the rows are reordered. Returns null when no row has the language, which callers
  // check before use.
  for (Transform* row : list.contentList->transform.Children())
    if (auto* b = row->gameObject().GetComponent<ButtonLanguage>(); b && b->indexLang == language)
      return row->gameObject().GetComponent<Button>();
  return nullptr;
}

// The second opening is the point of the loop: a list that added its rows again would hold twice
// kLanguageCount.
TEST_F(SettingsDialog, LanguageListShowsEveryLanguageInItsOwnFaceOnceEvenWhenOpenedAgain) {
  OpenSettings();
  for (int opening = 0; opening < 2; ++opening) {
    Click("MessageSetting.ButtonLanguageClick");
    Run(0.4f);
    const auto& rows = list->contentList->transform.Children();
    // Fatal, because the loop below uses the row number as an index into the language tables.
    ASSERT_EQ(rows.size(), kLanguageCount) << "opening " << opening;
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      GameObject& row = rows[i]->gameObject();
      ASSERT_NE(row.GetComponent<ButtonLanguage>(), nullptr);
      EXPECT_EQ(row.GetComponent<ButtonLanguage>()->indexLang, static_cast<int>(i));
      const Text* name = row.transform.Find("Name")->gameObject().GetComponent<Text>();
      EXPECT_EQ(name->GetText(), AllLanguages::listLanguage[i]);
      // Each name is drawn in the font of its own language, not of the language in use, so that it
      // can be read whatever is selected.
      EXPECT_EQ(name->GetFont(), FontRegistry::Default().LanguageFont(static_cast<int>(i), FontSlot::A));
      const Image* flag = row.transform.Find("Avatar")->gameObject().GetComponent<Image>();
      EXPECT_EQ(flag->GetPicture(), AllLanguages::listIconLang[i]);
    }
    list->CloseListLanguage();
    Run(0.4f);
  }
}

// One choice must reach the dialog in front, the main screen behind it and the pause dialog, which
// has not been opened in this test. The labels are checked before any frame runs, so the change is
// immediate; only the closing of the list takes time.
TEST_F(SettingsDialog, ChoosingALanguageRelabelsTheShownScreensAndSavesIt) {
  OpenSettings();
  Click("MessageSetting.ButtonLanguageClick");
  Run(0.4f);
  Button* japanese = RowFor(*list, kJapanese);
  ASSERT_NE(japanese, nullptr);
  japanese->onClick.Invoke();
  EXPECT_EQ(Modules::indexLanguage, kJapanese);
  // The language is stored by its code and not by its index.
  EXPECT_EQ(Saved("SaveSetLanguage"), "JP");

  // The settings dialog, already shown, in Japanese with Japanese faces.
  EXPECT_EQ(TextOf(setting->textTitle), AllLanguages::menuSetting[kJapanese]);
  EXPECT_EQ(TextOf(setting->textBGMusic), AllLanguages::menuBGMusic[kJapanese]);
  EXPECT_EQ(TextOf(setting->valueVolumeBG), AllLanguages::menuOn[kJapanese]);
  EXPECT_EQ(TextOf(setting->valueLanguage), "JP");
  EXPECT_EQ(setting->iconFlag->GetPicture(), AllLanguages::listIconLang[kJapanese]);
  const FontRef japaneseFace = FontRegistry::Default().LanguageFont(kJapanese, FontSlot::A);
  EXPECT_EQ(setting->textBGMusic->GetComponent<Text>()->GetFont(), japaneseFace);
  // The main screen behind it, and the pause dialog for the next pause.
  EXPECT_EQ(TextOf(page->textTapToPlay), AllLanguages::menuTapToPlay[kJapanese]);
  EXPECT_EQ(page->textTapToPlay->GetComponent<Text>()->GetFont(), japaneseFace);
  auto* pause = page->mesPauseGame->GetComponent<MessagePauseGame>();
  EXPECT_EQ(TextOf(pause->textSetting), AllLanguages::playSetting[kJapanese]);

  Run(0.4f);
  EXPECT_FALSE(SceneOps::IsShown(page->listLanguageBox)) << "the list closes after a choice";
  EXPECT_TRUE(SceneOps::IsShown(page->mesSetting));
}

// Moves each setting away from its starting value, relaunches, and checks the fields first and
// then their effects. One press each takes the switches from 1 to 0 and the effects from High to
// Low, which is 2.
TEST_F(SettingsDialog, EverySettingComesBackAfterARelaunchButTheSkyEffect) {
  OpenSettings();
  for (const char* method : {"ButtonVolumeBGClick", "ButtonVolumeATClick", "ButtonReducedEffects",
                             "ButtonCountryEnemy", "ButtonCurvedWorld"})
    Click(std::string("MessageSetting.") + method);
  setting->sliderSensitivity->SetValue(0.25f);
  Click("MessageSetting.ButtonLanguageClick");
  Run(0.4f);
  ASSERT_NE(RowFor(*list, kJapanese), nullptr);
  RowFor(*list, kJapanese)->onClick.Invoke();
  // Set and saved explicitly, so the 0 found after the relaunch is not just a value that was never
  // changed.
  Modules::skyEffect = 1;
  Modules::SaveSettingValue();

  Relaunch();
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Modules::reducedEffect, 2);
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_EQ(Modules::valueSensitivity, 25);
  EXPECT_EQ(Modules::indexLanguage, kJapanese);
  EXPECT_EQ(Modules::skyEffect, 0) << "the sky effect is never loaded back";
  // Applied, not only loaded: thresholds, particles, music volume, labels.
  EXPECT_EQ(page->minSwipeDistX, 55.f);
  EXPECT_FALSE(ParticleSystem::emitParticles);
  EXPECT_EQ(SceneOps::MusicObject().GetComponent<AudioSource>()->Volume(), 0.f);
  EXPECT_EQ(TextOf(page->textTapToPlay), AllLanguages::menuTapToPlay[kJapanese]);
  OpenSettings();
  EXPECT_EQ(TextOf(setting->valueSkyEffect), AllLanguages::menuOff[kJapanese]);
  EXPECT_EQ(TextOf(setting->valueReducedEffect), AllLanguages::menuLow[kJapanese]);
  EXPECT_FLOAT_EQ(setting->sliderSensitivity->Value(), 0.25f);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

using SettingsInAPause = InRun;

// The settings dialog opened from the pause dialog lies over it: the back key
// closes the settings and leaves the run paused.
TEST_F(SettingsInAPause, BackKeyClosesTheSettingsAndTheRunStaysPaused) {
  Click("PageMainGame.ButtonPauseGameClick");
  Run(0.4f);
  // The paused time is the baseline: it must still be 0 after the settings close.
  ASSERT_EQ(Time::TimeScale(), 0.f);
  Click("PageMainGame.ButtonSettingClick");
  Run(0.4f);
  ASSERT_TRUE(SceneOps::IsShown(page->mesSetting));
  Key(KeyCode::Escape);
  // The dialog has to finish closing during this wait although game time stands still.
  Run(0.4f);
  EXPECT_FALSE(SceneOps::IsShown(page->mesSetting));
  EXPECT_TRUE(SceneOps::IsShown(page->mesPauseGame));
  EXPECT_FALSE(SceneOps::IsShown(page->mesCountTime)) << "the run must not resume behind the settings";
  EXPECT_EQ(Time::TimeScale(), 0.f);
  // Then the key resumes as usual.
  Key(KeyCode::Escape);
  // With the settings gone, the same key reaches the pause dialog and starts the countdown back
  // into the run.
  EXPECT_TRUE(SceneOps::IsShown(page->mesCountTime));
}

}  // namespace
}  // namespace zk::test

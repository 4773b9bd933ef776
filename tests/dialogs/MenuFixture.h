#pragma once
// The whole game booted headless to its main menu, with the settings dialog and
// the language list at hand, and helpers to press their controls the way a
// scripted player does.

#include <gtest/gtest.h>

#include <string>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "dialogs/MessageSetting.h"
#include "i18n/MessageListLanguage.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk::test {

class AtMenu : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  Engine engine;
  PageMainGame* page = nullptr;
  MessageSetting* setting = nullptr;
  MessageListLanguage* list = nullptr;

  void SetUp() override {
    RestoreGameState();
    BootGame(engine, {});
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kFrame);
    Run(0.5f);
    ASSERT_EQ(engine.ActiveScene(), "MainGame");
    page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->mesSetting && page->listLanguageBox);
    setting = page->mesSetting->GetComponent<MessageSetting>();
    list = page->listLanguageBox->GetComponent<MessageListLanguage>();
    ASSERT_TRUE(setting && list);
  }

  /// What a new start of the game over the same store does: a fresh game state, the
  /// loading scene (which loads the saved progress), then the main scene.
  void Relaunch() {
    Modules::RestoreStartValues();
    ParticleSystem::emitParticles = true;
    ThroughLoading();
  }
  /// The loading scene, then the main scene again.
  void ThroughLoading() {
    engine.LoadScene("Loading");
    for (int i = 0; i < 60 && engine.ActiveScene() != "Loading"; ++i) engine.Step(kFrame);
    ASSERT_EQ(engine.ActiveScene(), "Loading");
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kFrame);
    Run(0.5f);
    ASSERT_EQ(engine.ActiveScene(), "MainGame");
    page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
    setting = page->mesSetting->GetComponent<MessageSetting>();
    list = page->listLanguageBox->GetComponent<MessageListLanguage>();
  }

  void Run(float seconds) { RunFrames(engine, seconds); }
  void Click(const std::string& target) { ClickAndStep(engine, target); }
  void Key(KeyCode key) { PressKey(engine, key); }
  /// The settings dialog open and its opening animation over.
  void OpenSettings() {
    Click("PageMainGame.ButtonSettingClick");
    Run(0.4f);
    ASSERT_TRUE(SceneOps::IsShown(page->mesSetting));
  }
  static std::string TextOf(const Ref<GameObject>& label) { return SceneOps::GetText(label); }
  /// Every pooled sound player silent, so the next sound can be told apart.
  static void SilencePool() {
    for (const Ref<AudioSource>& s : Modules::audioSource)
      if (s) s->Stop();
  }
  /// Whether a pooled player is playing the button click.
  static bool ClickIsPlaying() {
    for (const Ref<AudioSource>& s : Modules::audioSource)
      if (s && s->IsPlaying() && s->Clip() == Modules::audioButton) return true;
    return false;
  }
};

}  // namespace zk::test

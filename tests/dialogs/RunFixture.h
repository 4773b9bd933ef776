#pragma once
// The whole game booted headless into a run, with helpers to click the scene's
// buttons the way a scripted player does and to read its labels.

#include <gtest/gtest.h>

#include <string>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk::test {

class InRun : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  Engine engine;
  PageMainGame* page = nullptr;

  void SetUp() override {
    RestoreGameState();
    BootGame(engine, {});
    // Loading builds the whole segment pool first.
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kFrame);
    Run(0.1f);
    ASSERT_EQ(engine.ActiveScene(), "MainGame");
    page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
    Modules::gameGuide = "NO";
    page->ClickPlayGame(false);
    // The camera moves in, then the runner's start clip plays.
    for (int i = 0; i < 10 * 60 && Modules::statusGame != StatusGame::play; ++i) engine.Step(kFrame);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    AdsPackage::Recorded() = {};
  }
  void TearDown() override { Time::SetTimeScale(1); }

  /// Real seconds of frames at 60 per second.
  void Run(float seconds) { RunFrames(engine, seconds); }
  void Click(const std::string& target) { ClickAndStep(engine, target); }
  void Key(KeyCode key) { PressKey(engine, key); }
  static std::string TextOf(const Ref<GameObject>& dialog, const std::string& child) {
    Transform* t = dialog ? dialog->transform.FindDeep(child) : nullptr;
    return t ? SceneOps::GetText(&t->gameObject()) : "<no " + child + ">";
  }
};

}  // namespace zk::test

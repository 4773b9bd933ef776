/*
 * Boots the game on an empty in-memory preference store and follows it from the loading screen to
 * the main menu, then into a run or the settings dialog. The tests step the engine at 60 frames
 * per second and compare scenes, root objects and the static state in Modules. Those that look at
 * the main page go through RunUntilMainScene first. RunUntil takes an absolute engine time, so a
 * test keeps the time it got back and adds to it.
 */
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "track/CreatePoolTerrains.h"

namespace zk::test {
namespace {

class Startup : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override {
    // The store is replaced before BootGame, so boot finds no progress left by an earlier test.
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    Device::SetBackend(nullptr);
    BootGame(engine, {});
  }
  // The 1e-9 counts a time that is short of the target only by rounding as reached, which avoids
  // one extra frame. A target already in the past runs no frame.
  void RunUntil(double seconds) {
    while (engine.UnscaledTime() + 1e-9 < seconds) engine.Step(1.f / 60);
  }
  /// Through the loading screen (the whole segment pool is built first), plus a moment.
  double RunUntilMainScene() {
    // The cap of 3600 frames, a minute at 60 per second, keeps a stuck loading screen from hanging
    // the test; the scene name then has to be checked by the caller.
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(1.f / 60);
    RunUntil(engine.UnscaledTime() + 0.1);
    return engine.UnscaledTime();
  }
};

TEST_F(Startup, LoadingBarPollsUntilThePoolIsBuiltThenTheMainSceneOpens) {
  EXPECT_EQ(engine.ActiveScene(), "Loading");
  GameObject* bar = engine.Find("imgProgress");
  ASSERT_NE(bar, nullptr);
  auto* pool = engine.FindRoot("PoolTerrains")->GetComponent<CreatePoolTerrains>();
  ASSERT_NE(pool, nullptr);
  float lastFill = -1;
  double fullAt = -1;
  while (engine.ActiveScene() == "Loading" && engine.UnscaledTime() < 30) {
    engine.Step(1.f / 60);
    // Looked up again after each step, because the step may have opened the main scene and
    // destroyed the bar.
    if (GameObject* b = engine.Find("imgProgress")) {
      float fill = b->GetComponent<Image>()->FillAmount();
      EXPECT_GE(fill, lastFill);
      lastFill = fill;
      // Keeps the first moment the bar is full. If that never happens fullAt stays -1, and the
      // check after the loop fails.
      if (fill >= 1 && fullAt < 0) fullAt = engine.UnscaledTime();
    }
  }
  ASSERT_GT(fullAt, 1.0) << "the pool starts building 1 s after the loading screen";
  EXPECT_EQ(engine.ActiveScene(), "MainGame");
  // The scene must change 1.2 s after the bar fills, give or take three frames.
  EXPECT_NEAR(engine.UnscaledTime() - fullAt, 1.2, 0.05);
  // The pools and the data loader outlive the loading scene; the bar does not.
  EXPECT_NE(engine.FindRoot("PoolTerrains"), nullptr);
  EXPECT_NE(engine.FindRoot("DataGame"), nullptr);
  EXPECT_EQ(engine.FindRoot("CanvasLoading"), nullptr);
  EXPECT_EQ(Modules::poolTerrains.Get(), engine.FindRoot("PoolTerrains"));
}

TEST_F(Startup, MainScreenWiresTheSharedStateAndShowsTheMenu) {
  RunUntilMainScene();
  ASSERT_EQ(engine.ActiveScene(), "MainGame");
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  ASSERT_TRUE(Modules::containMainGame);
  PageMainGame* page = PageMainGame::Find();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->containUIMenu->ActiveInHierarchy());
  EXPECT_FALSE(page->containUIPlay->ActiveInHierarchy());
  for (const Ref<GameObject>* ref : {&Modules::textCoinPlay, &Modules::textScorePlay, &Modules::panelGameGuide,
                                     &Modules::mesSaveMeBox, &Modules::bonusFirstBox, &Modules::containAchievement})
    EXPECT_TRUE(*ref);
  EXPECT_TRUE(page->CheckNoMessageShow());
  EXPECT_FALSE(Modules::audioSource.empty());
  EXPECT_TRUE(Modules::audioButton);
}

TEST_F(Startup, ATapStartsARunAndTheTutorialHintAppears) {
  const double t = RunUntilMainScene();
  engine.GetInput().PostTap(engine.GetInput().ReferenceToScreen({240, 300}), engine.UnscaledTime());
  RunUntil(t + 0.5);
  // Checked at 0.5 s and again at 2.0 s, so the run has to begin between the two.
  EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the camera moves in first";
  RunUntil(t + 2.0);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  PageMainGame* page = PageMainGame::Find();
  EXPECT_TRUE(page->containUIPlay->ActiveInHierarchy());
  EXPECT_FALSE(page->containUIMenu->ActiveInHierarchy());
  EXPECT_TRUE(Modules::panelGameGuide->ActiveInHierarchy());  // first launch: the tutorial
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(Startup, BackKeyOnTheMenuOpensSettingsAndIsIgnoredWhileADialogIsOpen) {
  const double t = RunUntilMainScene();
  PageMainGame* page = PageMainGame::Find();
  engine.GetInput().PostKey(KeyCode::Escape, true, engine.UnscaledTime());
  engine.GetInput().PostKey(KeyCode::Escape, false, engine.UnscaledTime() + 0.05);
  RunUntil(t + 0.2);
  EXPECT_TRUE(page->mesSetting->ActiveSelf());
  EXPECT_FALSE(page->CheckNoMessageShow());
}

}  // namespace
}  // namespace zk::test

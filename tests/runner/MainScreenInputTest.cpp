// The main screen's touch surface driving the runner, and its back key.

#include "RunnerFixture.h"
#include "core/PageMainGame.h"

namespace zk::test {
namespace {

// Each test starts with a runner already in play on the ground, and a page whose pause box,
// save-me box, settings and rating box exist but are closed.
class MainScreenInput : public RunnerTest {
 protected:
  PageMainGame* page = nullptr;
  GameObject* pause = nullptr;

  void SetUp() override {
    RunnerTest::SetUp();
    engine.GetInput().SetScreenSize(1080, 1920);
    {
      Engine::BuildScope scene(engine);
      GameObject* main = engine.CreateObject("containMainGame");
      GameObject* cam = engine.CreateObject("CamContent", &main->transform);
      page = cam->AddComponent<PageMainGame>();
      page->containMainGame = main;
      pause = engine.CreateObject("mesPauseGame");
      pause->SetActive(false);
      page->mesPauseGame = pause;
      for (Ref<GameObject>* box : {&page->mesSaveMeBox, &page->mesSetting, &page->rateBox}) {
        *box = engine.CreateObject("Dialog");
        (*box)->SetActive(false);
      }
    }
    Frames(1);
    SpawnRunning();
  }

  // Plays one swipe as press, drag and release. Each event gets a frame of its own before the
  // matching page handler is called by hand, so the handler runs after the engine has stepped over
  // that event.
  void Drag(Vector2 from, Vector2 to) {
    Input& in = engine.GetInput();
    in.PostPointer(PointerPhase::Press, from, engine.UnscaledTime());
    Frames(1);
    page->InputButtonDown();
    in.PostPointer(PointerPhase::Drag, to, engine.UnscaledTime());
    Frames(1);
    page->InputButtonStay();
    in.PostPointer(PointerPhase::Release, to, engine.UnscaledTime());
    Frames(1);
    page->InputButtonUp();
  }

  // The release is posted too, so a second call in the same test counts as a fresh press.
  void BackKey() {
    engine.GetInput().PostKey(KeyCode::Escape, true, engine.UnscaledTime());
    Frames(1);
    engine.GetInput().PostKey(KeyCode::Escape, false, engine.UnscaledTime());
    Frames(1);
  }
};

TEST_F(MainScreenInput, SwipesOnTheScreenMoveTheRunner) {
  const Vector2 c{540, 960};
  // 108 is a tenth of the width, so a drag of 120 passes it by 12 pixels.
  Drag(c, c + Vector2{-120, 0});  // past 108 pixels on a 1080-pixel-wide screen
  EXPECT_EQ(hero->numberLaneNew, -1);
  Seconds(0.5f);
  Drag(c, c + Vector2{0, 120});  // past 115.2 pixels on a 1920-pixel-high screen
  EXPECT_TRUE(hero->mesStartJump);
  Seconds(1.2f);
  // A diagonal drag is vertical.
  Drag(c, c + Vector2{-150, -150});
  // The drag goes 150 pixels to the left as well, past the 108 needed for a lane change. The lane
  // staying at -1 shows that the sideways part was dropped.
  EXPECT_TRUE(hero->isDown);
  EXPECT_EQ(hero->numberLaneNew, -1);
}

TEST_F(MainScreenInput, TheBackKeyPausesARunUnlessADialogIsOpen) {
  page->mesSaveMeBox->SetActive(true);
  BackKey();
  EXPECT_FALSE(pause->ActiveSelf());
  // The closed dialog is the one difference between the two presses, so it alone explains why the
  // second one pauses.
  page->mesSaveMeBox->SetActive(false);
  BackKey();
  EXPECT_TRUE(pause->ActiveSelf());
}

TEST_F(MainScreenInput, TheBackKeyDoesNothingDuringTheStartAnimation) {
  Modules::statusGame = StatusGame::start;
  BackKey();
  EXPECT_FALSE(pause->ActiveSelf());
  EXPECT_FALSE(page->mesSetting->ActiveSelf());
  Modules::statusGame = StatusGame::menu;
  BackKey();
  EXPECT_TRUE(page->mesSetting->ActiveSelf()) << "on the menu it opens the settings";
}

}  // namespace
}  // namespace zk::test

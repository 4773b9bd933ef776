#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

// The main screen alone on a 1080 x 1920 screen; presses and drags are fed to its
// touch handlers the way the touch surface does.
class TouchInput : public ::testing::Test {
 protected:
  Engine engine;
  PageMainGame* page = nullptr;

  void SetUp() override {
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    engine.GetInput().SetScreenSize(1080, 1920);
    {
      Engine::BuildScope scene(engine);  // fields first, then Awake, as a built scene does
      GameObject* main = engine.CreateObject("containMainGame");
      GameObject* cam = engine.CreateObject("CamContent", &main->transform);
      page = cam->AddComponent<PageMainGame>();
      page->containMainGame = main;
    }
    Modules::valueSensitivity = 60;
    engine.Step(0.016f);  // first frame: reset, thresholds from the sensitivity
  }
  void Pointer(PointerPhase phase, Vector2 p) {
    engine.GetInput().PostPointer(phase, p, engine.UnscaledTime());
    engine.Step(0.016f);
    if (phase == PointerPhase::Press) page->InputButtonDown();
    if (phase == PointerPhase::Drag) page->InputButtonStay();
    if (phase == PointerPhase::Release) page->InputButtonUp();
  }
  /// The swipe a press at start followed by one drag produces ("" for none).
  std::string SwipeOf(Vector2 start, Vector2 end) {
    Pointer(PointerPhase::Press, start);
    Pointer(PointerPhase::Drag, end);
    std::string s = page->oldSwipe;
    Pointer(PointerPhase::Release, end);
    engine.Step(0.3f);  // let the double-tap window close
    return s;
  }
};

TEST_F(TouchInput, SensitivitySetsThresholds) {
  struct Case {
    int sensitivity;
    float threshold;
  } cases[] = {{60, 48}, {50, 50}, {100, 40}, {0, 60}, {55, 49}, {53, 49}, {57, 49}, {65, 47}};
  for (const Case& c : cases) {
    Modules::valueSensitivity = c.sensitivity;
    Modules::UpdateValueSensitivity();
    EXPECT_EQ(page->minSwipeDistY, c.threshold) << c.sensitivity;
    EXPECT_EQ(page->minSwipeDistX, c.threshold) << c.sensitivity;
  }
}

TEST_F(TouchInput, ThresholdsScaleWithTheScreen) {
  // 48 reference pixels of 800 on a 1920-pixel-high screen: 115.2 pixels.
  Vector2 c{540, 960};
  EXPECT_EQ(SwipeOf(c, c + Vector2{0, 115.f}), "");
  EXPECT_EQ(SwipeOf(c, c + Vector2{0, 116.f}), "up");
  EXPECT_EQ(SwipeOf(c, c + Vector2{0, -116.f}), "down");
  // Horizontally 48 of 480 on 1080 pixels: 108.
  EXPECT_EQ(SwipeOf(c, c + Vector2{108.f, 0}), "");
  EXPECT_EQ(SwipeOf(c, c + Vector2{109.f, 0}), "right");
  EXPECT_EQ(SwipeOf(c, c + Vector2{-109.f, 0}), "left");
  // An exact diagonal counts as vertical.
  EXPECT_EQ(SwipeOf(c, c + Vector2{-200.f, -200.f}), "down");
}

TEST_F(TouchInput, OnePressGivesAtMostOneSwipe) {
  Vector2 c{540, 960};
  Pointer(PointerPhase::Press, c);
  Pointer(PointerPhase::Drag, c + Vector2{-300, 0});
  EXPECT_EQ(page->oldSwipe, "left");
  EXPECT_FALSE(page->firstSwipe);
  Pointer(PointerPhase::Drag, c + Vector2{300, 0});
  EXPECT_EQ(page->oldSwipe, "left");
  Pointer(PointerPhase::Release, c);
  EXPECT_EQ(page->oldSwipe, "");
}

TEST_F(TouchInput, DoubleTapNeedsTwoPressesCloseInSpaceAndTime) {
  Vector2 c{540, 960};
  // 10 reference pixels of 480 on 1080: a radius of 22.5 pixels.
  Pointer(PointerPhase::Press, c);
  Pointer(PointerPhase::Release, c);
  Pointer(PointerPhase::Press, c + Vector2{22.5f, 0});
  EXPECT_EQ(page->oldTap, Vector2(-1000, -1000)) << "second press inside the radius is a double tap";
  Pointer(PointerPhase::Release, c);
  Pointer(PointerPhase::Press, c);
  EXPECT_EQ(page->oldTap, c) << "a third quick press starts a new pair";
  engine.Step(0.3f);
  EXPECT_EQ(page->oldTap, Vector2(-1000, -1000)) << "the pair expires after 0.25 s";
  Pointer(PointerPhase::Press, c);
  Pointer(PointerPhase::Release, c);
  Pointer(PointerPhase::Press, c + Vector2{23.f, 0});
  EXPECT_EQ(page->oldTap, c + Vector2(23.f, 0)) << "outside the radius it is a new single press";
}

TEST_F(TouchInput, PauseDiscardsAPendingSwipe) {
  Vector2 c{540, 960};
  Pointer(PointerPhase::Press, c);
  EXPECT_TRUE(page->firstSwipe);
  engine.SetTimeScale(0);
  engine.Step(0.016f);
  EXPECT_FALSE(page->firstSwipe);
  page->InputButtonStay();
  EXPECT_EQ(page->oldSwipe, "");
}

}  // namespace
}  // namespace zk::test

/*
 * Posts swipes, keys and clicks to the engine's input with a time attached, then steps the engine
 * and checks what each frame sees.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zk::test {
namespace {

TEST(Input, SwipeIsPressDragsAndReleaseOverATenthOfASecond) {
  Engine engine;
  Input& in = engine.GetInput();
  in.SetScreenSize(1080, 1920);
  in.PostSwipe(SwipeDirection::Up, 0.5);
  std::vector<std::pair<long long, PointerEvent>> seen;
  for (int i = 0; i < 60; ++i) {
    engine.Step(1.f / 60);
    // The event list covers one frame only, so events are gathered after every step, together with
    // the frame number.
    for (const PointerEvent& e : in.PointerEvents()) seen.emplace_back(engine.FrameCount(), e);
  }
  // A tenth of a second spans six frames at 60 per second: the press, five drags and the release
  // make seven events.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.front().second.phase, PointerPhase::Press);
  EXPECT_EQ(seen.back().second.phase, PointerPhase::Release);
  EXPECT_EQ(seen.front().first, 30);  // the frame that reaches 0.5 s
  EXPECT_EQ(seen.back().first, 36);   // 0.1 s later
  // 200 reference pixels up is 480 screen pixels on a 1920-pixel-high screen.
  EXPECT_NEAR(seen.back().second.position.y - seen.front().second.position.y, 480.f, 1e-3f);
  // The press lands halfway across the screen, 1080 / 2 = 540.
  EXPECT_NEAR(seen.front().second.position.x, 540.f, 1e-3f);
}

TEST(Input, KeyDownLastsOneFrame) {
  Engine engine;
  Input& in = engine.GetInput();
  in.PostKey(KeyCode::Escape, true, 0.0);
  engine.Step(0.016f);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  engine.Step(0.016f);
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  // No release was posted, so the key still counts as held; only the down edge has passed.
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
}

TEST(Input, UnmatchedClickWarnsAndMatchedClickDoesNot) {
  Engine engine;
  std::vector<std::string> warnings;
  auto old = Log::SetSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  std::vector<std::string> clicked;
  engine.GetInput().clickHandler = [&](std::string_view name) {
    // Returning false says that nothing took the click, and that is what leads to the warning.
    if (name != "ButtonPause") return false;
    clicked.emplace_back(name);
    return true;
  };
  engine.GetInput().PostClick("ButtonPause", 0);
  engine.GetInput().PostClick("Nope", 0);
  engine.Step(0.016f);
  Log::SetSink(old);
  EXPECT_EQ(clicked, std::vector<std::string>{"ButtonPause"});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Nope"), std::string::npos);
}

}  // namespace
}  // namespace zk::test

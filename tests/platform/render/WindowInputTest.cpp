// Desktop input becomes the same events the game gets from touch and scripts.

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/render/WindowInput.h"

namespace zk::test {
namespace {

// Every pointer event a frame at time now would see.
std::vector<PointerEvent> Drain(Input& in, double now) {
  in.BeginFrame(now);
  return in.PointerEvents();
}

bool Same(const std::vector<PointerEvent>& a, const std::vector<PointerEvent>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].phase != b[i].phase || !(a[i].position == b[i].position)) return false;
  return true;
}

TEST(WindowInput, KeysArePostedExactlyAsScriptedSwipesAndDoubleTaps) {
  struct Case {
    KeyCode key;
    std::function<void(Input&, double)> scripted;
  } cases[] = {
      {KeyCode::Left, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Left, t); }},
      {KeyCode::A, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Left, t); }},
      {KeyCode::Right, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Right, t); }},
      {KeyCode::D, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Right, t); }},
      {KeyCode::Up, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Up, t); }},
      {KeyCode::W, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Up, t); }},
      {KeyCode::Down, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Down, t); }},
      {KeyCode::S, [](Input& i, double t) { i.PostSwipe(SwipeDirection::Down, t); }},
      {KeyCode::Space, [](Input& i, double t) { i.PostDoubleTap(t); }},
  };
  for (const Case& c : cases) {
    Input fromKeys, fromScript;
    fromKeys.SetScreenSize(540, 960);
    fromScript.SetScreenSize(540, 960);
    WindowInput map(fromKeys);
    map.Key(c.key, true, false, 1.0);
    map.Key(c.key, true, true, 1.01);  // held: the repeat adds nothing
    map.Key(c.key, false, false, 1.02);
    c.scripted(fromScript, 1.0);
    auto keys = Drain(fromKeys, 2), script = Drain(fromScript, 2);
    EXPECT_FALSE(keys.empty());
    EXPECT_TRUE(Same(keys, script)) << static_cast<int>(c.key);
    EXPECT_FALSE(fromKeys.GetKeyDown(c.key));  // the game sees gestures, not keys
  }
}

TEST(WindowInput, QuickKeyPressesQueueTheirGesturesInsteadOfInterleaving) {
  Input in;
  WindowInput map(in);
  map.Key(KeyCode::Left, true, false, 1.0);
  map.Key(KeyCode::Right, true, false, 1.03);
  in.BeginFrame(10);
  const auto& ev = in.PointerEvents();
  ASSERT_EQ(ev.size(), 14u);  // two swipes: press, five drags, release each
  int down = 0;
  for (const PointerEvent& e : ev) {
    if (e.phase == PointerPhase::Press) {
      EXPECT_EQ(down++, 0);
    }
    if (e.phase == PointerPhase::Release) --down;
  }
  EXPECT_EQ(down, 0);
  EXPECT_LT(ev[6].position.x, ev[0].position.x);   // the first one went left
  EXPECT_GT(ev[13].position.x, ev[7].position.x);  // the second one right
}

TEST(WindowInput, EscapeIsTheBackKey) {
  Input in;
  WindowInput map(in);
  map.Key(KeyCode::Escape, true, false, 1.0);
  in.BeginFrame(1.0);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  map.Key(KeyCode::Escape, false, false, 1.1);
  in.BeginFrame(1.1);
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(in.PointerEvents().empty());
}

TEST(WindowInput, OnePointerAtATimeWithTheOriginAtTheBottomLeft) {
  Input in;
  in.SetScreenSize(540, 960);
  WindowInput map(in);
  map.PointerDown(PointerSource::Touch, 7, 100, 900, 1.0);  // near the bottom of the window
  map.PointerDown(PointerSource::Touch, 8, 400, 100, 1.0);  // a second finger: ignored
  map.PointerMove(PointerSource::Touch, 8, 410, 110, 1.01);
  map.PointerDown(PointerSource::Mouse, 0, 5, 5, 1.01);  // the mouse during a touch: ignored
  map.PointerMove(PointerSource::Touch, 7, 120, 800, 1.02);
  map.PointerUp(PointerSource::Touch, 8, 410, 110, 1.03);
  map.PointerUp(PointerSource::Touch, 7, 130, 700, 1.04);
  auto ev = Drain(in, 2);
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].phase, PointerPhase::Press);
  EXPECT_EQ(ev[0].position, (Vector2{100, 60}));
  EXPECT_EQ(ev[1].phase, PointerPhase::Drag);
  EXPECT_EQ(ev[1].position, (Vector2{120, 160}));
  EXPECT_EQ(ev[2].phase, PointerPhase::Release);
  EXPECT_EQ(ev[2].position, (Vector2{130, 260}));

  // The mouse now works; losing focus mid-drag releases where the pointer last was.
  map.PointerDown(PointerSource::Mouse, 0, 10, 950, 3.0);
  map.PointerMove(PointerSource::Mouse, 0, 20, 940, 3.01);
  map.Cancel(3.02);
  map.PointerUp(PointerSource::Mouse, 0, 30, 930, 3.03);  // already released
  ev = Drain(in, 4);
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[2].phase, PointerPhase::Release);
  EXPECT_EQ(ev[2].position, (Vector2{20, 20}));
}

}  // namespace
}  // namespace zk::test

#pragma once
// What a scripted player does to a booted game: frames at 60 per second, clicks on
// buttons by binding or name, key presses. Shared by the fixtures that drive a game.

#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace zk::test {

inline constexpr float kPlayerFrame = 1.f / 60;

/// Real seconds of frames at 60 per second.
inline void RunFrames(Engine& engine, float seconds) {
  const double until = engine.UnscaledTime() + seconds;
  while (engine.UnscaledTime() + 1e-9 < until) engine.Step(kPlayerFrame);
}

/// Frames of one fixed step (0.02 s) each, as many as fit in seconds (rounded).
inline void RunFixedSteps(Engine& engine, float seconds) {
  const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
  for (int i = 0; i < frames; ++i) engine.Step(0.02f);
}

/// Clicks the first active button bound to "Class.Method" (or named so) and runs one frame.
inline void ClickAndStep(Engine& engine, const std::string& target) {
  engine.GetInput().PostClick(target, engine.UnscaledTime());
  engine.Step(kPlayerFrame);
}

/// Presses and releases key over one frame.
inline void PressKey(Engine& engine, KeyCode key) {
  engine.GetInput().PostKey(key, true, engine.UnscaledTime());
  engine.GetInput().PostKey(key, false, engine.UnscaledTime() + kPlayerFrame);
  engine.Step(kPlayerFrame);
}

}  // namespace zk::test

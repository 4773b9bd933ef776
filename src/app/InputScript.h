#pragma once
// Scripted input for headless runs: one event per line, "SECONDS ACTION ...".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace zk {

/// Limits of an input script: a bigger one is refused rather than filling memory.
inline constexpr uint64_t kMaxScriptBytes = 64ull << 20;
inline constexpr size_t kMaxScriptEvents = 1'000'000;

struct ScriptEvent {
  enum class Kind { Tap, Press, Drag, Release, Swipe, DoubleTap, Key, Click };
  double time = 0;
  Kind kind = Kind::Tap;
  Vector2 position;  // reference space (480 x 800, y up)
  SwipeDirection swipe = SwipeDirection::Left;
  KeyCode key = KeyCode::Escape;
  std::string target;  // click
  int line = 0;
};

/// Parses script text; on the first malformed line (or the one past kMaxScriptEvents)
/// returns nullopt and sets error to "NAME:LINE: reason".
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, const std::string& name,
                                                         std::string& error);
/// Reads and parses a file. A missing or unreadable file, one that is not a regular
/// file (a folder, a pipe, a device) or is over kMaxScriptBytes is an error naming it.
std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::string& path, std::string& error);
/// Posts the events to the engine's input at their times (press/drag/release in screen pixels).
void PostScript(const std::vector<ScriptEvent>& events, Input& input);

}  // namespace zk

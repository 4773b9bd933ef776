#pragma once
// The desktop front end: a window at the display's frame rate, real frame
// times, mouse/touch/keyboard input and sound.

#include "app/AppOptions.h"

namespace zk {

/// Runs the game in a window until it is closed, the game quits or --seconds of
/// real time have passed; returns the process exit code (1 with one line on
/// standard error when no window or context can be made).
int RunWindow(const AppOptions& options);

}  // namespace zk

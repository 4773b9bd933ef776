#pragma once
// The headless front end: the same game at a fixed frame time, scripted input,
// a JSON report at the end.

#include <string>

#include "app/AppOptions.h"

namespace zk {

/// Runs the game headless; returns the process exit code. Problems are reported
/// as one line on standard error.
int RunHeadless(const AppOptions& options);

}  // namespace zk

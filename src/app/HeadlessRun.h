#pragma once
// The headless front end: the same game at a fixed frame time, scripted input,
// a JSON report at the end.

#include <string>

#include "app/AppOptions.h"

namespace zk {

class Autopilot;
class Engine;

/// What a front end adds to a fixed-time run (the screenshot's renderer).
class RunHooks {
 public:
  virtual ~RunHooks() = default;
  /// After the engine and its services exist, before the game boots; false ends the
  /// run with error as its one-line reason.
  virtual bool BeforeBoot(Engine& /*engine*/, std::string& /*error*/) { return true; }
  /// Before each frame; false stops the run (the front end was asked to quit).
  virtual bool KeepRunning(Engine& /*engine*/) { return true; }
  /// After the last frame; false makes the run fail with error.
  virtual bool AfterRun(Engine& /*engine*/, std::string& /*error*/) { return true; }
};

/// The autopilot the options ask for (--autopilot, attract mode: on in a window, off
/// headless unless --attract), installed in the engine; null when none is asked for.
Autopilot* InstallAutopilot(Engine& engine, const AppOptions& options, bool headless);

/// Runs the game at a fixed frame time for --seconds (or up to --after with a
/// screenshot); returns the process exit code. The report is written when
/// headless or when --report names a file. Problems are one line on standard error.
int RunHeadless(const AppOptions& options, RunHooks* hooks = nullptr);

}  // namespace zk

#include "app/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/InputScript.h"
#include "core/GameBoot.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopServices.h"

namespace zk {

int RunHeadless(const AppOptions& options, RunHooks* hooks) {
  std::vector<ScriptEvent> script;
  if (!options.inputFile.empty()) {
    std::string error;
    auto parsed = LoadInputScript(options.inputFile, error);
    if (!parsed) {
      std::fprintf(stderr, "zorvik: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*parsed);
  }

  EngineConfig config;
  config.seed = options.seed;
  Engine engine(config);
  engine.GetInput().SetScreenSize(options.width, options.height);
  PostScript(script, engine.GetInput());

  GameConfig game;
  game.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (std::string busy; !InstallDesktopServices(engine, game.dataDir, options.services, busy)) {
    std::fprintf(stderr, "zorvik: %s\n", busy.c_str());
    return 2;
  }
  std::string error;
  if (hooks && !hooks->BeforeBoot(engine, error)) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 1;
  }
  BootGame(engine, game);

  const float frame = static_cast<float>(1.0 / options.fps);
  // A screenshot shows the frame at --after: at least one frame has run.
  const long long frames = options.screenshotFile.empty()
                               ? std::llround(options.seconds * options.fps)
                               : std::max(1LL, std::llround(options.after * options.fps));
  for (long long i = 0; i < frames; ++i) engine.Step(frame);
  if (hooks && !hooks->AfterRun(engine, error)) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 1;
  }

  Json report = Json::MakeObject();
  report.Set("seed", static_cast<double>(options.seed));
  report.Set("seconds",
             options.screenshotFile.empty() ? options.seconds : static_cast<double>(frames) / options.fps);
  report.Set("frames", engine.FrameCount());
  report.Set("fixedSteps", engine.FixedStepCount());
  AddGameReport(report);
  PlayerPrefs::Save();
  if (!options.headless && options.reportFile.empty()) return 0;
  const std::string text = report.Dump(2) + "\n";

  if (options.reportFile.empty()) {
    std::cout << text;
  } else {
    std::ofstream out(options.reportFile, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::fprintf(stderr, "zorvik: cannot write the report to %s\n", options.reportFile.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace zk

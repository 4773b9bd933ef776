#include "app/HeadlessRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/InputScript.h"
#include "autopilot/Autopilot.h"
#include "content/GameBoot.h"
#include "platform/Device.h"
#include "content/track/TrackStage.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopServices.h"

namespace zk {

namespace {

// The report's file, opened before the run so that a missing folder or a denied
// file fails at once rather than after the whole run.
class ReportFile {
 public:
  ~ReportFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Open(const std::string& path, std::string& error) {
    // Without O_NONBLOCK a pipe with no reader would block here for ever; with it,
    // that open fails (ENXIO) and any other file opens as usual.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno == ENXIO) {
      error = "cannot write the report to " + path + ": no program reads that pipe";
      return false;
    }
    if (fd_ < 0) return Fail(path, error);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
  }
  /// Writes all of text and closes; false with the reason (a full disk shows here).
  bool Write(const std::string& path, const std::string& text, std::string& error) {
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(path, error);
      done += static_cast<size_t>(n);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(path, error);
    return true;
  }

 private:
  static bool Fail(const std::string& path, std::string& error) {
    error = "cannot write the report to " + path + ": " + std::strerror(errno ? errno : EIO);
    return false;
  }
  int fd_ = -1;
};

}  // namespace

Autopilot* InstallAutopilot(Engine& engine, const AppOptions& options, bool headless) {
  AutopilotSettings settings;
  settings.playing = options.autopilot;
  // Scripted headless runs stay as their scripts make them unless asked.
  settings.attract = options.attractGiven ? options.attract : !headless;
  settings.reactionSeconds = static_cast<float>(options.reactionSeconds);
  settings.trace = std::getenv("ZORVIK_AUTOPILOT_TRACE") != nullptr;
  if (!settings.playing && !settings.attract) return nullptr;
  return &Autopilot::Install(engine, TrackStage::GameContent(), settings);
}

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
  ReportFile reportFile;
  if (!options.reportFile.empty()) {
    std::string error;
    if (!reportFile.Open(options.reportFile, error)) {
      std::fprintf(stderr, "zorvik: %s\n", error.c_str());
      return 2;
    }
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
  // Free-reward timers and the day's missions read this clock, not the computer's.
  UseHeadlessClock(options.clockStart.value_or(kHeadlessClockStart));
  // Nobody watches this run: addresses for the browser are logged, never opened.
  if (auto* device = dynamic_cast<DesktopDevice*>(&Device::Backend())) device->SetRecordOnly(true);
  std::string error;
  if (hooks && !hooks->BeforeBoot(engine, error)) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 1;
  }
  BootGame(engine, game);
  Autopilot* autopilot = InstallAutopilot(engine, options, options.headless);

  const float frame = static_cast<float>(1.0 / options.fps);
  // A screenshot shows the frame at --after: at least one frame has run.
  const long long frames = options.screenshotFile.empty()
                               ? std::llround(options.seconds * options.fps)
                               : std::max(1LL, std::llround(options.after * options.fps));
  for (long long i = 0; i < frames; ++i) {
    if (hooks && !hooks->KeepRunning(engine)) {
      std::fprintf(stderr, "zorvik: stopped at %.2f s of game time, before the end of the run\n",
                   engine.UnscaledTime());
      return 1;
    }
    engine.Step(frame);
  }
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
  if (autopilot) autopilot->AddReport(report);
  PlayerPrefs::Save();
  if (!options.headless && options.reportFile.empty()) return 0;
  const std::string text = report.Dump(2) + "\n";

  if (options.reportFile.empty()) {
    std::cout << text << std::flush;
    if (!std::cout) {
      std::fprintf(stderr, "zorvik: cannot write the report to standard output\n");
      return 1;
    }
  } else if (!reportFile.Write(options.reportFile, text, error)) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace zk

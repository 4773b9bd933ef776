/*
 * Runs the game in a window at real speed. The input script is loaded first, so a bad one ends the
 * run before a window opens; the game boots only after engine, services, sound and drawing are set
 * up. Each pass of the loop pumps window events, steps the engine by the measured time and sleeps
 * if the display did not pace it. Locals are destroyed in reverse order, so window and renderer
 * outlive the engine that draws through them.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "autopilot/Autopilot.h"
#include "content/GameBoot.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/AudioDevice.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowClipboard.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopServices.h"

namespace zk {

int RunWindow(const AppOptions& options) {
  std::vector<ScriptEvent> script;
  std::string error;
  if (!options.inputFile.empty()) {
    auto parsed = LoadInputScript(options.inputFile, error);
    if (!parsed) {
      std::fprintf(stderr, "zorvik: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*parsed);
  }

  Window window;
  WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  Renderer renderer;
  if (!window.Open(wo, error) || !renderer.Init(error)) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 1;
  }

  renderer.SetRenderScale(options.renderScale);
  Clipboard::SetBackend(MakeWindowClipboard());

  EngineConfig config;
  config.seed = options.seed;
  Engine engine(config);
  // The size comes before PostScript, which converts the script's positions to this screen's
  // pixels as it posts them.
  engine.GetInput().SetScreenSize(window.Width(), window.Height());
  PostScript(script, engine.GetInput());

  GameConfig game;
  game.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (std::string busy; !InstallDesktopServices(engine, game.dataDir, options.services, busy)) {
    std::fprintf(stderr, "zorvik: %s\n", busy.c_str());
    return 2;
  }
  AudioDevice audio;
  audio.Open(AudioSystem::Install(engine).GetMixer());
  InterfacePass interface;
  renderer.SetOverlaySource([&](OverlayDrawList& list, int, int) { interface.Fill(engine, list); });
  engine.AddSystem<RenderSystem>(renderer, window);
  BootGame(engine, game);
  Autopilot* autopilot = InstallAutopilot(engine, options, false);

  // Real frame times, capped so that a stall (a dragged window) is not one giant step.
  constexpr double kLongestFrame = 0.25;
  double last = Window::Clock();
  double frame = 1.0 / window.RefreshRate();
  for (;;) {
    // A touch or key of the player's own (any event the window posts) takes control back.
    const long long posted = engine.GetInput().PostedCount();
    if (!window.PumpEvents(engine.GetInput(), engine.UnscaledTime()) || DesktopQuitRequested()) break;
    // Script and autopilot events are posted outside PumpEvents, so a changed count here comes
    // from the window.
    if (autopilot && engine.GetInput().PostedCount() != posted) autopilot->HandBack();
    const double now = Window::Clock();
    const double dt = std::clamp(now - last, 0.0, kLongestFrame);
    last = now;
    // A 2 s stall gives a step of 0.25 s. When no time was measured, the last target frame length
    // is used, so the step is not zero.
    engine.Step(static_cast<float>(dt > 0 ? dt : frame));
    if (options.secondsGiven && engine.UnscaledTime() >= options.seconds) break;
    // Pace to the display rate (or the game's asked rate) when the swap did not
    // wait for the display: no vertical sync, or a driver that ignores it.
    int target = window.RefreshRate();
    if (auto* d = dynamic_cast<DesktopDevice*>(&Device::Backend()); d && d->TargetFrameRate() > 0)
      target = d->TargetFrameRate();
    frame = 1.0 / std::max(1, target);
    // At 60 Hz a frame is 16.7 ms. If the pass took 4 ms, 12.7 are spare, more than half, so the
    // swap did not wait and the thread sleeps. A negative spare makes sleep_for return at once.
    const double spare = frame - (Window::Clock() - now);
    if (!window.HasVSync() || spare > frame * 0.5)
      std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
  PlayerPrefs::Save();
  return 0;
}

}  // namespace zk

// Frame times at 1080 x 1920, drawn offscreen with the real renderer (on CI and
// this machine: Mesa's software rasteriser):
//  - main_screen: the game's own main screen, booted as the game boots;
//  - running game: a run of the real game on the real track with its interface
//    (score, coins, buttons), the runner at full speed among the obstacles.
// A frame is the game's step and its drawing, frame after frame, as a game
// loop runs them: the time from one frame's start to the next's. A renderer
// may finish a frame while it draws the next (a GPU works a frame behind the
// CPU; on a software rasteriser the scene's stretch overlaps the next scene).
// The "alone" lines time a frame drawn by itself and waited for, start to
// finished picture: its latency.
// The split lines say what the frame costs: the renderer's call (submit), the
// CPU time of every thread (the rasteriser's too), the frame without the
// interface, with the scene at full size (render scale 1: the path a phone's
// GPU takes, the scene and the interface drawn straight into the frame) and at
// half the size.
// The last line is the headline: the running game's median.
//
// The 3D scene is drawn at the renderer's automatic render scale (below 1 on a
// software rasteriser) unless --render-scale says otherwise; the
// render_frame_scale_1 lines always draw it at 1.
//
// usage: bench_render [frames] [--png FILE] [--render-scale S]   (FILE: the running game's frame)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/PngFile.h"
#include "support/TrackRun.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1080, kHeight = 1920;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of every thread of the process (the rasteriser's too): the work a
// frame costs, whatever else shares the cores.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Samples {
  std::vector<double> frame, submit, cpu;
  double Median(std::vector<double> v) const {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
  double P95(std::vector<double> v) const {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 95 / 100)];
  }
};

enum class Timing { kLoop, kAlone };

// Steps and draws n frames. In a loop a frame's time runs from the start of its
// step to the start of the next frame's, as a window's frame would but for the
// swap; alone, each frame is also waited for until its picture is finished.
Samples Run(const std::function<void()>& step, zk::Renderer& renderer, int n, int width = kWidth,
            int height = kHeight, Timing timing = Timing::kLoop) {
  Samples s;
  for (int i = 0; i < n; ++i) {
    const double c0 = CpuMs();
    auto t0 = Clock::now();
    step();
    auto t1 = Clock::now();
    renderer.Render(width, height);
    auto t2 = Clock::now();
    if (timing == Timing::kAlone) renderer.Finish();
    auto t3 = Clock::now();
    s.cpu.push_back(CpuMs() - c0);
    s.frame.push_back(Ms(t0, t3));
    s.submit.push_back(Ms(t1, t2));
  }
  renderer.Finish();
  return s;
}

void Print(const char* name, const Samples& s) {
  std::printf("%s_ms_median=%.3f\n%s_ms_p95=%.3f\n%s_cpu_ms_median=%.3f\n", name, s.Median(s.frame), name,
              s.P95(s.frame), name, s.Median(s.cpu));
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 240;
  std::string png;
  float scale = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
      png = argv[++i];
    else if (std::strcmp(argv[i], "--render-scale") == 0 && i + 1 < argc)
      scale = static_cast<float>(std::atof(argv[++i]));
    else
      frames = std::max(30, std::atoi(argv[i]));
  }

  std::string error;
  zk::OffscreenRenderer offscreen;
  zk::Renderer& renderer = offscreen.renderer;
  if (!offscreen.Open(kWidth, kHeight, error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  renderer.SetRenderScale(scale);
  std::printf("driver: %s\nrender scale: %.3f\n", renderer.DriverDescription().c_str(),
              static_cast<double>(renderer.RenderScale(kWidth, kHeight)));

  // The main screen, as the game builds it (its pages and dialogs; no 3D scene yet).
  {
    zk::Engine engine;
    engine.GetInput().SetScreenSize(kWidth, kHeight);
    zk::GameConfig game;
    game.dataDir = (std::filesystem::temp_directory_path() / "zorvik-bench-render").string();
    zk::BootGame(engine, game);
    for (int i = 0; i < 180 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(1.f / 60);
    for (int i = 0; i < 60; ++i) engine.Step(1.f / 60);
    zk::InterfacePass interface;
    renderer.SetOverlaySource([&](zk::OverlayDrawList& list, int, int) { interface.Fill(engine, list); });
    auto step = [&] { engine.Step(1.f / 60); };
    Run(step, renderer, 10);
    Samples menu = Run(step, renderer, frames / 2);
    std::printf("main screen (%s): %d interface elements, %d glyphs, %d overlay triangles\n",
                engine.ActiveScene().c_str(), interface.Elements(), interface.Glyphs(),
                renderer.Stats().overlayTriangles);
    Print("main_screen", menu);
    renderer.SetOverlaySource(nullptr);
  }

  // A run of the real game on the real track, its interface included; the run
  // goes on through scene changes, bonus roads and continues (see TrackRun).
  zk::Engine engine;
  engine.GetInput().SetScreenSize(kWidth, kHeight);
  zk::TrackRun::Options options;
  options.flightEvery = 1e9f;  // one place all along: frames stay comparable
  options.bonusEvery = 1e9f;
  options.crashEvery = 1e9f;
  zk::TrackRun run(engine, options);
  if (!run.Start(error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  zk::InterfacePass interface;
  bool overlay = true;
  renderer.SetOverlaySource([&](zk::OverlayDrawList& list, int, int) {
    if (overlay) interface.Fill(engine, list);
  });
  auto step = [&] { run.Frame(); };
  Run(step, renderer, 180);  // warm-up: uploads, shader variants, the start of the run
  if (!png.empty() && !zk::WritePng(renderer.Capture(), png, error))
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
  const zk::RenderStats stats = renderer.Stats();
  Samples full = Run(step, renderer, frames);
  overlay = false;
  Samples alone = Run(step, renderer, frames / 2, kWidth, kHeight, Timing::kAlone);
  Samples noOverlay = Run(step, renderer, frames / 2);
  overlay = true;
  if (!renderer.UseOffscreen(kWidth / 2, kHeight / 2, error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  Samples half = Run(step, renderer, frames / 2, kWidth / 2, kHeight / 2);
  // Scale 1 last: the frames timed above stay the same stretch of the run.
  if (!renderer.UseOffscreen(kWidth, kHeight, error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  renderer.SetRenderScale(1);
  Run(step, renderer, 10);  // the interface's first uploads on this path
  Samples wholeScene = Run(step, renderer, frames / 2);

  std::printf(
      "running game (%s): %d draw calls, %d triangles, %d culled, %d overlay triangles per frame; "
      "%d interface elements; %d frames\n",
      engine.ActiveScene().c_str(), stats.drawCalls, stats.triangles, stats.culled, stats.overlayTriangles,
      interface.Elements(), frames);
  std::printf("render_submit_ms_median=%.3f\n", full.Median(full.submit));
  std::printf("render_frame_cpu_ms_median=%.3f\n", full.Median(full.cpu));
  Print("render_frame_alone", alone);
  Print("render_frame_no_interface", noOverlay);
  Print("render_frame_540x960", half);
  Print("render_frame_scale_1", wholeScene);
  std::printf("render_frame_ms_p95=%.3f\n", full.P95(full.frame));
  std::printf("render_frame_ms_median=%.3f\n", full.Median(full.frame));
  return 0;
}

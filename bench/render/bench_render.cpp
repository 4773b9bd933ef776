// Frame times of the renderer at 1080 x 1920, drawn offscreen with the real
// renderer (on CI and this machine: Mesa's software rasteriser):
//  - main_screen: the game's own main screen, booted as the game boots;
//  - running game: a curved three-lane track of about 500 parts (beds, rails,
//    barriers, trains, coins, houses) under fog and a clouded sky, a runner,
//    blob shadows and about 50 interface quads, scrolling as in a run.
// Each frame steps the engine, draws and waits for the frame to be finished.
// The split lines say what the frame costs: drawing calls and vertex work on
// this thread (submit), rasterising after it (wait), and the frame without the
// interface, without the world's parts, without textures, and at half size.
// The last line is the headline: the running game's median.
//
// The 3D scene is drawn at the renderer's automatic render scale (below 1 on a
// software rasteriser) unless --render-scale says otherwise.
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

#include "TrackScene.h"
#include "core/GameBoot.h"
#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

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

// Steps and draws n frames; the time of a frame is its drawing until finished.
Samples Run(zk::Engine& engine, zk::Renderer& renderer, int n, int width = kWidth, int height = kHeight) {
  Samples s;
  for (int i = 0; i < n; ++i) {
    engine.Step(1.f / 60);
    const double c0 = CpuMs();
    auto t0 = Clock::now();
    renderer.Render(width, height);
    auto t1 = Clock::now();
    renderer.Finish();
    auto t2 = Clock::now();
    s.cpu.push_back(CpuMs() - c0);
    s.frame.push_back(Ms(t0, t2));
    s.submit.push_back(Ms(t0, t1));
  }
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

  zk::Window window;
  std::string error;
  zk::WindowOptions wo;
  wo.offscreen = true;
  wo.width = wo.height = 64;
  zk::Renderer renderer;
  if (!window.Open(wo, error) || !renderer.Init(error) || !renderer.UseOffscreen(kWidth, kHeight, error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }
  renderer.SetRenderScale(scale);
  std::printf("driver: %s\nrender scale: %.3f\n", renderer.DriverDescription().c_str(),
              static_cast<double>(renderer.RenderScale()));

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
    Run(engine, renderer, 10);
    Samples menu = Run(engine, renderer, frames / 2);
    std::printf("main screen (%s): %d interface elements, %d glyphs, %d overlay triangles\n",
                engine.ActiveScene().c_str(), interface.Elements(), interface.Glyphs(),
                renderer.Stats().overlayTriangles);
    Print("main_screen", menu);
    renderer.SetOverlaySource(nullptr);
  }

  zk::Engine engine;
  engine.GetInput().SetScreenSize(kWidth, kHeight);
  zk::bench::TrackScene scene = zk::bench::BuildTrackScene(engine);
  bool overlay = true;
  renderer.SetOverlaySource([&](zk::OverlayDrawList& list, int w, int h) {
    if (overlay) zk::bench::FillTrackOverlay(list, w, h);
  });
  Run(engine, renderer, 30);  // warm-up: uploads, shader variants
  if (!png.empty() && !zk::WritePng(renderer.Capture(), png, error))
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
  const zk::RenderStats stats = renderer.Stats();
  Samples full = Run(engine, renderer, frames);

  overlay = false;
  Samples noOverlay = Run(engine, renderer, frames / 2);
  overlay = true;
  scene.world->SetActive(false);
  Samples noWorld = Run(engine, renderer, frames / 2);
  scene.world->SetActive(true);
  zk::bench::SetTextures(scene, false);
  Samples noTextures = Run(engine, renderer, frames / 2);
  zk::bench::SetTextures(scene, true);
  renderer.UseOffscreen(kWidth / 2, kHeight / 2, error);
  Samples half = Run(engine, renderer, frames / 2, kWidth / 2, kHeight / 2);

  std::printf(
      "running game: %d renderers, %d blob shadows; %d draw calls, %d triangles, %d culled, %d overlay "
      "triangles per frame; %d frames\n",
      scene.renderers, scene.blobShadows, stats.drawCalls, stats.triangles, stats.culled,
      stats.overlayTriangles, frames);
  std::printf("render_submit_ms_median=%.3f\n", full.Median(full.submit));
  std::printf("render_frame_cpu_ms_median=%.3f\n", full.Median(full.cpu));
  Print("render_frame_no_interface", noOverlay);
  Print("render_frame_sky_runner_interface_only", noWorld);
  Print("render_frame_no_textures", noTextures);
  Print("render_frame_540x960", half);
  std::printf("render_frame_ms_p95=%.3f\n", full.P95(full.frame));
  std::printf("render_frame_ms_median=%.3f\n", full.Median(full.frame));
  return 0;
}

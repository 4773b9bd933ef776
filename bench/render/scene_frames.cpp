// Frames of a whole run for judging the look: the real game on the real track,
// drawn offscreen by the real renderer with its interface, one picture every few
// seconds of play. Balloon flights and bonus roads come often, so one run passes
// through every normal and bonus scene. Each file is named by its time and scene:
// OUTDIR/frame-<seconds>-<scene>.png. scripts/measure-frame.py reads them.
//
// usage: scene_frames OUTDIR [--size WxH] [--every S] [--seconds S]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/track/TrackStage.h"
#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/TrackRun.h"
#include "track/TerrainController.h"
#include "track/TrackData.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scene_frames OUTDIR [--size WxH] [--every S] [--seconds S]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  int width = 1080, height = 1920;
  float every = 5, seconds = 160;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 &&
        width > 0 && height > 0)
      continue;
    if (std::strcmp(argv[i], "--every") == 0 && (every = static_cast<float>(std::atof(argv[i + 1]))) > 0)
      continue;
    if (std::strcmp(argv[i], "--seconds") == 0 && (seconds = static_cast<float>(std::atof(argv[i + 1]))) > 0)
      continue;
    std::fprintf(stderr, "scene_frames: bad option %s %s\n", argv[i], argv[i + 1]);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  zk::Window window;
  std::string error;
  zk::WindowOptions wo;
  wo.offscreen = true;
  wo.width = wo.height = 64;
  zk::Renderer renderer;
  if (!window.Open(wo, error) || !renderer.Init(error) || !renderer.UseOffscreen(width, height, error)) {
    std::fprintf(stderr, "scene_frames: %s\n", error.c_str());
    return 1;
  }

  zk::Engine engine;
  engine.GetInput().SetScreenSize(width, height);
  zk::TrackRun::Options options;
  options.flightEvery = 24;  // a new normal scene about every half minute
  options.bonusEvery = 50;
  options.crashEvery = 1e9f;
  zk::TrackRun run(engine, options);
  if (!run.Start(error)) {
    std::fprintf(stderr, "scene_frames: %s\n", error.c_str());
    return 1;
  }
  zk::InterfacePass interface;
  renderer.SetOverlaySource([&](zk::OverlayDrawList& list, int, int) { interface.Fill(engine, list); });
  const auto& scenes = zk::TrackStage::GameContent().scenes;
  const int frames = static_cast<int>(seconds * options.fps), step = static_cast<int>(every * options.fps);
  for (int f = 1; f <= frames; ++f) {
    run.Frame();
    if (f % step != 0) continue;
    renderer.Render(width, height);
    const int index = run.Track() ? run.Track()->indexScenesNow : -1;
    const std::string scene = index >= 0 && index < static_cast<int>(scenes.size())
                                  ? scenes[static_cast<size_t>(index)].name
                                  : "none";
    char name[64];
    std::snprintf(name, sizeof name, "frame-%03d-%s.png",
                  static_cast<int>(static_cast<float>(f) / options.fps), scene.c_str());
    if (!zk::WritePng(renderer.Capture(), (out / name).string(), error)) {
      std::fprintf(stderr, "scene_frames: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", (out / name).string().c_str());
  }
  for (const std::string& p : run.Problems()) std::fprintf(stderr, "scene_frames: %s\n", p.c_str());
  return 0;
}

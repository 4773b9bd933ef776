// Ten minutes (by default) of a whole game in play on the real track, with
// scene changes, bonus roads and continues. Exits non-zero on any problem.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "support/TrackRun.h"
#include "track/TerrainController.h"

int main(int argc, char** argv) {
  double minutes = 10;
  uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  zk::Device::SetBackend(nullptr);
  zk::EngineConfig config;
  config.seed = seed;
  zk::Engine engine(config);
  zk::TrackRun run(engine, {});
  std::string error;
  if (!run.Start(error)) {
    std::fprintf(stderr, "track_stress: %s\n", error.c_str());
    return 2;
  }
  const long long frames = static_cast<long long>(minutes * 60 * 60);
  for (long long i = 0; i < frames; ++i) run.Frame();
  const zk::TrackRun::Stats& s = run.GetStats();
  std::printf("frames=%lld\nplay_seconds=%.1f\nrecycles=%lld\nflights=%d\nbonus_roads=%d\ncrashes=%d\n",
              s.frames, static_cast<double>(s.frames) / 60.0, s.recycles, s.flights, s.bonusRoads, s.crashes);
  std::printf("score=%.0f\ntop_speed=%.3f\nspeed_now=%.3f\n", static_cast<double>(zk::Modules::scorePlayer),
              static_cast<double>(s.topSpeed), static_cast<double>(zk::Modules::speedGame));
  for (const std::string& p : run.Problems()) std::fprintf(stderr, "problem: %s\n", p.c_str());
  std::printf("problems=%zu\n", run.Problems().size());
  return run.Problems().empty() ? 0 : 1;
}

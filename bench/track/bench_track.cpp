// Per-frame cost of the whole game headless (logic and physics) while a run
// streams the real track: the median frame, and the worst one, which is where
// a segment is recycled and the next one attached, or a scene changes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "support/TrackRun.h"

int main() {
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  zk::Device::SetBackend(nullptr);
  zk::Engine engine;
  zk::TrackRun::Options options;
  // The three intervals differ, so flights, bonus roads and crashes mostly fall at different
  // moments, and the worst frame is taken from a run that mixes them.
  options.flightEvery = 40;
  options.bonusEvery = 75;
  options.crashEvery = 55;
  zk::TrackRun run(engine, options);
  std::string error;
  const auto loadStart = std::chrono::steady_clock::now();
  if (!run.Start(error)) {
    std::fprintf(stderr, "bench_track: %s\n", error.c_str());
    return 2;
  }
  const double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();

  // The first 120 frames are played but not timed, which keeps start-up work out of the samples.
  // The timed part is 10800 frames, three minutes at 60 a second.
  constexpr int kWarmUp = 120, kFrames = 3 * 60 * 60;
  for (int i = 0; i < kWarmUp; ++i) run.Frame();
  std::vector<double> all, recycling;
  all.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    // The same call plays the frame and tells whether a segment was recycled, so the recycling
    // samples are a subset of the full list.
    const bool recycled = run.Frame();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    all.push_back(us);
    if (recycled) recycling.push_back(us);
  }
  std::vector<double> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  // Scaling by the size less one keeps the index in range up to q = 1. With 10800 samples, 0.5
  // gives 5399.5, cut to 5399.
  const auto at = [&](double q) {
    return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
  };
  // A run without recycling reports 0, since there is no largest element to read in an empty list.
  const double recycleMax = recycling.empty() ? 0 : *std::max_element(recycling.begin(), recycling.end());
  const zk::TrackRun::Stats& s = run.GetStats();
  std::printf("loading_ms=%.1f\n", loadMs);
  std::printf("frames=%zu\nrecycle_frames=%zu\nflights=%d\nbonus_roads=%d\ncrashes=%d\n", all.size(),
              recycling.size(), s.flights, s.bonusRoads, s.crashes);
  std::printf("problems=%zu\n", run.Problems().size());
  std::printf("game_frame_us_p90=%.1f\ngame_frame_us_p99=%.1f\nrecycle_frame_us_max=%.1f\n", at(0.9),
              at(0.99), recycleMax);
  std::printf("game_frame_us_median=%.1f\n", at(0.5));
  std::printf("game_frame_us_max=%.1f\n", sorted.back());
  // Problems met during play give exit code 1, apart from the 2 used when the run cannot start.
  return run.Problems().empty() ? 0 : 1;
}

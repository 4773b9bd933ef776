// Costs the frame loop pays for the services: one protected save (two values and a
// durable flush) and mixing a buffer of sixteen voices.
//
//   bench_services [DIR]   DIR holds the scratch store (default: the working directory,
//                          so the figure reflects a real disk rather than a RAM disk)

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/Mixer.h"
#include "platform/services/SqlitePreferences.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  // --- mixer ---
  zk::Mixer mixer(48000, 2);
  for (int i = 0; i < 16; ++i)
    mixer.Play(
        zk::AudioSynth::Tone("t", zk::Waveform::Sine, 220.f + 30.f * static_cast<float>(i), 2.f, 0.05f),
        {0.75f + 0.02f * static_cast<float>(i), 0.8f, true});
  std::vector<int16_t> pcm(2 * 512);
  std::vector<double> mixUs;
  for (int i = 0; i < 3000; ++i) {
    auto t0 = Clock::now();
    mixer.Render(pcm.data(), 512);
    mixUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const double bufferUs = 512.0 / 48000.0 * 1e6;
  std::printf("mixer_voices=16 buffer_frames=512\n");
  std::printf("mixer_render_us_median=%.2f\n", Percentile(mixUs, 0.5));
  std::printf("mixer_render_us_p99=%.2f\n", Percentile(mixUs, 0.99));
  std::printf("mixer_share_of_realtime_percent=%.3f\n", 100.0 * Percentile(mixUs, 0.5) / bufferUs);

  // --- preference store ---
  std::string base = argc > 1 ? argv[1] : std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::path(base) / "bench-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "cannot make a scratch directory in %s\n", base.c_str());
    return 1;
  }
  std::vector<double> saveMs, commitMs;
  {
    auto store = zk::OpenSqlitePreferences(pattern);
    for (int i = 0; i < 60; ++i) store->SetString("key" + std::to_string(i), "0;0;0");  // a realistic table
    store->Flush();
    for (int i = 0; i < 400; ++i) {
      const std::string key = "key" + std::to_string(i % 60);
      auto t0 = Clock::now();
      store->SetString(key, std::to_string(i));
      store->SetString(key + "mh", std::to_string(i * 7));
      store->Flush();
      saveMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The same saves waited for until they are on disk: what the game thread no longer waits for.
    for (int i = 0; i < 200; ++i) {
      const std::string key = "key" + std::to_string(i % 60);
      auto t0 = Clock::now();
      store->SetString(key, std::to_string(i));
      store->SetString(key + "mh", std::to_string(i * 7));
      store->WaitUntilWritten();
      commitMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  std::filesystem::remove_all(pattern);
  std::printf("prefs_saves=%zu dir=%s\n", saveMs.size(), base.c_str());
  std::printf("prefs_save_ms_p95=%.3f\n", Percentile(saveMs, 0.95));
  std::printf("prefs_save_ms_max=%.3f\n", Percentile(saveMs, 1.0));
  std::printf("prefs_commit_ms_median=%.3f\n", Percentile(commitMs, 0.5));
  std::printf("prefs_commit_ms_p95=%.3f\n", Percentile(commitMs, 0.95));
  std::printf("prefs_save_ms_median=%.3f\n", Percentile(saveMs, 0.5));
  return 0;
}

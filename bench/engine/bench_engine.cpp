// Engine overhead per frame: 5,000 active behaviours with empty per-frame and
// fixed-step hooks, 60 frames per second (so most frames run one fixed step).
// Prints the distribution; the last line is the headline figure.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

struct Empty : zk::Behaviour {
  void Update() override {}
  void FixedUpdate() override {}
  void LateUpdate() override {}
};

}  // namespace

int main(int argc, char** argv) {
  int frames = 3000;
  if (argc > 1) frames = std::max(100, std::atoi(argv[1]));
  zk::Engine engine;
  constexpr int kBehaviours = 5000;
  // A realistic shape: 500 parents with 9 children each, every object with one behaviour.
  for (int p = 0; p < kBehaviours / 10; ++p) {
    zk::GameObject* parent = engine.CreateObject("Parent");
    parent->AddComponent<Empty>();
    for (int c = 0; c < 9; ++c) engine.CreateObject("Child", &parent->transform)->AddComponent<Empty>();
  }
  for (int i = 0; i < 60; ++i) engine.Step(1.f / 60);  // warm-up: starts, caches

  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(1.f / 60);
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  auto pct = [&](double p) { return ms[static_cast<size_t>(p * static_cast<double>(ms.size() - 1))]; };
  std::printf("behaviours=%d frames=%d fixed_steps=%lld\n", kBehaviours, frames, engine.FixedStepCount());
  std::printf("engine_frame_ms_p95=%.4f\n", pct(0.95));
  std::printf("engine_frame_ms_max=%.4f\n", ms.back());
  std::printf("engine_frame_ms_median=%.4f\n", pct(0.5));
  return 0;
}

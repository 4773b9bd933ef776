// What the runner costs: building the rosters (figures, clips, boards) and one
// frame of a runner at work (glides, jumps, rolls over sliding obstacles) with its
// physics and animation, without the rest of the game.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/characters/RosterData.h"
#include "content/characters/Rosters.h"
#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PlayerPrefs.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "runner/HeroController.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The size is applied as the object's local scale, while the collider is added without dimensions
// of its own. Callers pass the centre, so a floor one unit thick is centred at y = -0.5 to put its
// top at 0.
zk::GameObject* Box(zk::Engine& e, zk::Vector3 c, zk::Vector3 size, const char* layer) {
  zk::GameObject* o = e.CreateObject("Box");
  o->transform.SetPosition(c);
  o->transform.SetLocalScale(size);
  o->AddComponent<zk::BoxCollider>();
  o->layer = zk::LayerMask::NameToLayer(layer);
  return o;
}

}  // namespace

int main() {
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  zk::Device::SetBackend(nullptr);
  std::vector<std::string> errors;
  const zk::RosterContent roster = zk::RosterLoader::LoadFile(zk::RosterLoader::DefaultPath(), errors);
  if (!errors.empty()) {
    std::fprintf(stderr, "bench_runner: %s\n", errors.front().c_str());
    return 2;
  }

  // The clock starts after the engine is constructed and is read before it is destroyed, so
  // neither counts. The first build is kept apart because it may carry one-time work that the
  // second no longer pays.
  double firstBuild = 0, laterBuild = 0;
  for (int i = 0; i < 2; ++i) {
    zk::Engine engine;
    const auto t0 = Clock::now();
    zk::Rosters::Build(roster);
    (i == 0 ? firstBuild : laterBuild) = Ms(t0, Clock::now());
  }

  zk::Engine engine;
  zk::AnimationSystem::Install(engine);
  zk::Physics::Install(engine);
  Box(engine, {0, -0.5f, 150}, {26, 1, 400}, "KVL-Terrain");
  zk::GameObject* runner = engine.Instantiate(zk::Rosters::CharacterPrefab(roster.characters.front()));
  runner->transform.SetPosition({0, 0.05f, 0});
  auto* hero = runner->GetComponent<zk::HeroController>();
  zk::Modules::mainCharacter = runner;
  zk::Modules::gameGuide = "NO";
  zk::Modules::statusGame = zk::StatusGame::play;
  hero->SetupShowMenu(0);
  hero->ReStart();

  constexpr float kFrame = 1.0f / 60.0f;
  // One minute of play: 3600 steps of 1/60 s.
  constexpr int kFrames = 60 * 60;
  std::vector<double> us;
  us.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    // Keep it busy: an action every half second, lanes swept both ways.
    switch (i % 120) {
      // The moves are made before the clock starts, so a sample holds what the step does with a
      // move, not the call itself. The cycle lasts 120 frames, two seconds, and runs 30 times.
      case 0: hero->MoveLeft(true); break;
      case 30: hero->MoveUp(true); break;
      case 60: hero->MoveRight(true); break;
      case 90: hero->MoveDown(true); break;
      default: break;
    }
    // Set again before each step, so that a status changed during an earlier frame cannot stop the
    // runner for the rest of the measurement.
    zk::Modules::statusGame = zk::StatusGame::play;
    const auto t0 = Clock::now();
    engine.Step(kFrame);
    us.push_back(Ms(t0, Clock::now()) * 1000.0);
  }
  std::sort(us.begin(), us.end());
  std::printf("roster_build_first_ms=%.1f\nroster_build_ms=%.1f\n", firstBuild, laterBuild);
  // With 3600 sorted samples the index is 3600 * 99 / 100 = 3564, which leaves 35 slower frames
  // above it; the maximum is the last sample.
  std::printf("runner_frame_us_p99=%.1f\nrunner_frame_us_max=%.1f\n", us[us.size() * 99 / 100], us.back());
  std::printf("runner_frame_us_median=%.1f\n", us[us.size() / 2]);
  return 0;
}

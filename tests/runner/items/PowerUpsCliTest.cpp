// The real binary playing scripted runs over the shipped track that take every
// power-up, or a balloon, as the report's "pickups" and "powerUps" show.
//
// The script is not timed by hand: a probe plays the same headless game in this
// process first (the same front end, seed and saved progress, so the same track)
// and steers by what the track really lays down: it swipes towards the nearest
// power-up pickup still missing, dodges the obstacles it sees (another lane, a jump
// or a roll) and calls a board whenever none is under the runner. What it posted is
// the script the binary then plays, and the binary must collect exactly what the
// probe collected. A change of scenery or timing changes the script, not the outcome.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "runner/HeroController.h"
#include "support/FreshGameState.h"
#include "support/GameLaunch.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"
#include "track/PickupTally.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackCheck.h"

namespace zk::test {
namespace {

constexpr TypeItems kPowerUps[] = {TypeItems::sneaker,    TypeItems::magnet, TypeItems::jetpack,
                                   TypeItems::trampoline, TypeItems::xpoint, TypeItems::hoverbike};
constexpr double kFps = 60;

/// Plays the game in this process and writes down the input that takes every wanted pickup.
class RouteProbe : public RunHooks {
 public:
  /// Game time after which the probe gives up, and the pickups it steers to (each to be started once).
  explicit RouteProbe(double limitSeconds,
                      std::vector<TypeItems> wanted = {std::begin(kPowerUps), std::end(kPowerUps)})
      : limitFrames_(std::llround(limitSeconds * kFps)), wanted_(std::move(wanted)) {}

  /// The script played so far.
  const std::string& Script() const { return script_; }
  /// Seconds the run lasts: until every power-up was taken and the runner is back on the
  /// ground, and a second or two more; 0 when the limit or the run's end came first.
  double Seconds() const { return endFrame_ > 0 ? static_cast<double>(endFrame_) / kFps : 0; }
  /// The tallies when the probe stopped.
  const PickupTally::Counts& Pickups() const { return pickups_; }
  const PickupTally::Counts& PowerUps() const { return powerUps_; }

  bool KeepRunning(Engine& engine) override {
    if (frames_ == 0) Post(engine, "4 tap 240 400");
    pickups_ = PickupTally::Pickups();
    powerUps_ = PickupTally::PowerUps();
    if (endFrame_ > 0 && frames_ >= endFrame_) return false;
    // A run that ends, or takes too long, is not the route.
    if (frames_ >= limitFrames_ || Modules::statusGame == StatusGame::over) {
      endFrame_ = 0;
      return false;
    }
    ++frames_;
    if (Modules::statusGame != StatusGame::play || !Modules::mainCharacter) return true;
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    if (!hero) return true;
    const bool airborne = Modules::useRocket || Modules::useJumper || Modules::useCable;
    const Vector3 at = Modules::mainCharacter->transform.Position();
    if (endFrame_ == 0 && Missing().empty() && !airborne && at.y < 0.2f) {
      // A whole number of seconds, so that --seconds gives the binary exactly as many frames.
      endFrame_ = (frames_ / static_cast<long long>(kFps) + 2) * static_cast<long long>(kFps);
    }
    const double now = engine.UnscaledTime();
    if (now < nextAction_) return true;
    const int lane = hero->numberLaneNew;
    const bool steady = hero->doneMoveLeftRight && hero->doneJumpHero && !hero->isDown;
    // Nothing to dodge in the air.
    const std::vector<Obstacle> obstacles = airborne || at.y > 2.5f ? std::vector<Obstacle>{} : Obstacles(at);
    const int target = TargetLane(at);
    const Obstacle* danger = nullptr;
    for (const Obstacle& o : obstacles)
      if (o.lane == lane && o.nearZ < LookAhead(o) && (!danger || o.nearZ < danger->nearZ)) danger = &o;
    if (danger && hero->doneMoveLeftRight) {
      // Out of its way when a lane beside is clear (the wanted one first), else over or under it.
      int best = kNoLane;
      for (int side : {-1, 1}) {
        const int l = lane + side;
        if (l < -1 || l > 1 || !Clear(obstacles, l)) continue;
        if (best == kNoLane || (target != kNoLane && std::abs(target - l) < std::abs(target - best)))
          best = l;
      }
      if (best != kNoLane) {
        Act(engine, best < lane ? "swipe left" : "swipe right");
      } else if (danger->kind != Obstacle::wall && danger->nearZ < 9 && steady) {
        Act(engine, danger->kind == Obstacle::low ? "swipe up" : "swipe down");
      }
      return true;
    }
    // A board whenever none is under the runner: a crash that comes anyway is then survived.
    if (!Modules::useSkis && !airborne) {
      Act(engine, "doubletap", 0.35);
      return true;
    }
    if (target == kNoLane || !hero->doneMoveLeftRight || target == lane) return true;
    const int next = lane + (target < lane ? -1 : 1);
    if (Clear(obstacles, next)) Act(engine, next < lane ? "swipe left" : "swipe right");
    return true;
  }

  /// The wanted pickups not started yet; the trampoline stays wanted until a flight has
  /// laid a hoverbike that the runner took.
  std::vector<TypeItems> Missing() const {
    std::vector<TypeItems> out;
    for (TypeItems kind : wanted_)
      if (PickupTally::PowerUps(kind) == 0 ||
          (kind == TypeItems::trampoline && PickupTally::PowerUps(TypeItems::hoverbike) == 0))
        out.push_back(kind);
    return out;
  }

 private:
  static constexpr int kNoLane = 99;

  struct Obstacle {
    /// low: jumped over; high: rolled under; wall: only passed in another lane.
    enum Kind { low, high, wall } kind = wall;
    int lane = 0;
    /// Distances ahead of the runner of its near and far ends.
    float nearZ = 0, farZ = 0;
    bool moving = false;
  };
  /// How far ahead an obstacle is heeded: further for one that drives towards the runner.
  static float LookAhead(const Obstacle& o) { return o.moving ? 70.f : 30.f; }

  /// The obstacles of the shown segments that are not behind the runner. A ramp and
  /// what it leads up onto are ground to run on; the side walls stand beside the lanes.
  static std::vector<Obstacle> Obstacles(Vector3 runner) {
    std::vector<Obstacle> out, ramps;
    const TerrainController* track = SceneOps::MainTerrain();
    if (!track) return out;
    for (const Ref<TerrainInformation>& segment : track->listShowTerrain) {
      if (!segment) continue;
      for (BarrierInformation* b : segment->gameObject().GetComponentsInChildren<BarrierInformation>()) {
        const Collider* c = b->gameObject().GetComponent<Collider>();
        if (!c || !c->IsEnabled() || c->IsTrigger() || b->isWallLeft || b->isWallRight) continue;
        const Bounds box = c->GetBounds();
        Obstacle o;
        o.nearZ = box.center.z - box.extents.z - runner.z;
        o.farZ = box.center.z + box.extents.z - runner.z;
        if (o.farZ < -1 || o.nearZ > 90 || std::fabs(box.center.x) > 1.3f * TrackCheck::kLaneWidth) continue;
        o.lane = std::clamp(static_cast<int>(std::lround(box.center.x / TrackCheck::kLaneWidth)), -1, 1);
        const float bottom = box.center.y - box.extents.y, top = box.center.y + box.extents.y;
        o.kind = bottom > 1.f ? Obstacle::high : top < 1.7f ? Obstacle::low : Obstacle::wall;
        const BarrierController* mover = b->ParentBarrier().GetComponentInParent<BarrierController>();
        o.moving = mover && mover->speedMove < 0;
        (b->ParentBarrier().name == "Ramp" ? ramps : out).push_back(o);
      }
    }
    std::erase_if(out, [&](const Obstacle& o) {
      return !o.moving && std::any_of(ramps.begin(), ramps.end(), [&](const Obstacle& r) {
        return r.lane == o.lane && o.nearZ >= r.nearZ - 1 && o.nearZ <= r.farZ + 1;
      });
    });
    return out;
  }

  /// No obstacle in lane from just behind the runner to as far as it is heeded.
  static bool Clear(const std::vector<Obstacle>& obstacles, int lane) {
    for (const Obstacle& o : obstacles)
      if (o.lane == lane && o.farZ > -2 && o.nearZ < LookAhead(o)) return false;
    return true;
  }

  /// The lane of the nearest wanted pickup ahead that the runner can reach (on the
  /// ground, or at the height it flies at), or kNoLane.
  int TargetLane(Vector3 runner) const {
    const TerrainController* track = SceneOps::MainTerrain();
    if (!track) return kNoLane;
    const std::vector<TypeItems> wanted = Missing();
    float best = 150;
    int lane = kNoLane;
    for (const Ref<TerrainInformation>& segment : track->listShowTerrain) {
      if (!segment) continue;
      for (ItemInformation* item : segment->gameObject().GetComponentsInChildren<ItemInformation>()) {
        if (!item->startNow || std::find(wanted.begin(), wanted.end(), item->typeItem) == wanted.end())
          continue;
        const Vector3 p = item->transform().Position();
        const float ahead = p.z - runner.z;
        const bool reachable = p.y < 2.5f || std::fabs(p.y - runner.y) < 4;
        if (ahead < 0.5f || ahead >= best || !reachable) continue;
        best = ahead;
        lane = std::clamp(static_cast<int>(std::lround(p.x / TrackCheck::kLaneWidth)), -1, 1);
      }
    }
    return lane;
  }

  /// Posts action a little ahead of now, on a 10 ms grid so that the script's text
  /// reads back as the same time, and holds the next action until it is over.
  void Act(Engine& engine, const char* action, double hold = 0.15) {
    const double at = std::ceil((engine.UnscaledTime() + 0.03) * 100) / 100;
    char line[64];
    std::snprintf(line, sizeof line, "%.2f %s", at, action);
    Post(engine, line);
    nextAction_ = at + hold;
  }

  /// Posts one script line through the script parser, as the binary reads it.
  void Post(Engine& engine, const std::string& line) {
    std::string error;
    auto events = ParseInputScript(line + "\n", "probe", error);
    ASSERT_TRUE(events) << error;
    PostScript(*events, engine.GetInput());
    script_ += line + "\n";
  }

  long long limitFrames_;
  std::vector<TypeItems> wanted_;
  long long frames_ = 0, endFrame_ = 0;
  double nextAction_ = 0;
  std::string script_;
  PickupTally::Counts pickups_{}, powerUps_{};
};

class PowerUpsRun : public GameLaunchTest {
 protected:
  // The probe's simple steering does not find a route on every seed once the speed ramp
  // has reached the top (after three minutes); on this one it does.
  static constexpr const char* kSeed = "2";
  PowerUpsRun() : GameLaunchTest("zorvik-powerups-", std::string("--seed ") + kSeed + " ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    Launch("", 1);
    // The tutorial done, and boards enough to ride out every crash of a long run.
    EditStore([] {
      SaveLoadData::SaveData("SaveGameGuide", "NO", true);
      SaveLoadData::SaveData("SaveSkis", "500", true);
      // The probe's routes were found over the scene's first codes.
      PlayerPrefs::SetInt(TerrainController::kFixedOpeningKey, 1);
    });
  }

  /// Plays the probe over a copy of the saved progress, as the binary would be launched.
  void RunProbe(RouteProbe& probe, double seconds) {
    const std::filesystem::path data = dir / "probe-data";
    std::filesystem::remove_all(data);
    std::filesystem::copy(dir / "data", data, std::filesystem::copy_options::recursive);
    const std::vector<std::string> args = {"--headless",
                                           "--seed",
                                           kSeed,
                                           "--seconds",
                                           std::to_string(seconds),
                                           "--data-dir",
                                           data.string(),
                                           "--report",
                                           (dir / "probe-report.json").string()};
    std::string error;
    auto options = ParseAppOptions(args, error);
    ASSERT_TRUE(options) << error;
    RestoreGameState();
    PickupTally::Reset();
    RunHeadless(*options, &probe);
    RestoreGameState();
  }

  static int Count(const Json& report, const char* field, const char* kind) {
    const Json* group = report.Get(field);
    const Json* n = group ? group->Get(kind) : nullptr;
    return n ? static_cast<int>(n->AsNumber()) : -1;
  }
};

// Hoverbikes come only along a trampoline's air trail, and not on every flight: the
// route goes on until one was taken.
TEST_F(PowerUpsRun, AScriptedRunTakesEveryPowerUpOfTheTrack) {
  constexpr double kLimit = 900;
  RouteProbe probe(kLimit);
  RunProbe(probe, kLimit);
  if (HasFatalFailure()) return;
  std::string taken;
  for (TypeItems kind : kPowerUps)
    taken +=
        std::string(" ") + ToString(kind) + "=" + std::to_string(probe.PowerUps()[static_cast<int>(kind)]);
  ASSERT_GT(probe.Seconds(), 0) << "in " << kLimit
                                << " s (or until the run ended) the probe started:" << taken << "\n"
                                << probe.Script();

  const Json r = Launch(probe.Script(), probe.Seconds());
  ASSERT_TRUE(Reached(r, "play"));
  EXPECT_FALSE(Reached(r, "over")) << "every crash is taken by a board";
  for (TypeItems kind : kPowerUps) {
    const char* name = ToString(kind);
    SCOPED_TRACE(name);
    EXPECT_GE(Count(r, "pickups", name), 1);
    EXPECT_GE(Count(r, "powerUps", name), 1);
    // The binary played the very run the probe saw.
    EXPECT_EQ(Count(r, "pickups", name), probe.Pickups()[static_cast<int>(kind)]);
    EXPECT_EQ(Count(r, "powerUps", name), probe.PowerUps()[static_cast<int>(kind)]);
  }
  EXPECT_EQ(Count(r, "pickups", "coin"), probe.Pickups()[static_cast<int>(TypeItems::coin)]);
  EXPECT_EQ(Count(r, "pickups", "coin"), static_cast<int>(r.Get("coinPlayer")->AsNumber()));
  EXPECT_EQ(Count(r, "pickups", "balloon"), probe.Pickups()[static_cast<int>(TypeItems::balloon)]);
  EXPECT_GE(Count(r, "powerUps", "hoverboard"), 1);
  const Json* runner = r.Get("runner");
  ASSERT_NE(runner, nullptr);
  EXPECT_NEAR(runner->Get("y")->AsNumber(), 0, 0.2) << "landed";
  EXPECT_NEAR(runner->Get("z")->AsNumber(), 0, 1e-3);
}

// The probe steers to a balloon and plays on until the runner runs again below it.
TEST_F(PowerUpsRun, AScriptedBalloonFliesTheRunnerIntoAnotherSceneAndLandsItPlaying) {
  constexpr double kLimit = 900;
  RouteProbe probe(kLimit, {TypeItems::balloon});
  RunProbe(probe, kLimit);
  if (HasFatalFailure()) return;
  ASSERT_GT(probe.Seconds(), 0) << "no balloon taken in " << kLimit << " s\n" << probe.Script();

  const Json r = Launch(probe.Script(), probe.Seconds());
  EXPECT_EQ(Count(r, "pickups", "balloon"), 1);
  EXPECT_EQ(Count(r, "powerUps", "balloon"), 1);
  ASSERT_TRUE(Reached(r, "flyScene"));
  const Json* states = r.Get("states");
  ASSERT_NE(states, nullptr);
  ASSERT_FALSE(states->AsArray().empty());
  EXPECT_EQ(states->AsArray().back().Get("state")->AsString(), "play") << "landed and running";
  const Json* scenes = r.Get("trackScenes");
  ASSERT_NE(scenes, nullptr);
  ASSERT_GE(scenes->Size(), 2u);
  // The run stops two seconds after the landing: the last change of scene is the balloon's.
  const auto& shown = scenes->AsArray();
  EXPECT_NE(shown[shown.size() - 1].AsNumber(), shown[shown.size() - 2].AsNumber());
  const Json* runner = r.Get("runner");
  ASSERT_NE(runner, nullptr);
  EXPECT_NEAR(runner->Get("y")->AsNumber(), 0, 0.2) << "on the new scene's ground";
}

}  // namespace
}  // namespace zk::test

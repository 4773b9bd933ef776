// Ten minutes (by default) of a whole game in play on the real track. Exits
// non-zero on any problem.
//
// Scripted (default): the runner is a display copy that touches nothing, and the
// run is driven through scene changes, bonus roads and continues on a timer.
// --random-input: the runner plays for real under random swipes and double taps
// (drawn from --seed); crashes are continued for keys a few times, then declined,
// and the next run starts from the page after the run.
//
// --autopilot: the runner plays for real under the autopilot, which continues for keys
// while it has them and starts the next run from the pages after a run; its runs,
// deaths (each with its segment and obstacle) and top speed are printed.
//
// In all, a stuck-run detector watches every frame: in play, not paused, the
// score must grow within every 2 s of game time. TRACK_STRESS_TRACE=1 in the
// environment logs every change of the game state with the runner's state.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ads/HouseAdsLayer.h"
#include "autopilot/Autopilot.h"
#include "content/track/TrackStage.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/PlayerPrefs.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "runner/HeroController.h"
#include "support/TrackRun.h"
#include "track/TerrainController.h"
#include "track/TrackRules.h"

namespace {

using namespace zk;

constexpr double kStuckWindow = 2.0;

/// In play and not paused, the score must grow within every window of game time.
class StuckDetector {
 public:
  /// Call once per frame after the step; true on the frame a stuck run is found.
  bool Frame(double gameTime) {
    const bool watched =
        Modules::statusGame == StatusGame::play && Time::TimeScale() != 0 && !TutorialPending();
    if (!watched || Modules::scorePlayer > lastScore_) {
      lastScore_ = Modules::scorePlayer;
      since_ = gameTime;
      reported_ = false;
      return false;
    }
    if (reported_ || gameTime - since_ <= kStuckWindow) return false;
    reported_ = true;
    ++stuck_;
    return true;
  }
  int Stuck() const { return stuck_; }
  double Since() const { return since_; }

 private:
  float lastScore_ = -1;
  double since_ = 0;
  bool reported_ = false;
  int stuck_ = 0;
};

std::string RunnerState() {
  char text[512];
  const HeroController* h =
      Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  if (!h) return "no runner";
  const Vector3 p = h->transform().Position();
  std::snprintf(
      text, sizeof text,
      "score=%.1f speedGame=%.3f speedAddMoreUse=%.3f x=%.2f y=%.2f z=%.2f lane=%d->%d statusHero=%d "
      "move=%d doneMove=%d stopMove=%d back=%d doneBack=%d jump=%d doneJump=%d falling=%d down=%d "
      "distanceEnemy=%d useBonus=%d",
      static_cast<double>(Modules::scorePlayer), static_cast<double>(Modules::speedGame),
      static_cast<double>(Modules::speedAddMoreUse), static_cast<double>(p.x), static_cast<double>(p.y),
      static_cast<double>(p.z), h->numberLaneOld, h->numberLaneNew, static_cast<int>(h->statusHero),
      h->mesStartMove, h->doneMoveLeftRight, h->stopMoveLeftRight, h->mesStartBack, h->doneBackHero,
      h->mesStartJump, h->doneJumpHero, h->checkFalling, h->isDown, Modules::distanceEnemy,
      Modules::useBonus);
  std::string out = text;
  // What the runner touches: the obstacles within reach, with the segment they belong to.
  for (Collider* c : Physics::OverlapSphere(p, 2.5f, LayerMask::GetMask({"KVL-Barrier"}),
                                            QueryTriggerInteraction::Ignore)) {
    const Transform* t = &c->gameObject().transform;
    std::string path = t->gameObject().name;
    for (const Transform* up = t->Parent(); up; up = up->Parent()) path = up->gameObject().name + "/" + path;
    const Vector3 at = t->Position();
    char where[64];
    std::snprintf(where, sizeof where, " at (%.1f, %.1f, %.1f)", static_cast<double>(at.x),
                  static_cast<double>(at.y), static_cast<double>(at.z));
    out += "; near " + path + where;
  }
  return out;
}

/// Random play: a swipe or a double tap every 0.1 to 1.6 s, and at one action in five a
/// pause of 2.5 to 8 s; continues a crash a few
/// times a run, then lets the offer run out and starts the next run from the page.
class RandomPlayer {
 public:
  RandomPlayer(Engine& engine, uint64_t seed) : engine_(engine), random_(seed) {}

  void Frame() {
    const double now = engine_.UnscaledTime();
    Input& input = engine_.GetInput();
    if (Modules::statusGame == StatusGame::start && lastState_ != StatusGame::start) ++runs_;
    lastState_ = Modules::statusGame;
    if (Modules::statusGame == StatusGame::play) {
      ++playFrames_;
      overSince_ = -1;
      if (now >= nextAction_) {
        const int pick = std::uniform_int_distribution<int>(0, 99)(random_);
        if (pick < 3)
          input.PostDoubleTap(now);
        else
          input.PostSwipe(static_cast<SwipeDirection>(pick % 4), now);
        ++actions_;
        // Mostly quick play, now and then a few seconds without touching the screen:
        // a run must go on by itself.
        const bool idle = std::uniform_int_distribution<int>(0, 99)(random_) < 20;
        nextAction_ = now + (idle ? std::uniform_real_distribution<double>(2.5, 8.0)(random_)
                                  : std::uniform_real_distribution<double>(0.1, 1.6)(random_));
      }
      return;
    }
    // An interstitial covers whatever page it opened over; its close button comes after 2 s.
    if (HouseAdsLayer::Current().InterstitialShown()) {
      if (adSince_ < 0) adSince_ = now;
      if (now - adSince_ > 2.5 && now - lastClick_ > 0.5) {
        input.PostClick("HouseAdsLayer.ButtonCloseInterstitial", now);
        lastClick_ = now;
      }
      return;
    }
    adSince_ = -1;
    if (Modules::statusGame == StatusGame::over) {
      if (overSince_ < 0) overSince_ = now;
      if (SceneOps::IsShown(Modules::mesSaveMeBox) && now - lastClick_ > 0.5) {
        if (Modules::timeSaveMe < 4) {
          Modules::totalKey = 1000;
          input.PostClick("MessageSaveMe.ButtonSaveMeClick", now);
          lastClick_ = now;
          ++continues_;
        }
        return;  // otherwise the offer runs out and the run ends
      }
      // The first declined run's bonus, then the pages after a run: play again.
      if (SceneOps::IsShown(Modules::bonusFirstBox) && now - lastClick_ > 1.0) {
        input.PostClick("MessageBonusFirst.ButtonCloseBox", now);
        lastClick_ = now;
      } else if (SceneOps::IsShown(Modules::containHighScore) && now - lastClick_ > 1.0) {
        // A new best shows its page first; a tap there leads on to the results page.
        input.PostTap(input.ReferenceToScreen({Input::kReferenceWidth / 2, Input::kReferenceHeight / 2}),
                      now);
        lastClick_ = now;
      } else if (SceneOps::IsShown(Modules::containOpenBox) && now - lastClick_ > 1.5) {
        // Boxes collected in the run: a tap opens one, the next goes on.
        input.PostClick("PageOpenMysteryBox.TapScene", now);
        lastClick_ = now;
      } else if (SceneOps::IsShown(Modules::containAchievement) && now - overSince_ > 8 &&
                 now - lastClick_ > 1.0) {
        input.PostClick("PageAchievement.ButtonPlayClick", now);
        lastClick_ = now;
      }
      return;
    }
    if (Modules::statusGame == StatusGame::menu && now - lastClick_ > 1.0) {
      if (PageMainGame* page = PageMainGame::Find()) page->ClickPlayGame(false);
      lastClick_ = now;
    }
  }
  long long Actions() const { return actions_; }
  int Continues() const { return continues_; }
  int Runs() const { return runs_; }
  long long PlayFrames() const { return playFrames_; }

 private:
  Engine& engine_;
  std::mt19937_64 random_;
  double nextAction_ = 0, overSince_ = -1, lastClick_ = -10, adSince_ = -1;
  long long actions_ = 0, playFrames_ = 0;
  int continues_ = 0, runs_ = 1;
  StatusGame lastState_ = StatusGame::play;
};

}  // namespace

int main(int argc, char** argv) {
  double minutes = 10;
  uint64_t seed = 1;
  bool randomInput = false, autopilot = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--random-input") == 0) randomInput = true;
    if (std::strcmp(argv[i], "--autopilot") == 0) autopilot = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  zk::Device::SetBackend(nullptr);
  zk::EngineConfig config;
  config.seed = seed;
  zk::Engine engine(config);
  zk::TrackRun::Options options;
  options.playRunner = randomInput || autopilot;
  zk::TrackRun run(engine, options);
  std::string error;
  if (!run.Start(error)) {
    std::fprintf(stderr, "track_stress: %s\n", error.c_str());
    return 2;
  }
  RandomPlayer player(engine, seed);
  zk::Autopilot* pilot = nullptr;
  if (autopilot) {
    zk::AutopilotSettings settings;
    settings.playing = true;
    pilot = &zk::Autopilot::Install(engine, zk::TrackStage::GameContent(), settings);
  }
  StuckDetector detector;
  int problems = 0;
  const long long frames = static_cast<long long>(minutes * 60 * 60);
  const bool trace = std::getenv("TRACK_STRESS_TRACE") != nullptr;
  int lastState = -1;
  for (long long i = 0; i < frames; ++i) {
    if (trace && static_cast<int>(zk::Modules::statusGame) != lastState) {
      lastState = static_cast<int>(zk::Modules::statusGame);
      std::fprintf(stderr, "t=%.2f state=%d %s\n", engine.UnscaledTime(), lastState, RunnerState().c_str());
    }
    if (randomInput) player.Frame();
    run.Frame();
    if (detector.Frame(engine.Time())) {
      ++problems;
      std::fprintf(stderr, "problem: t=%.2fs: stuck run: the score has not grown since t=%.2fs in play: %s\n",
                   engine.UnscaledTime(), detector.Since(), RunnerState().c_str());
    }
  }
  const zk::TrackRun::Stats& s = run.GetStats();
  std::printf("frames=%lld\nplay_seconds=%.1f\nrecycles=%lld\n", s.frames,
              static_cast<double>(s.frames) / 60.0, s.recycles);
  if (pilot) {
    for (const zk::Autopilot::Death& d : pilot->Deaths())
      std::printf("death: t=%.2fs run %d at %.1fs: %s in %s segment %s %s (speedGame %.3f)\n", d.time, d.run,
                  d.runSeconds, d.kind.c_str(), d.scene.c_str(), d.segment.c_str(), d.obstacle.c_str(),
                  static_cast<double>(d.speedGame));
    std::printf("runs=%d\ndeaths=%zu\nlongest_run_seconds=%.1f\nmax_speed=%.3f\n", pilot->Runs(),
                pilot->Deaths().size(), pilot->LongestRunSeconds(), static_cast<double>(pilot->MaxSpeed()));
  } else if (!randomInput)
    std::printf("flights=%d\nbonus_roads=%d\ncrashes=%d\n", s.flights, s.bonusRoads, s.crashes);
  else
    std::printf("actions=%lld\ncontinues=%d\nruns=%d\nin_play_seconds=%.1f\n", player.Actions(),
                player.Continues(), player.Runs(), static_cast<double>(player.PlayFrames()) / 60.0);
  std::printf("score=%.0f\ntop_speed=%.3f\nspeed_now=%.3f\n", static_cast<double>(zk::Modules::scorePlayer),
              static_cast<double>(s.topSpeed), static_cast<double>(zk::Modules::speedGame));
  for (const std::string& p : run.Problems()) std::fprintf(stderr, "problem: %s\n", p.c_str());
  std::printf("stuck_runs=%d\n", detector.Stuck());
  std::printf("problems=%zu\n", run.Problems().size() + static_cast<size_t>(problems));
  return run.Problems().empty() && problems == 0 ? 0 : 1;
}

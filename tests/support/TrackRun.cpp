#include "support/TrackRun.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "content/GameBoot.h"
#include "content/track/TrackStage.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "runner/HeroController.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace zk {

struct TrackRun::LogCapture {
  explicit LogCapture(std::function<void(std::string_view)> sink) {
    previous = Log::SetSink([sink](LogLevel level, std::string_view m) {
      if (level != LogLevel::Info) sink(m);
    });
  }
  ~LogCapture() { Log::SetSink(previous); }
  Log::Sink previous;
};

namespace {

// The balloon a landing runner leaves on the ground rides with the track until it is
// destroyed; it is the runner's, not the pool's.
int CountTree(const Transform& t) {
  if (t.gameObject().name == "HotAirBalloon") return 0;
  int n = 1;
  for (const Transform* c : t.Children()) n += CountTree(*c);
  return n;
}

}  // namespace

TrackRun::TrackRun(Engine& engine, Options options) : engine_(engine), options_(options) {}

TrackRun::~TrackRun() { delete log_; }

void TrackRun::Problem(const std::string& what) {
  // Enough to diagnose; a broken chain would otherwise repeat every frame.
  if (problems_.size() < 50) {
    std::ostringstream m;
    m << "t=" << engine_.UnscaledTime() << "s: " << what;
    problems_.push_back(m.str());
  }
}

// The segments and the pool of air pieces and effects, together: effects move between
// the two (a coin's reveal effect sits on the coin while it plays), but their sum
// only grows when something is made.
int TrackRun::PoolObjects() const {
  int n = pool_ ? CountTree(pool_->transform()) : 0;
  if (GameObject* others = Modules::poolOthers.Get()) n += CountTree(others->transform);
  return n;
}

bool TrackRun::Start(std::string& error) {
  log_ = new LogCapture([this](std::string_view m) { Problem("log: " + std::string(m)); });
  BootGame(engine_, {});
  GameObject* poolObject = engine_.FindRoot("PoolTerrains");
  pool_ = poolObject ? poolObject->GetComponent<CreatePoolTerrains>() : nullptr;
  if (!pool_) {
    error = "the loading scene has no segment pool";
    return false;
  }
  const TrackContent& content = TrackStage::GameContent();
  TrackStage::SetupPool(*pool_, content);
  const float frame = 1.f / options_.fps;
  for (int i = 0; i < 60 * 60 && engine_.ActiveScene() != "MainGame"; ++i) engine_.Step(frame);
  engine_.Step(frame);
  track_ = SceneOps::MainTerrain();
  PageMainGame* page = PageMainGame::Find();
  if (!track_ || !page || !pool_->IsBuilt()) {
    error = "the main scene did not open with a track and a built pool";
    return false;
  }
  TrackStage::SetupController(*track_, content);
  Modules::gameGuide = "NO";
  track_->ResetTerrain();
  page->ClickPlayGame(false);  // as a tap on the main screen: the menu goes, the play animation runs
  for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) engine_.Step(frame);
  if (Modules::statusGame != StatusGame::play) {
    error = "the run did not reach play";
    return false;
  }
  // From here the runner is a display copy: it runs on the spot without a body,
  // so it touches nothing and the run cannot end.
  if (Modules::mainCharacter && !options_.playRunner)
    if (auto* hero = Modules::mainCharacter->GetComponent<HeroController>()) hero->SetupShowMenu(1);
  poolObjects_ = PoolObjects();
  lastFlight_ = lastBonus_ = lastCrash_ = engine_.Time();
  return true;
}

bool TrackRun::Frame() {
  Script();
  const TerrainInformation* firstBefore =
      track_->listShowTerrain.empty() ? nullptr : track_->listShowTerrain.front().Get();
  const float before = Modules::scorePlayer;
  const StatusGame stateBefore = Modules::statusGame;
  engine_.Step(1.f / options_.fps);
  ++stats_.frames;
  stats_.topSpeed = std::max(stats_.topSpeed, Modules::speedGame);
  // A played runner ends runs; the next one starts from 0 through the menu.
  const bool newRun =
      options_.playRunner && (stateBefore != StatusGame::play || Modules::statusGame != StatusGame::play);
  if (Modules::scorePlayer < before && !newRun) Problem("the score went down");
  const bool recycled =
      !track_->listShowTerrain.empty() && track_->listShowTerrain.front().Get() != firstBefore;
  stats_.recycles += recycled;
  CheckChain();
  // Loading made every segment object; a frame that makes another one is a fault.
  // Fewer is not: a coin being pulled by the magnet, or a pickup being taken, leaves
  // its segment for the scene's root until it is put back.
  if (stats_.frames % 60 == 0 && PoolObjects() > poolObjects_)
    Problem("the pool has " + std::to_string(PoolObjects()) + " objects, " + std::to_string(poolObjects_) +
            " after loading");
  return recycled;
}

void TrackRun::CheckChain() {
  const auto& chain = track_->listShowTerrain;
  const bool bonus = phase_ == Phase::bonusIntro || phase_ == Phase::bonusRoad || Modules::useBonus ||
                     Modules::statusGame == StatusGame::bonusEffect;
  if (!bonus && static_cast<int>(chain.size()) != track_->maxShowTerrainFront)
    Problem("the chain holds " + std::to_string(chain.size()) + " segments");
  if (chain.empty()) return;
  for (size_t i = 1; i < chain.size(); ++i) {
    const float a = chain[i - 1]->transform().Position().z, b = chain[i]->transform().Position().z;
    const float want = track_->runFront * 0.5f * (chain[i - 1]->lengthTerrain + chain[i]->lengthTerrain);
    if (std::fabs(b - a - want) > 1e-2f)
      Problem("segments " + chain[i - 1]->codeTerrain + " and " + chain[i]->codeTerrain + " do not touch");
  }
  if (!bonus && Modules::statusGame == StatusGame::play) {
    const TerrainInformation& last = *chain.back();
    const float ahead = last.transform().Position().z + 0.5f * last.lengthTerrain;
    if (ahead < 130.f)
      Problem("the track ends " + std::to_string(ahead) + " ahead, inside the fog's clear range");
  }
  stats_.distance = Modules::scorePlayer;
}

void TrackRun::Script() {
  if (options_.playRunner) return;
  const double now = engine_.Time();
  switch (phase_) {
    case Phase::run:
      if (now - lastBonus_ >= options_.bonusEvery) {
        // The runner has taken the bonus-road entry: it hovers while the bonus scene comes in.
        phase_ = Phase::bonusIntro;
        phaseStart_ = now;
        Modules::statusGame = StatusGame::bonusEffect;
        Modules::useBonus = true;
        track_->SetBonusScene();
      } else if (now - lastFlight_ >= options_.flightEvery) {
        phase_ = Phase::flight;
        phaseStart_ = now;
        Modules::statusGame = StatusGame::flyScene;
      } else if (now - lastCrash_ >= options_.crashEvery) {
        phase_ = Phase::crash;
        phaseStart_ = now;
        Modules::statusGame = StatusGame::over;
      }
      break;
    case Phase::flight:
      if (now - phaseStart_ >= 4.0) {
        track_->SetNewScene(-1);
        Modules::statusGame = StatusGame::play;
        lastFlight_ = now;
        ++stats_.flights;
        phase_ = Phase::run;
      }
      break;
    case Phase::bonusIntro:
      if (Modules::startBonusRoad) {
        Modules::startBonusRoad = false;
        Modules::statusGame = StatusGame::play;
        phase_ = Phase::bonusRoad;
      } else if (now - phaseStart_ > 20) {
        Problem("the bonus scene never turned forward");
        phase_ = Phase::bonusRoad;
      }
      break;
    case Phase::bonusRoad:
      // The road has run out under the runner: back to the normal scene it came from.
      if (track_->listShowTerrain.size() <= 2) {
        Modules::useBonus = false;
        track_->SetNewScene(-1);
        lastBonus_ = lastFlight_ = now;
        ++stats_.bonusRoads;
        phase_ = Phase::run;
      }
      break;
    case Phase::crash:
      if (now - phaseStart_ >= 1.0) {
        if (!Modules::runGameOverEffect) Problem("the crash push-back did not finish");
        Modules::RebornGame();
        lastCrash_ = now;
        ++stats_.crashes;
        phase_ = Phase::run;
      }
      break;
  }
}

}  // namespace zk

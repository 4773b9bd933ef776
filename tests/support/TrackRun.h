#pragma once
// A whole game run headless on the real track: boots the game with the track
// content, starts a run in play and keeps it going, standing in for the runner
// where the run needs one (balloon flights that change scene, bonus roads,
// crashes with a continue). The runner itself never touches anything, so the
// run cannot end. Each frame the chain is checked; problems are collected.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class Engine;
class TerrainController;
class CreatePoolTerrains;

class TrackRun {
 public:
  struct Options {
    float fps = 60;
    /// Seconds of play between two balloon flights (each ends in another normal scene).
    float flightEvery = 70;
    /// Seconds of play between two bonus roads.
    float bonusEvery = 150;
    /// Seconds of play between two crashes followed by a continue.
    float crashEvery = 95;
    /// The runner plays for real (it touches the track and can crash, fly and ride
    /// bonus roads); the scripted flights, bonus roads and crashes are then off.
    bool playRunner = false;
  };

  struct Stats {
    long long frames = 0;
    long long recycles = 0;
    int flights = 0, bonusRoads = 0, crashes = 0;
    float distance = 0;
    float topSpeed = 0;
  };

  TrackRun(Engine& engine, Options options);
  ~TrackRun();
  TrackRun(const TrackRun&) = delete;
  TrackRun& operator=(const TrackRun&) = delete;

  /// Boots the game, loads the main scene and starts a run; false (with a reason) when it does not reach
  /// play.
  bool Start(std::string& error);
  /// Plays one frame; true when it recycled a segment.
  bool Frame();

  const Stats& GetStats() const { return stats_; }
  /// Everything that went wrong so far: broken chains, new pool objects, logged warnings and errors.
  const std::vector<std::string>& Problems() const { return problems_; }
  TerrainController* Track() const { return track_; }

 private:
  enum class Phase { run, flight, bonusIntro, bonusRoad, crash };
  void Problem(const std::string& what);
  void CheckChain();
  void Script();
  int PoolObjects() const;

  Engine& engine_;
  Options options_;
  Stats stats_;
  std::vector<std::string> problems_;
  TerrainController* track_ = nullptr;
  CreatePoolTerrains* pool_ = nullptr;
  int poolObjects_ = 0;
  Phase phase_ = Phase::run;
  double phaseStart_ = 0;
  double lastFlight_ = 0, lastBonus_ = 0, lastCrash_ = 0;
  struct LogCapture;
  LogCapture* log_ = nullptr;
};

}  // namespace zk

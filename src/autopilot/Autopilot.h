#pragma once
// A player for the game: it looks at the track ahead and the runner, and plays by
// posting the swipes, double taps, taps and button clicks a player's touches make,
// into the same input queue, a human reaction time after it has seen what they answer.
// It starts runs from the main screen, continues for keys when it has enough, uses a
// hoverboard when a crash cannot be avoided, and leaves the pages after a run through
// their play buttons. It counts its runs and deaths for the run report.
//
// Attract mode: with attract on, 30 s on the main screen without input make it play a
// run by itself on progress that is thrown away; any input hands back (see
// AttractStore.h).

#include <memory>
#include <string>
#include <vector>

#include "autopilot/AutopilotPlanner.h"
#include "autopilot/AutopilotView.h"
#include "core/StatusGame.h"
#include "platform/Engine.h"

namespace zk {

class HeroController;
class Json;

struct AutopilotSettings {
  /// Plays from the start (--autopilot).
  bool playing = false;
  /// Starts by itself after attractSeconds on the main screen without input (--attract).
  bool attract = false;
  float attractSeconds = 30;
  /// Seconds between seeing something and the finger's move that answers it.
  float reactionSeconds = 0.15f;
  /// Writes what it sees and plans every frame to standard error.
  bool trace = false;
};

class Autopilot : public EngineSystem {
 public:
  /// A death the autopilot could not avoid: where and by what.
  struct Death {
    double time = 0;        // game seconds since start
    double runSeconds = 0;  // into its run
    int run = 0;            // which run, from 1
    std::string scene;      // the track's scene
    std::string kind;       // crash, squeeze, stumble, fall
    std::string segment;    // the segment's code ("" when none was near)
    std::string obstacle;   // the obstacle, with its content line ("" when none was near)
    int lane = 0;
    float speedGame = 0;
  };

  Autopilot(Engine& engine, const TrackContent& content, AutopilotSettings settings);
  /// Adds the autopilot to the engine; one per engine.
  static Autopilot& Install(Engine& engine, const TrackContent& content, AutopilotSettings settings);
  /// The installed one, or null.
  static Autopilot* Find(Engine& engine);

  /// Whether it plays now (from the start, or in attract mode).
  bool Playing() const { return playing_; }
  bool InAttract() const { return attractRun_; }
  /// A player's touch or key: control goes back to the player (an attract run ends at once).
  void HandBack();

  int Runs() const { return runs_; }
  double LongestRunSeconds() const { return longestRun_; }
  const std::vector<Death>& Deaths() const { return deaths_; }
  float MaxSpeed() const { return maxSpeed_; }
  /// The report's "autopilot" field.
  void AddReport(Json& report) const;

  void BeginFrame() override;

 private:
  void StartAttract();
  void EndAttract();
  void Flow(double now);
  void Drive(double now, HeroController& hero);
  RunnerNow ReadRunner(double now, const HeroController& hero);
  void Send(AutopilotAction action, double now);
  void RecordDeath(double now, const HeroController& hero);
  std::string SceneNow() const;
  void Click(const std::string& target, double now);

  Engine& engine_;
  const TrackContent& content_;
  AutopilotSettings settings_;
  AutopilotPlanner planner_;
  bool playing_ = false;
  bool attractRun_ = false;

  // What the last look saw, for the report of a death.
  SeenTrack seen_;
  int seenLane_ = 0;
  struct Sent {
    AutopilotAction action;
    double at;  // when the runner acts on it
  };
  std::vector<Sent> sent_;
  double boardSentAt_ = -10;
  double lastClick_ = -10, overSince_ = -1;
  // The runner's own clock of its jump and roll, from what the autopilot saw.
  bool wasAir_ = false, wasRoll_ = false, roofSeen_ = false;
  double airSince_ = 0, rollSince_ = 0;
  float airFromY_ = 0;
  bool airIsJump_ = false, airWithPower_ = false;
  // The jump's airborne time as seen in the last jumps, with and without super sneakers.
  float jumpSeconds_ = 0, powerJumpSeconds_ = 0;

  StatusGame lastState_ = StatusGame::menu;
  bool inRun_ = false;
  double runStart_ = 0, runSeconds_ = 0;
  int runs_ = 0;
  std::string firstScene_;  // where the first run started
  double longestRun_ = 0;
  float maxSpeed_ = 0;
  std::vector<Death> deaths_;

  struct Attract;
  std::unique_ptr<Attract> attract_;
};

}  // namespace zk

#pragma once
// The autopilot's choice of the next swipe: a search over the runner's lanes and
// its jump and roll against what lies ahead at the current track speed. It uses the
// runner's reach that the content check holds every segment to (track/TrackCheck.h),
// stepped in time instead of in depth, so moving trains and a speed that is not the
// check's own are seen as they are.

#include <cstdint>
#include <vector>

#include "track/TrackData.h"

namespace zk {

/// What a player can do with one swipe; none is "keep running".
enum class AutopilotAction : uint8_t { none, left, right, jump, roll };
const char* ToString(AutopilotAction action);

/// An obstacle as seen from the runner: depths along the track from the runner's
/// centre (ahead is positive), now.
struct SeenObstacle {
  ObstacleKind kind = ObstacleKind::low;
  int lane = 0;  // -1, 0, +1
  float nearZ = 0, farZ = 0;
  /// Its own speed towards the runner, units per second (a moving train).
  float approach = 0;
};

/// A stretch of a lane without ground.
struct SeenGap {
  int lane = 0;
  float nearZ = 0, farZ = 0;
};

/// Something worth taking: a coin (worth 1) or a power-up.
struct SeenValue {
  int lane = 0;
  float z = 0, y = 1;
  float worth = 1;
};

struct RunnerNow {
  enum class Mode : uint8_t { run, air, roll };
  /// The lane it stands in, or the one it glides to.
  int lane = 0;
  /// -1 or +1 while it glides into lane, 0 when it stands in it.
  int glideDir = 0;
  float glideLeft = 0;  // seconds of the glide still to go
  Mode mode = Mode::run;
  float modeLeft = 0;  // seconds left in the air or of the roll
  /// Runs (or flies) at roof height, on a train.
  bool roof = false;
};

/// A swipe already sent that the runner has not acted on yet.
struct PendingAction {
  AutopilotAction action = AutopilotAction::none;
  float at = 0;  // seconds from now at which the runner acts on it
};

struct PlannerSettings {
  RunnerReach reach;
  /// Time step of the search and how far ahead it looks.
  float step = 0.05f;
  float horizon = 2.4f;
  /// The earliest a new swipe can act, seconds from now: the reaction delay and the
  /// time a swipe takes to be recognised.
  float firstAction = 0.2f;
  /// Depth added around every obstacle on both sides, against the model's error.
  float margin = 0.6f;
  /// The first and last part of a jump, too low to clear a barrier.
  float liftSeconds = 0.2f;
  float landSeconds = 0.2f;
  /// Worth lost to a soft obstacle (a stumble brings the chaser closer).
  float stumbleCost = 30;
  /// The shortest time from one swipe to the next: a swipe's gesture lasts 0.1 s, and a
  /// swipe sent while the runner still carries out the last one is queued by the runner
  /// and acted on later, which the search does not follow.
  float swipeSpacing = 0.25f;
  /// Worth lost per swipe, so that of two equal ways the calmer one wins.
  float actionCost = 0.05f;
};

struct Plan {
  /// A way lasts to the horizon.
  bool survives = false;
  /// How long the best way found lasts (the horizon when it survives).
  float lastsSeconds = 0;
  /// The first new swipe of the best way and when it must act (seconds from now);
  /// none when the best way needs no new swipe before the horizon.
  AutopilotAction first = AutopilotAction::none;
  float firstAt = 0;
  /// Coins and power-ups the best way takes, less its costs.
  float worth = 0;
};

class AutopilotPlanner {
 public:
  explicit AutopilotPlanner(PlannerSettings settings = {});
  const PlannerSettings& Settings() const { return settings_; }
  /// The first step at which a new swipe may act, and its time from now: a plan's first
  /// swipe is due when its firstAt is this.
  int FirstStep() const;
  /// The runner's airborne time of a jump, as seen in play (it falls faster at speed).
  void SetJumpSeconds(float seconds);
  float FirstActionAt() const { return static_cast<float>(FirstStep()) * settings_.step; }

  /// The best way through what is ahead at trackSpeed (units per second): the one that lasts
  /// longest, then the one worth most. Pending swipes act at their times; new ones only from
  /// firstAction on.
  Plan Best(const RunnerNow& runner, float trackSpeed, const std::vector<SeenObstacle>& obstacles,
            const std::vector<SeenGap>& gaps, const std::vector<SeenValue>& values,
            const std::vector<PendingAction>& pending);

 private:
  struct Label {
    float worth;
    AutopilotAction first;
    uint16_t firstStep;
  };
  int Index(int lane, int dir, int g, RunnerNow::Mode mode, int count, bool roof, int wait) const;
  void Resize();

  PlannerSettings settings_;
  int lift_ = 1, land_ = 1, gap_ = 1;
  int steps_ = 0, glide_ = 1, air_ = 1, fall_ = 1, roll_ = 1, airMax_ = 1;
  int positions_ = 0, verticals_ = 0, states_ = 0;
  std::vector<uint8_t> flags_;                    // per step and lane
  std::vector<uint8_t> sides_;                    // per step and lane: a ramp's raised side
  std::vector<float> ground_, air2_, roofWorth_;  // worth taken per step and lane
  std::vector<Label> now_, next_;
};

}  // namespace zk

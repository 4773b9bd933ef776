#include "autopilot/AutopilotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "track/LaneCells.h"

namespace zk {

namespace {

using namespace LaneCells;
// Kept apart from the cell flags: the raised part of a ramp, which a runner below the
// roofs hits from the side (a glide into or out of its lane), though it runs up it
// from the front.
constexpr uint8_t kRampSide = 1;
// The ramp's lane from its foot to a little past its top: the runner climbs behind the
// slope and is not yet at roof height, so a glide there meets the train beside.
constexpr uint8_t kRampClimb = 2;
constexpr float kClimbSeconds = 0.3f;
// A ramp's slope is below a runner's step over its first units.
constexpr float kRampStep = 1.5f;

using Mode = RunnerNow::Mode;

bool Safe(uint8_t f, Mode mode, bool roof) {
  if (roof) return !(f & (kBlock | kHigh));
  switch (mode) {
    case Mode::run: return !(f & (kLow | kHigh | kBody | kBlock | kGap));
    case Mode::air: return !(f & (kHigh | kBody | kBlock));
    case Mode::roll: return !(f & (kLow | kBody | kBlock | kGap));
  }
  return false;
}

constexpr float kDead = -std::numeric_limits<float>::infinity();

}  // namespace

const char* ToString(AutopilotAction action) {
  switch (action) {
    case AutopilotAction::none: return "none";
    case AutopilotAction::left: return "left";
    case AutopilotAction::right: return "right";
    case AutopilotAction::jump: return "jump";
    case AutopilotAction::roll: return "roll";
  }
  return "none";
}

AutopilotPlanner::AutopilotPlanner(PlannerSettings settings) : settings_(settings) { Resize(); }

void AutopilotPlanner::SetJumpSeconds(float seconds) {
  if (seconds <= 0 || seconds == settings_.reach.jumpSeconds) return;
  settings_.reach.jumpSeconds = seconds;
  Resize();
}

void AutopilotPlanner::Resize() {
  const float dt = settings_.step;
  auto steps = [dt](float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4f))); };
  steps_ = std::max(1, static_cast<int>(std::round(settings_.horizon / dt)));
  glide_ = steps(settings_.reach.laneSeconds);
  air_ = steps(settings_.reach.jumpSeconds);
  fall_ = steps(settings_.reach.fallSeconds);
  roll_ = std::max(1, static_cast<int>(std::floor(settings_.reach.rollSeconds / dt + 1e-4f)));
  airMax_ = std::max(air_, fall_);
  lift_ = steps(settings_.liftSeconds);
  land_ = steps(settings_.landSeconds);
  positions_ = 3 + 6 * glide_;
  verticals_ = 1 + airMax_ + roll_;
  gap_ = std::max(1, static_cast<int>(std::ceil(settings_.swipeSpacing / dt - 1e-4f)));
  states_ = positions_ * verticals_ * 2 * (gap_ + 1);
}

int AutopilotPlanner::FirstStep() const {
  return std::max(1, static_cast<int>(std::ceil(settings_.firstAction / settings_.step - 1e-4f)));
}

int AutopilotPlanner::Index(int lane, int dir, int g, Mode mode, int count, bool roof, int wait) const {
  int p = lane;
  if (dir != 0) p = 3 + (lane * 2 + (dir > 0 ? 1 : 0)) * glide_ + (g - 1);
  int v = 0;
  if (mode == Mode::air) v = count;
  if (mode == Mode::roll) v = airMax_ + count;
  return ((p * verticals_ + v) * 2 + (roof ? 1 : 0)) * (gap_ + 1) + wait;
}

Plan AutopilotPlanner::Best(const RunnerNow& runner, float trackSpeed,
                            const std::vector<SeenObstacle>& obstacles, const std::vector<SeenGap>& gaps,
                            const std::vector<SeenValue>& values, const std::vector<PendingAction>& pending) {
  const float dt = settings_.step;
  const int n = steps_;
  const float v = std::max(0.f, trackSpeed);
  const float m = settings_.reach.bodyHalfDepth + settings_.margin;

  // What each lane holds during each step: step k covers [k - 1, k] * dt.
  flags_.assign(static_cast<size_t>(n + 1) * 3, 0);
  ground_.assign(flags_.size(), 0);
  air2_.assign(flags_.size(), 0);
  roofWorth_.assign(flags_.size(), 0);
  sides_.assign(flags_.size(), 0);
  auto cell = [](int k, int lane) { return static_cast<size_t>(k) * 3 + static_cast<size_t>(lane + 1); };
  // Steps during which [near - v t, far - v t] meets [-reach, +reach].
  auto mark = [&](int lane, float nearZ, float farZ, float closing, float reach, uint8_t f) {
    if (lane < -1 || lane > 1 || farZ - nearZ < -reach * 2) return;
    for (int k = 1; k <= n; ++k) {
      const float t0 = static_cast<float>(k - 1) * dt, t1 = static_cast<float>(k) * dt;
      if (nearZ - closing * t1 <= reach && farZ - closing * t0 >= -reach) flags_[cell(k, lane)] |= f;
    }
  };
  auto markSide = [&](int lane, float nearZ, float farZ, float closing, float reach, uint8_t f) {
    if (lane < -1 || lane > 1) return;
    for (int k = 1; k <= n; ++k) {
      const float t0 = static_cast<float>(k - 1) * dt, t1 = static_cast<float>(k) * dt;
      if (nearZ - closing * t1 <= reach && farZ - closing * t0 >= -reach) sides_[cell(k, lane)] |= f;
    }
  };
  for (const SeenObstacle& o : obstacles) {
    const float c = v + std::max(0.f, o.approach);
    switch (o.kind) {
      case ObstacleKind::low: mark(o.lane, o.nearZ, o.farZ, c, m, kLow); break;
      case ObstacleKind::high: mark(o.lane, o.nearZ, o.farZ, c, m, kHigh); break;
      case ObstacleKind::train:
        mark(o.lane, o.nearZ, o.farZ, c, m, kBody);
        mark(o.lane, o.nearZ, o.farZ, c, 0, kSupport);
        break;
      case ObstacleKind::ramp:
        mark(o.lane, o.nearZ, o.farZ, c, 0, kRamp | kSupport);
        markSide(o.lane, o.nearZ + kRampStep, o.farZ, c, m, kRampSide);
        markSide(o.lane, o.nearZ, o.farZ + v * kClimbSeconds, c, 0, kRampClimb);
        break;
      case ObstacleKind::block:
      case ObstacleKind::moving: mark(o.lane, o.nearZ, o.farZ, c, m, kBlock); break;
      case ObstacleKind::slow: mark(o.lane, o.nearZ, o.farZ, c, settings_.reach.bodyHalfDepth, kSoft); break;
    }
  }
  // Only the middle of a gap: its ends are where the runner still has a foot on the ground.
  for (const SeenGap& g : gaps)
    mark(g.lane, g.nearZ + settings_.reach.bodyHalfDepth, g.farZ - settings_.reach.bodyHalfDepth, v, 0, kGap);
  for (const SeenValue& s : values) {
    if (s.lane < -1 || s.lane > 1) continue;
    for (int k = 1; k <= n; ++k) {
      const float t0 = static_cast<float>(k - 1) * dt, t1 = static_cast<float>(k) * dt;
      if (s.z - v * t1 > 0 || s.z - v * t0 < 0) continue;
      if (s.y < 2.8f) ground_[cell(k, s.lane)] += s.worth;
      if (s.y > 1.5f && s.y < 6.5f) air2_[cell(k, s.lane)] += s.worth;
      if (s.y > 4.5f && s.y < 9.f) roofWorth_[cell(k, s.lane)] += s.worth;
      break;
    }
  }

  std::vector<AutopilotAction> forced(static_cast<size_t>(n + 1), AutopilotAction::none);
  for (const PendingAction& p : pending) {
    const int k = std::clamp(static_cast<int>(std::lround(p.at / dt)), 1, n);
    forced[static_cast<size_t>(k)] = p.action;
  }
  const int firstStep = FirstStep();

  now_.assign(static_cast<size_t>(states_), Label{kDead, AutopilotAction::none, 0});
  {
    int lane = std::clamp(runner.lane, -1, 1) + 1;
    int dir = 0, g = 0;
    if (runner.glideDir != 0 && runner.glideLeft > 0) {
      dir = runner.glideDir > 0 ? 1 : -1;
      lane -= dir;  // the glide's source lane
      g = std::clamp(static_cast<int>(std::ceil(runner.glideLeft / dt - 1e-4f)), 1, glide_);
      if (lane < 0 || lane > 2) dir = 0, g = 0, lane = std::clamp(lane + dir, 0, 2);
    }
    Mode mode = runner.mode;
    int count = 0;
    if (mode == Mode::air) count = std::clamp(static_cast<int>(std::ceil(runner.modeLeft / dt)), 1, airMax_);
    if (mode == Mode::roll) count = std::clamp(static_cast<int>(std::ceil(runner.modeLeft / dt)), 1, roll_);
    if (mode != Mode::run && runner.modeLeft <= 0) mode = Mode::run, count = 0;
    now_[static_cast<size_t>(Index(lane, dir, g, mode, count, runner.roof, 0))] =
        Label{0, AutopilotAction::none, 0};
  }

  Plan plan;
  int lastAlive = 0;
  for (int k = 1; k <= n; ++k) {
    next_.assign(static_cast<size_t>(states_), Label{kDead, AutopilotAction::none, 0});
    bool any = false;
    const AutopilotAction force = forced[static_cast<size_t>(k)];
    const bool mayAct = k >= firstStep && force == AutopilotAction::none;
    for (int s = 0; s < states_; ++s) {
      const Label from = now_[static_cast<size_t>(s)];
      if (from.worth == kDead) continue;
      // Decode.
      const int wait0 = std::max(0, s % (gap_ + 1) - 1);  // a step has gone by
      const int rest = s / (gap_ + 1);
      const bool roof0 = rest & 1;
      const int vv = (rest / 2) % verticals_;
      const int p = (rest / 2) / verticals_;
      int lane0, dir0, g0;
      if (p < 3) {
        lane0 = p, dir0 = 0, g0 = 0;
      } else {
        const int q = (p - 3) / glide_;
        g0 = (p - 3) % glide_ + 1;
        lane0 = q / 2;
        dir0 = (q % 2) ? 1 : -1;
      }
      Mode mode0 = Mode::run;
      int count0 = 0;
      if (vv > 0 && vv <= airMax_) mode0 = Mode::air, count0 = vv;
      if (vv > airMax_) mode0 = Mode::roll, count0 = vv - airMax_;

      for (int ai = 0; ai < 5; ++ai) {
        auto action = static_cast<AutopilotAction>(ai);
        if (action != AutopilotAction::none && action != force && (!mayAct || wait0 > 0)) continue;
        // A sent swipe is taken at its time (or dropped when the runner cannot take it, below).
        if (force != AutopilotAction::none && action == AutopilotAction::none) continue;
        Mode md = mode0;
        int cnt = count0;
        int d = dir0, gg = g0, l = lane0;
        bool ok = true;
        switch (action) {
          case AutopilotAction::none: break;
          case AutopilotAction::jump:
            if (md == Mode::air) ok = false;
            md = Mode::air, cnt = air_;
            break;
          case AutopilotAction::roll:
            if (md != Mode::run) ok = false;
            md = Mode::roll, cnt = roll_;
            break;
          case AutopilotAction::left:
          case AutopilotAction::right: {
            const int step = action == AutopilotAction::left ? -1 : 1;
            if (d != 0 || l + step < 0 || l + step > 2) ok = false;
            d = step, gg = glide_;
            if (md == Mode::roll) md = Mode::run, cnt = 0;  // a lane change ends a roll
            break;
          }
        }
        if (!ok) {
          // A forced swipe that cannot act leaves the runner as it was.
          if (action != force) continue;
          md = mode0, cnt = count0, d = dir0, gg = g0, l = lane0;
        }
        if (d != 0 && --gg == 0) l += d, d = 0;
        if (md != Mode::run && --cnt == 0) md = Mode::run;
        bool roof = roof0;
        const uint8_t a = flags_[cell(k, l - 1)];
        const uint8_t b = d != 0 ? flags_[cell(k, l + d - 1)] : a;
        if (!roof && ((a | b) & kRamp)) roof = true;
        if (roof && md != Mode::air && !((a | b) & kSupport)) {
          roof = false;  // off the end of a roof: a drop to the ground
          md = Mode::air;
          cnt = fall_;
        }
        if (!Safe(a, md, roof) || !Safe(b, md, roof)) continue;
        // A jump is low just after the take-off and before the landing: a barrier then is hit.
        if (md == Mode::air && !roof && ((a | b) & kLow) && (air_ - cnt < lift_ || cnt < land_)) continue;
        // Below the roofs a glide meets a ramp's side (a jump never rises above a ramp's
        // top); climbing a ramp, a glide meets the side of the train beside. A landing jump
        // counts as on the ground: it comes down beside the ramp.
        const bool low = md != Mode::air || cnt < land_;
        const uint8_t side = sides_[cell(k, l - 1)] | sides_[cell(k, l + d - 1)];
        if (d != 0 && ((!roof0 && (side & kRampSide)) || (low && (sides_[cell(k, l - 1)] & kRampClimb))))
          continue;
        // A ramp is run up: a jump flies into the front of the train behind it, a roll meets the slope.
        if (md != Mode::run && (sides_[cell(k, l - 1)] & kRampClimb)) continue;
        float worth = from.worth;
        if (action != AutopilotAction::none && action != force) worth -= settings_.actionCost;
        if (!roof && md != Mode::air && ((a | b) & kSoft)) worth -= settings_.stumbleCost;
        const size_t here = cell(k, l - 1);
        worth += roof ? roofWorth_[here] : (md == Mode::air ? air2_[here] : ground_[here]);
        Label to = from;
        to.worth = worth;
        if (from.first == AutopilotAction::none && action != AutopilotAction::none && action != force) {
          to.first = action;
          to.firstStep = static_cast<uint16_t>(k);
        }
        // A finger that has swiped needs a moment before the next swipe.
        const int wait = action != AutopilotAction::none && ok ? gap_ : wait0;
        Label& slot = next_[static_cast<size_t>(Index(l, d, gg, md, cnt, roof, wait))];
        // Equal worth: the way that answers soonest leaves the most time for what the
        // model gets wrong.
        const bool better = worth > slot.worth + 1e-4f ||
                            (worth > slot.worth - 1e-4f && slot.first != AutopilotAction::none &&
                             (to.first == AutopilotAction::none || to.firstStep < slot.firstStep));
        if (slot.worth == kDead || better) slot = to;
        any = true;
      }
    }
    if (!any) break;
    now_.swap(next_);
    lastAlive = k;
  }
  const Label* best = nullptr;
  for (const Label& l : now_)
    if (l.worth != kDead && (!best || l.worth > best->worth + 1e-4f ||
                             (l.worth > best->worth - 1e-4f && l.first == AutopilotAction::none)))
      best = &l;
  plan.survives = lastAlive == n;
  plan.lastsSeconds = static_cast<float>(lastAlive) * dt;
  if (best) {
    plan.worth = best->worth;
    plan.first = best->first;
    plan.firstAt = static_cast<float>(best->firstStep) * dt;
  }
  return plan;
}

}  // namespace zk

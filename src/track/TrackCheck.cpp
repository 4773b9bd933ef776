/*
 * Checks track content and reports problems as text without changing the content. CheckContent
 * goes through scenes and then segments, and asks Passable about each segment at the speeds from
 * CheckedSpeeds. Passable tries the combinations of optional obstacles: BuildGrid turns each into
 * flags per lane and cell, and Reach searches forward over the runner's possible states. A
 * combination passes only if all three entry lanes can reach the end. GroundHoles stands apart and
 * compares drawn ground with solid ground.
 */
#include "track/TrackCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "core/Modules.h"
#include "track/LaneCells.h"

namespace zk {

namespace {

using namespace LaneCells;

constexpr float kFixedStep = 0.02f;
// Every run starts at this game speed (the run reset puts it back).
constexpr float kRunStartSpeed = 0.78f;

// Being on a roof is a separate flag, so each of these modes exists both on the ground and on a
// roof.
enum VMode { kRun = 0, kAir = 1, kRoll = 2 };

struct Grid {
  int cells = 0;  // positions 0..cells
  float cell = 1;
  std::vector<uint8_t> flags;  // (cells + 1) * 3
  uint8_t At(int c, int lane) const { return flags[static_cast<size_t>(c) * 3 + static_cast<size_t>(lane)]; }
  // Marks the grid points inside z0..z1, both ends included and clamped to the grid. With cell
  // 0.5, the range 1.2 to 2.6 marks cells 3 to 5, that is z 1.5 to 2.5. A range that holds no grid
  // point marks nothing; the small tolerance keeps points lying exactly on an end.
  void Mark(int lane, float z0, float z1, uint8_t f) {
    const int first = std::max(0, static_cast<int>(std::ceil(z0 / cell - 1e-4f)));
    const int last = std::min(cells, static_cast<int>(std::floor(z1 / cell + 1e-4f)));
    for (int c = first; c <= last; ++c) flags[static_cast<size_t>(c) * 3 + static_cast<size_t>(lane)] |= f;
  }
};

// The obstacle's own speed as a fraction of the track speed at game speed 1, positive when it
// comes towards the runner. With speedMove -0.0075 and numEditSpeed 0.75 it is 0.0075 / 0.02 /
// 0.75 = 0.5. Game speed doesn't enter, so meeting places are the same at each checked speed.
float ApproachRatio(const ObstacleDef& o, const TrackContent& content) {
  return -o.speedMove / kFixedStep / content.settings.numEditSpeed;
}

// Content lanes run from -1 to 1 and grid lanes from 0 to 2, hence the +1. Obstacles with
// present[i] false leave no marks.
Grid BuildGrid(const SegmentDef& s, const TrackContent& content, const std::vector<bool>& present) {
  Grid g;
  g.cell = content.reach.cell;
  g.cells = static_cast<int>(std::floor(s.length / g.cell + 1e-4f));
  g.flags.assign(static_cast<size_t>(g.cells + 1) * 3, 0);
  const float m = content.reach.bodyHalfDepth;
  // Gaps shrink by half the body depth while most obstacles grow by it: with m 0.4, a gap from 10
  // to 13 marks 10.4 to 12.6, and a low obstacle from 10 to 11 marks 9.6 to 11.4.
  for (const GapDef& gap : s.gaps)
    for (int lane : gap.lanes) g.Mark(lane + 1, gap.z + m, gap.z + gap.length - m, kGap);
  for (size_t i = 0; i < s.obstacles.size(); ++i) {
    if (!present[i]) continue;
    const ObstacleDef& o = s.obstacles[i];
    const int lane = o.lane + 1;
    switch (o.kind) {
      case ObstacleKind::low: g.Mark(lane, o.z - m, o.FarZ() + m, kLow); break;
      case ObstacleKind::high: g.Mark(lane, o.z - m, o.FarZ() + m, kHigh); break;
      case ObstacleKind::train:
        // The body is widened because touching its end stops a runner on the ground, but the roof
        // carries only over its true length.
        g.Mark(lane, o.z - m, o.FarZ() + m, kBody);
        g.Mark(lane, o.z, o.FarZ(), kSupport);
        break;
      // A ramp has no blocking flag, so a runner on the ground may enter it; its support flag
      // keeps the runner up until the train's roof takes over.
      case ObstacleKind::ramp: g.Mark(lane, o.z, o.FarZ(), kRamp | kSupport); break;
      case ObstacleKind::block: g.Mark(lane, o.z - m, o.FarZ() + m, kBlock); break;
      case ObstacleKind::moving: {
        // At -1 or below the two never meet, and the meeting formulas would divide by zero or give
        // a place with no meaning.
        if (ApproachRatio(o, content) <= -1.f) break;  // it runs away faster than the track
        g.Mark(lane, TrackCheck::MovingMeetNear(o, content) - m, TrackCheck::MovingMeetFar(o, content) + m,
               kBlock);
        break;
      }
      case ObstacleKind::slow: break;  // slows the runner, never stops it
    }
  }
  return g;
}

// On a roof, low obstacles, train bodies and gaps lie below the runner and are ignored. On the
// ground, a jump clears low obstacles and gaps, and a roll passes under high ones.
bool Safe(uint8_t f, VMode mode, bool roof) {
  if (roof) return !(f & (kBlock | kHigh));
  switch (mode) {
    case kRun: return !(f & (kLow | kHigh | kBody | kBlock | kGap));
    case kAir: return !(f & (kHigh | kBody | kBlock));
    case kRoll: return !(f & (kLow | kBody | kBlock | kGap));
  }
  return false;
}

/// Forward reachability over the cells; each state carries the set of entry lanes that reach it.
class Reach {
 public:
  // Turns durations into whole cells, at least one each so that the countdowns work. Lane change,
  // jump and fall round up and the roll rounds down: at speed 6 with cell 0.5, a 0.2 s lane change
  // is 2.4 and becomes 3 cells, and a 0.7 s roll is 8.4 and becomes 8.
  Reach(const Grid& grid, const RunnerReach& r, float speed) : grid_(grid) {
    auto cells = [&](float seconds) {
      return std::max(1, static_cast<int>(std::ceil(seconds * speed / grid.cell)));
    };
    glide_ = cells(r.laneSeconds);
    air_ = cells(r.jumpSeconds);
    fall_ = cells(r.fallSeconds);
    roll_ = std::max(1, static_cast<int>(std::floor(r.rollSeconds * speed / grid.cell)));
    // Jumps and falls share one air countdown, so its range must hold the longer of the two.
    airMax_ = std::max(air_, fall_);
    // Three centred positions plus, for 3 lanes and 2 directions, one for each remaining cell of
    // the lane change; a change of 3 cells gives 21.
    positions_ = 3 + 6 * glide_;
    verticals_ = 1 + airMax_ + roll_;
    states_ = positions_ * verticals_ * 2;
  }

  /// Entry lanes (bits 0..2) that reach the end; furthest[lane] is the last cell that lane reached.
  uint8_t Run(int furthest[3]) {
    std::vector<uint8_t> now(static_cast<size_t>(states_), 0), next(static_cast<size_t>(states_), 0);
    for (int lane = 0; lane < 3; ++lane) {
      furthest[lane] = -1;
      if (Safe(grid_.At(0, lane), kRun, false)) {
        // Each entry lane seeds its own bit, and states merge by OR, so a single pass answers for
        // all three lanes. A lane blocked at cell 0 is never seeded and keeps furthest at -1.
        now[static_cast<size_t>(Index(lane, 0, 0, kRun, 0, false))] |= static_cast<uint8_t>(1 << lane);
        furthest[lane] = 0;
      }
    }
    for (int c = 0; c < grid_.cells; ++c) {
      std::fill(next.begin(), next.end(), 0);
      uint8_t any = 0;
      for (int s = 0; s < states_; ++s)
        if (now[static_cast<size_t>(s)]) Expand(s, now[static_cast<size_t>(s)], c, next);
      for (uint8_t v : next) any |= v;
      for (int lane = 0; lane < 3; ++lane)
        if (any & (1 << lane)) furthest[lane] = c + 1;
      now.swap(next);
      if (!any) return 0;
    }
    uint8_t done = 0;
    // Only states that are centred, running and on the ground count. This is the state each entry
    // starts from, so a passable segment can be followed by another without carrying a jump or
    // roof across the border.
    for (int lane = 0; lane < 3; ++lane) done |= now[static_cast<size_t>(Index(lane, 0, 0, kRun, 0, false))];
    return done;
  }

 private:
  // Packs a state into one number; g must lie in 1..glide_ when dir is not 0. With glide_ 3, lane
  // 1 moving right with 2 cells left gives p = 3 + 3 * 3 + 1 = 13.
  int Index(int lane, int dir, int g, VMode mode, int count, bool roof) const {
    int p = lane;
    if (dir != 0) p = 3 + (lane * 2 + (dir > 0 ? 1 : 0)) * glide_ + (g - 1);
    int v = 0;
    if (mode == kAir) v = count;
    if (mode == kRoll) v = airMax_ + count;
    return (p * verticals_ + v) * 2 + (roof ? 1 : 0);
  }

  // The exact inverse of Index, so the two must change together. For p = 13 and glide_ 3: q = 10 /
  // 3 = 3, which gives lane 1 and direction +1, and g = 10 % 3 + 1 = 2.
  void Decode(int s, int& lane, int& dir, int& g, VMode& mode, int& count, bool& roof) const {
    roof = s & 1;
    const int v = (s / 2) % verticals_;
    const int p = (s / 2) / verticals_;
    if (p < 3) {
      lane = p;
      dir = 0;
      g = 0;
    } else {
      const int q = (p - 3) / glide_;
      g = (p - 3) % glide_ + 1;
      lane = q / 2;
      dir = (q % 2) ? 1 : -1;
    }
    if (v == 0) {
      mode = kRun;
      count = 0;
    } else if (v <= airMax_) {
      mode = kAir;
      count = v;
    } else {
      mode = kRoll;
      count = v - airMax_;
    }
  }

  // Moves one state forward by one cell, trying each permitted action with each permitted lane
  // change. A jump can start from a run or a roll, a roll only from a run, and a lane change only
  // when none is under way.
  void Expand(int s, uint8_t mask, int c, std::vector<uint8_t>& next) const {
    int lane, dir, g, count;
    VMode mode;
    bool roof;
    Decode(s, lane, dir, g, mode, count, roof);
    const bool canJump = mode != kAir;
    const bool canRoll = mode == kRun;
    for (int action = 0; action < 3; ++action) {  // 0 none, 1 jump, 2 roll
      if ((action == 1 && !canJump) || (action == 2 && !canRoll)) continue;
      for (int glide = -1; glide <= 1; ++glide) {
        if (glide != 0 && (dir != 0 || lane + glide < 0 || lane + glide > 2)) continue;
        VMode m = mode;
        int k = count;
        if (action == 1) m = kAir, k = air_;
        if (action == 2) m = kRoll, k = roll_;
        if (glide != 0 && m == kRoll) m = kRun, k = 0;  // a lane change ends a roll
        int d = glide != 0 ? glide : dir;
        int gg = glide != 0 ? glide_ : g;
        int l = lane;
        // The countdown starts in the same cell as the move, so a lane change of 3 cells begun at
        // c is centred in the new lane at c + 3. Until then the state keeps the old lane plus a
        // direction.
        if (d != 0 && --gg == 0) {
          l += d;
          d = 0;
        }
        // Likewise, a jump of 5 cells is in the air at c + 1 to c + 4 and running again at c + 5.
        if (m != kRun && --k == 0) m = kRun;
        Step(l, d, gg, m, k, roof, mask, c + 1, next);
      }
    }
  }

  // During a lane change the runner counts as being in both lanes: both must be clear, but a ramp
  // or support in either one is enough.
  void Step(int lane, int dir, int g, VMode m, int k, bool roof, uint8_t mask, int c,
            std::vector<uint8_t>& next) const {
    const uint8_t a = grid_.At(c, lane);
    const uint8_t b = dir != 0 ? grid_.At(c, lane + dir) : a;
    if (!roof && ((a | b) & kRamp)) roof = true;
    // Support isn't tested in the air, so a jump from one roof to the next keeps the roof flag. In
    // the cell where the jump ends the test applies again, and without support a fall starts
    // there.
    if (roof && m != kAir && !((a | b) & kSupport)) {
      roof = false;  // off the end of a roof: a drop to the ground
      m = kAir;
      k = fall_;
    }
    if (!Safe(a, m, roof) || !Safe(b, m, roof)) return;
    next[static_cast<size_t>(Index(lane, dir, g, m, k, roof))] |= mask;
  }

  const Grid& grid_;
  int glide_ = 1, air_ = 1, fall_ = 1, roll_ = 1, airMax_ = 1;
  int positions_ = 0, verticals_ = 0, states_ = 0;
};

/// Indices of obstacles whose presence varies from pass to pass.
struct Optional {
  size_t display;
  int instead;  // obstacle index of its alternative, or -1
};

std::string Where(const SegmentDef& s) { return "segment " + s.code + " (" + s.at.Where() + ")"; }

std::string Number(float v) {
  std::ostringstream o;
  o << std::round(v * 10.f) / 10.f;
  return o.str();
}

}  // namespace

// Assumes that the train starts when its near end is rangeRunObj ahead of the runner; valid only
// for a ratio above -1. With z 30, range 20 and ratio 0.5, the runner covers 13.33 from z 10 while
// the train comes back 6.67, so they meet at 30 - 10 / 1.5 = 23.33.
float TrackCheck::MovingMeetNear(const ObstacleDef& o, const TrackContent& content) {
  const float k = ApproachRatio(o, content);
  return o.z - Modules::rangeRunObj * k / (1.f + k);
}

// The same calculation for the far end: with FarZ 42 in that example, (42 + 0.5 * 10) / 1.5 =
// 31.33 is where the runner gets clear of the train.
float TrackCheck::MovingMeetFar(const ObstacleDef& o, const TrackContent& content) {
  const float k = ApproachRatio(o, content);
  return (o.FarZ() + k * (o.z - Modules::rangeRunObj)) / (1.f + k);
}

std::vector<float> TrackCheck::CheckedSpeeds(const TrackContent& content) {
  // Every game speed the ramp passes through, as UpdateSpeedMap steps it, and the
  // top plus one step: the last step may overshoot the top before it is clamped.
  const float first = kRunStartSpeed;
  const float step = content.settings.stepSpeedMove;
  const float top = Modules::maxSpeedGame;
  std::vector<float> game{first};
  if (step > 0) {
    // A step too small to list one by one is sampled evenly instead.
    constexpr int kMostSteps = 400;
    // With a step of 0.001 and 2 units of speed between first and top there would be 2000 steps,
    // so the stride becomes 2 / 400 = 0.005.
    const int steps = static_cast<int>(std::ceil((top - first) / step));
    const float stride = steps > kMostSteps ? (top - first) / kMostSteps : step;
    for (float v = first + stride; v <= top + 1e-4f; v += stride) game.push_back(v);
    game.push_back(top + step);
  } else {
    game.push_back(top);
  }
  std::vector<float> speeds;
  // Game speed times numEditSpeed gives the track speed in units per second, which is what Reach
  // expects.
  for (float v : game) speeds.push_back(content.settings.numEditSpeed * v);
  return speeds;
}

// Stops at the first combination that fails and writes the reason for the lowest blocked lane
// only. reason may be null and is left alone on success.
bool TrackCheck::Passable(const SegmentDef& s, const TrackContent& content, float speed,
                          std::string* reason) {
  std::vector<Optional> optional;
  std::vector<bool> present(s.obstacles.size(), false);
  for (size_t i = 0; i < s.obstacles.size(); ++i) {
    const ObstacleDef& o = s.obstacles[i];
    // An alternative isn't present by itself; it appears only when the display that names it is
    // not chosen.
    if (o.instead) continue;
    present[i] = true;
    if (o.percentShow >= 100) continue;
    int instead = -1;
    for (size_t j = 0; j < s.obstacles.size(); ++j)
      if (!o.other.empty() && s.obstacles[j].id == o.other) instead = static_cast<int>(j);
    optional.push_back({i, instead});
  }
  // Each optional obstacle doubles the number of searches, and 10 already mean 1024 per speed.
  // Above that the segment is refused rather than checked in part.
  constexpr size_t kMaxOptional = 10;
  if (optional.size() > kMaxOptional) {
    if (reason) *reason = "has more than " + std::to_string(kMaxOptional) + " optional obstacles to check";
    return false;
  }
  // A set bit hides that optional obstacle. With two of them, combination 2 shows the first and
  // replaces the second by its alternative, if it has one; combination 0 shows each one whose
  // chance is above 0 %.
  for (uint32_t combo = 0; combo < (1u << optional.size()); ++combo) {
    std::vector<bool> shown = present;
    for (size_t b = 0; b < optional.size(); ++b) {
      // A display at 0 % is never chosen, so only its alternative side occurs.
      const bool chosen = (combo & (1u << b)) == 0 && s.obstacles[optional[b].display].percentShow > 0;
      shown[optional[b].display] = chosen;
      if (optional[b].instead >= 0)
        shown[static_cast<size_t>(optional[b].instead)] = !shown[optional[b].display];
    }
    const Grid grid = BuildGrid(s, content, shown);
    Reach reach(grid, content.reach, speed);
    int furthest[3];
    const uint8_t done = reach.Run(furthest);
    // 7 is all three lane bits: each entry lane must have a way through.
    if (done == 7) continue;
    if (reason) {
      for (int lane = 0; lane < 3; ++lane) {
        if (done & (1 << lane)) continue;
        std::ostringstream m;
        m << "entering in lane " << lane - 1 << " at " << Number(speed) << " units/s";
        if (!optional.empty()) m << " (optional obstacles: combination " << combo << ")";
        if (furthest[lane] < 0)
          m << " the runner starts inside an obstacle";
        else
          m << " the runner cannot get past z=" << Number(static_cast<float>(furthest[lane]) * grid.cell);
        *reason = m.str();
        break;
      }
    }
    return false;
  }
  return true;
}

// Samples the middle of each cell along the lane centres. A place with no drawn ground is not a
// hole, because the player can see that it is open; only ground that looks walkable but has no
// solid at a similar height is reported.
std::vector<std::string> TrackCheck::GroundHoles(const SegmentDef& s, const std::vector<GroundBox>& drawn,
                                                 const std::vector<GroundBox>& solid, float cell) {
  // A top this close to the running surface (y = 0) reads as ground the runner stands
  // on; a solid carries it when its top is as close to the drawn one.
  constexpr float kRunningBand = 0.6f, kCarry = 0.6f;
  std::vector<std::string> out;
  // A lower limit, since a cell of zero would keep the loop over z from ever ending.
  cell = std::max(cell, 0.05f);
  auto covers = [](const GroundBox& b, float x, float z) {
    return x >= b.x0 && x <= b.x1 && z >= b.z0 && z <= b.z1;
  };
  for (int lane = -kOuterLane; lane <= kOuterLane; ++lane) {
    const float x = static_cast<float>(lane) * kLaneWidth;
    float holeStart = -1, holeEnd = -1;
    // Reports the open hole, if there is one, and closes it, so neighbouring cells become one
    // message. With cell 0.5, holes sampled at 1.25 and 1.75 give z 1 to 2. The call after the
    // loop catches a hole that reaches the segment's end.
    auto flush = [&] {
      if (holeStart < 0) return;
      out.push_back(Where(s) + ": lane " + std::to_string(lane) +
                    " shows ground from z=" + Number(holeStart) + " to z=" + Number(holeEnd) +
                    " with nothing solid under it; the runner would fall through");
      holeStart = -1;
    };
    for (float z = 0.5f * cell; z < s.length; z += cell) {
      bool hole = false;
      for (const GroundBox& d : drawn) {
        if (!covers(d, x, z) || std::fabs(d.top) > kRunningBand) continue;
        const bool carried = std::any_of(solid.begin(), solid.end(), [&](const GroundBox& b) {
          return covers(b, x, z) && std::fabs(b.top - d.top) <= kCarry;
        });
        if (!carried) {
          hole = true;
          break;
        }
      }
      if (hole) {
        if (holeStart < 0) holeStart = z - 0.5f * cell;
        holeEnd = z + 0.5f * cell;
      } else {
        flush();
      }
    }
    flush();
  }
  return out;
}

// Collects messages instead of stopping at the first, and returns an empty list when no check
// objects.
std::vector<std::string> TrackCheck::CheckContent(const TrackContent& c) {
  std::vector<std::string> out;
  const int front = c.settings.maxShowTerrainFront;
  const int back = c.settings.maxShowTerrainBack;

  // Scenes.
  if (c.NormalScenes().size() < 2)
    out.push_back("track: fewer than two normal scenes; a flight could not change scene");
  if (c.BonusScenes().empty()) out.push_back("track: no bonus scene");
  for (const SceneDef& scene : c.scenes) {
    const std::string where = "scene " + scene.name + " (" + scene.at.Where() + ")";
    // With 4 segments shown, a scene's list needs at least 6 codes.
    const size_t needed = static_cast<size_t>((scene.bonus ? back : front) + 2);
    if (scene.codes.size() < needed)
      out.push_back(where + ": " + std::to_string(scene.codes.size()) + " codes, the chain needs " +
                    std::to_string(needed));
    for (size_t i = 0; i < scene.codes.size(); ++i) {
      const SegmentDef* s = c.Find(scene.codes[i]);
      if (!s) {
        out.push_back(where + ": code " + scene.codes[i] + " has no segment");
        continue;
      }
      if (scene.bonus != (s->ground == GroundKind::sky))
        out.push_back(where + ": code " + s->code +
                      (scene.bonus ? " is not a high-road piece" : " is a high-road piece"));
      for (const std::string& alt : s->alternatives) {
        if (!c.Find(alt))
          out.push_back(where + ": alternative " + alt + " of " + s->code + " has no segment");
        else if (std::find(scene.codes.begin(), scene.codes.end(), alt) == scene.codes.end())
          out.push_back(where + ": alternative " + alt + " of " + s->code +
                        " is not in the scene's list, so the pool never holds it");
      }
      // The tutorial loops over the first codes with every optional obstacle and pickup hidden.
      if (!scene.bonus && static_cast<int>(i) < front) {
        // An alternative can stand in for the listed code, so it has to meet the same conditions.
        std::vector<const SegmentDef*> gentle{s};
        for (const std::string& alt : s->alternatives)
          if (const SegmentDef* a = c.Find(alt)) gentle.push_back(a);
        for (const SegmentDef* g : gentle) {
          const bool fixed = std::any_of(g->obstacles.begin(), g->obstacles.end(),
                                         [](const ObstacleDef& o) { return o.fixed; });
          if (fixed || !g->gaps.empty() || !g->supportMenu)
            out.push_back(
                where + ": code " + g->code + " is among the first " + std::to_string(front) +
                " (the tutorial loop) but is not gentle: it needs menu yes and no fixed obstacle or gap");
        }
      }
    }
  }

  // Segments.
  const std::vector<float> speeds = CheckedSpeeds(c);
  for (const SegmentDef& s : c.segments) {
    const std::string where = Where(s);
    if (s.supportMenu) {
      for (const ObstacleDef& o : s.obstacles)
        if (o.fixed)
          out.push_back(
              where + ": fixed " + ToString(o.kind) + " at " + o.at.Where() +
              " in a segment that may stand under the main screen, where the start-area rule cannot hide it");
      if (!s.gaps.empty()) out.push_back(where + ": a gap in a segment that may stand under the main screen");
    }
    for (const ObstacleDef& o : s.obstacles) {
      if (o.kind == ObstacleKind::ramp) {
        // The train must begin within 0.5 of the ramp's far end and agree in fixed and instead;
        // otherwise one of the two could be shown without the other.
        const bool leads = std::any_of(s.obstacles.begin(), s.obstacles.end(), [&](const ObstacleDef& t) {
          return t.kind == ObstacleKind::train && t.lane == o.lane && std::fabs(t.z - o.FarZ()) <= 0.5f &&
                 t.fixed == o.fixed && t.instead == o.instead;
        });
        if (!leads)
          out.push_back(where + ": ramp at " + o.at.Where() + " does not lead onto a train in its lane");
      }
      if (o.kind == ObstacleKind::moving) {
        const float meet = MovingMeetNear(o, c), pass = MovingMeetFar(o, c);
        // Passable marks obstacles only within the segment's own grid, so a meeting beyond its
        // ends would go unchecked there.
        if (meet < 0 || pass > s.length)
          out.push_back(where + ": moving train at " + o.at.Where() + " meets the runner between z=" +
                        Number(meet) + " and z=" + Number(pass) + ", outside its own segment");
      }
      for (const ObstacleDef& p : s.obstacles) {
        // An alternative may occupy the place of the display it replaces, so only obstacles of the
        // same sort are compared. Moving ones are left out, as their z is only where they start.
        if (&p == &o || p.lane != o.lane || p.instead != o.instead) continue;
        if (p.kind == ObstacleKind::moving || o.kind == ObstacleKind::moving) continue;
        // Comparing addresses reports each pair once. The 0.01 margin lets obstacles touch end to
        // end, as a ramp and its train do.
        if (&p < &o && p.z < o.FarZ() - 0.01f && o.z < p.FarZ() - 0.01f)
          out.push_back(where + ": obstacles at " + p.at.Where() + " and " + o.at.Where() + " overlap");
      }
    }
    // Coins must hang where a runner can take them: not inside a body, on a roof only above one.
    for (const CoinRowDef& r : s.coins) {
      for (int i = 0; i < r.count; ++i) {
        const float z = r.CoinZ(i), y = r.CoinY(i);
        bool inside = false, roofBelow = false;
        for (const ObstacleDef& o : s.obstacles) {
          if (o.lane != r.lane || z < o.z || z > o.FarZ() || o.kind == ObstacleKind::moving) continue;
          const bool solid = o.kind == ObstacleKind::train || o.kind == ObstacleKind::block;
          // Only trains and blocks can enclose a coin; a ramp doesn't, so coins may follow its
          // slope.
          if (solid && y < kRoofHeight) inside = true;
          if (o.kind == ObstacleKind::train || o.kind == ObstacleKind::ramp) roofBelow = true;
        }
        if (inside) {
          out.push_back(where + ": coin " + std::to_string(i + 1) + " of the row at " + r.at.Where() +
                        " is inside an obstacle");
          break;
        }
        // Arc rows and rows marked heightItem may hang high without a roof.
        if (!r.heightItem && y > kRoofHeight && !roofBelow && r.arc == 0) {
          out.push_back(where + ": coin row at " + r.at.Where() +
                        " floats at roof height with no roof below");
          break;
        }
      }
    }
    // The speeds normally rise, so the one message per segment names the slowest checked speed
    // that fails.
    for (float v : speeds) {
      std::string reason;
      if (!Passable(s, c, v, &reason)) {
        out.push_back(where + ": not passable: " + reason);
        break;
      }
    }
  }
  return out;
}

}  // namespace zk

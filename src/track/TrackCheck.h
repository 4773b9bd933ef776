#pragma once
// The content rules the track is held to: every scene code has a segment,
// alternatives can be found in the pool, the first codes are gentle, segments
// that may stand under the main screen hold nothing the start-area rule cannot
// hide, and every segment can be passed by the runner at every track speed of a run.
//
// Passability model: three lanes and discrete depth cells. At track speed v the
// runner covers v * t in an action of t seconds: a lane glide (laneSeconds,
// touching both lanes meanwhile), a jump (jumpSeconds airborne: clears low
// barriers and gaps, not high barriers, trains or blocks), a roll (up to
// rollSeconds, ended early by a jump or a glide: passes under high barriers), a
// drop from a roof (fallSeconds, airborne). Ramps lead onto train roofs; roofs
// carry the runner across gaps; a glide may start during a jump. Moving trains
// are checked where they meet the runner (they close in at speed ratio k). A
// segment passes when, entering on the ground in any lane, the runner can reach
// its end running on the ground, for every combination of optional obstacles.

#include <string>
#include <vector>

#include "track/TrackData.h"

namespace zk {

/// An upright box of a segment's look or collision, in segment space (x across,
/// z from the segment's start): its extents and the height of its top.
struct GroundBox {
  float x0 = 0, x1 = 0, z0 = 0, z1 = 0, top = 0;
};

class TrackCheck {
 public:
  /// Lanes a runner can stand in: the three of the track and the outer lanes -2 and +2
  /// that one swipe outwards from an edge lane reaches (still inside the world).
  static constexpr int kOuterLane = 2;
  /// Lane spacing of the content: lane n lies at x = n * kLaneWidth.
  static constexpr float kLaneWidth = 5.0f;

  /// Stretches where a lane (-2 to +2, at its centre line) shows ground at running
  /// height but nothing solid carries the runner there: it would fall through what it
  /// sees. One message per stretch, empty when there is none. Over a gap nothing is
  /// drawn at running height, so a gap is no hole.
  static std::vector<std::string> GroundHoles(const SegmentDef& segment, const std::vector<GroundBox>& drawn,
                                              const std::vector<GroundBox>& solid, float cell = 1.0f);

  /// Track speeds (world units per second) the passability check uses:
  /// from the run's start speed to just past the maximum.
  static std::vector<float> CheckedSpeeds(const TrackContent& content);

  /// Whether the runner gets through the segment at this speed in every combination
  /// of its optional obstacles; otherwise reason says where it is stopped.
  static bool Passable(const SegmentDef& segment, const TrackContent& content, float unitsPerSecond,
                       std::string* reason = nullptr);

  /// Every rule above over the whole content; one message per problem, empty when all hold.
  static std::vector<std::string> CheckContent(const TrackContent& content);

  /// z (segment-local) at which a moving obstacle's near end meets a runner at z = 0,
  /// and where its far end passes, in runner distance.
  static float MovingMeetNear(const ObstacleDef& o, const TrackContent& content);
  static float MovingMeetFar(const ObstacleDef& o, const TrackContent& content);
};

}  // namespace zk

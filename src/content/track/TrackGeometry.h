#pragma once
// Generated geometry of the track, one function per kind: the lanes and their
// ground, the surroundings of each place, obstacles, walls, coins and pickups.
// Every function works in the local space of the object that will carry the
// shapes; segment-wide shapes are centred on the segment (z from -length/2).

#include <string>
#include <utility>
#include <vector>

#include "content/track/ShapeList.h"
#include "content/track/TrackLook.h"
#include "track/TrackCheck.h"
#include "track/TrackData.h"

namespace zk {

class TrackGeometry {
 public:
  /// Lane spacing: lane n lies at x = n * kLaneWidth.
  static constexpr float kLaneWidth = TrackCheck::kLaneWidth;
  /// Width of a train or barrier body.
  static constexpr float kBodyWidth = 4.2f;
  /// Length of one collapsing piece of the high road.
  static constexpr float kPieceLength = 5.0f;

  /// The ground under the lanes (with gaps left open), tunnels and bridges.
  static ShapeListRef Deck(const SegmentDef& segment, const TrackLook& look);
  /// The high road's pieces: centre of each piece (segment space) and its shapes.
  static std::vector<std::pair<Vector3, ShapeListRef>> RoadPieces(const SegmentDef& segment,
                                                                  const TrackLook& look);
  /// Side scenery (buildings, cranes, ships, clouds ...); shown unless effects are reduced.
  static ShapeListRef Surroundings(const SegmentDef& segment, const TrackLook& look);

  /// A turning part of the scenery (a wind turbine's rotor, a sign on a pole); its stand
  /// is part of Surroundings. The rotor turns about its own z axis.
  struct Spinner {
    /// Centre of the rotor, segment space.
    Vector3 at;
    /// Turns about the world's up axis (a sign) rather than the track's direction (a rotor).
    bool upright = false;
    /// Degrees per second.
    float speed = 60;
    ShapeListRef rotor;
  };
  /// The spinning decorations along a segment's open sides; none above the clouds.
  static std::vector<Spinner> Spinners(const SegmentDef& segment, const TrackLook& look);
  /// An obstacle centred on its lane, its base at y = 0, its middle at z = 0.
  static ShapeListRef Obstacle(const ObstacleDef& obstacle, const TrackLook& look, int seed);
  /// The lamps of a train driving towards the runner (shown when it sounds its horn).
  static ShapeListRef Lamps(const ObstacleDef& obstacle, const TrackLook& look);
  /// A side wall centred on its own middle.
  static ShapeListRef Wall(const WallDef& wall, const TrackLook& look);
  /// A coin's visible model.
  static ShapeListRef Coin(const TrackLook& look);
  /// A pickup's visible model; empty for invisible markers (tunnel entry and exit).
  static ShapeListRef Pickup(TypeItems kind, const TrackLook& look);

  /// Adds the upright boxes of shapes (centred on a segment of this length, moved by
  /// offset) to drawn and their solids to solid, in the segment space of the content check.
  static void CollectGround(const ShapeList& shapes, Vector3 offset, float segmentLength,
                            std::vector<GroundBox>& drawn, std::vector<GroundBox>& solid);
  /// The content check's ground rule over a segment's own ground: deck, road pieces and
  /// surroundings. One message per stretch that shows ground the runner falls through.
  static std::vector<std::string> GroundHoles(const SegmentDef& segment, const TrackLook& look);

 private:
  static void Rails(ShapeList& out, const SegmentDef& s, const TrackLook& look);
  static void Structures(ShapeList& out, const SegmentDef& s, const TrackLook& look);
  static void YardSides(ShapeList& out, const SegmentDef& s, const TrackLook& look);
  static void CitySides(ShapeList& out, const SegmentDef& s, const TrackLook& look);
  static void HarbourSides(ShapeList& out, const SegmentDef& s, const TrackLook& look);
  static void SkySides(ShapeList& out, const SegmentDef& s, const TrackLook& look);
};

/// Stretches [from, to) of a segment not covered by the given intervals.
std::vector<std::pair<float, float>> FreeStretches(float from, float to,
                                                   std::vector<std::pair<float, float>> covered);

}  // namespace zk

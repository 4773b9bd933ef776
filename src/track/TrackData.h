#pragma once
// Track content as read from data/track/: the streamer's tuning, the runner's
// reach used by the content check, the segment kinds and the scenes.

#include <string>
#include <vector>

#include "runner/HeroEnums.h"
#include "track/BarrierInformation.h"
#include "track/TypeItems.h"

namespace zk {

/// Height of a train roof above the ground: where a runner on a roof stands.
inline constexpr float kRoofHeight = 5.5f;

/// Obstacle kinds a segment can hold; each has its own geometry and passability.
enum class ObstacleKind {
  low,     // a barrier to jump over
  high,    // a barrier to roll under
  train,   // a standing train; its roof can be run on
  ramp,    // a ramp up onto the roof of the train right behind it
  moving,  // a train driving towards the runner (horn and lamps)
  block,   // a tall obstacle that must be passed in another lane
  slow,    // a soft obstacle that slows the runner down instead of stopping it
};
const char* ToString(ObstacleKind kind);

/// What the lanes run on.
enum class GroundKind { rails, street, quay, sky };
const char* ToString(GroundKind kind);

/// Where a line came from, for messages.
struct SourceLine {
  std::string file;
  int line = 0;
  std::string Where() const { return file + ":" + std::to_string(line); }
};

struct ObstacleDef {
  SourceLine at;
  ObstacleKind kind = ObstacleKind::low;
  std::string id;
  int lane = 0;
  /// Near end, from the segment's start.
  float z = 0;
  float length = 1;
  int percentShow = 100;
  std::string other;
  bool instead = false;
  /// Part of the fixed geometry: always there, never re-decided.
  bool fixed = false;
  bool neverDestroy = false;
  bool supportSkis = false;
  float speedMove = 0;
  std::string horn;
  int percentPlay = 100;
  float distancePlay = 70;
  float farMoreHide = 0;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;
  int variant = 0;
  float FarZ() const { return z + length; }
};

struct CoinRowDef {
  SourceLine at;
  std::string id;
  int lane = 0;
  float z = 0;
  int count = 1;
  float spacing = 2.5f;
  /// Height of the coins' centres above the ground.
  float y = 1.0f;
  /// Extra height at the middle of the row (a jump's arc).
  float arc = 0;
  int percentShow = 100;
  bool heightItem = false;
  bool instead = false;
  float CoinZ(int i) const { return z + spacing * static_cast<float>(i); }
  float CoinY(int i) const;
};

struct PickupDef {
  SourceLine at;
  TypeItems kind = TypeItems::coin;
  std::string id;
  int lane = 0;
  float z = 0;
  float y = 1.2f;
  int percentShow = 100;
  std::string other;
  bool heightItem = false;
  bool instead = false;
};

/// Lanes without ground over a stretch: only a runner on a roof gets across.
struct GapDef {
  SourceLine at;
  std::vector<int> lanes;
  float z = 0;
  float length = 0;
};

/// A side wall along the track; a runner on a hoverboard may ride it when supportSkis.
struct WallDef {
  SourceLine at;
  int side = -1;  // -1 left, +1 right
  float z = 0;
  float length = 0;
  bool supportSkis = false;
};

/// A stretch covered by a tunnel or carried by a bridge (geometry only).
struct StructureDef {
  SourceLine at;
  bool tunnel = false;
  float z = 0;
  float length = 0;
};

struct SegmentDef {
  SourceLine at;
  std::string code;
  std::string look;
  float length = 0;
  bool supportMenu = true;
  std::vector<std::string> alternatives;
  int percentRan = 0;
  GroundKind ground = GroundKind::rails;
  bool scenery = true;
  std::vector<ObstacleDef> obstacles;
  std::vector<CoinRowDef> coins;
  std::vector<PickupDef> pickups;
  std::vector<GapDef> gaps;
  std::vector<WallDef> walls;
  std::vector<StructureDef> structures;

  /// An obstacle by id, or nullptr.
  const ObstacleDef* FindObstacle(const std::string& id) const;
};

struct SceneDef {
  SourceLine at;
  std::string name;
  bool bonus = false;
  std::string look;
  std::vector<std::string> codes;
};

/// The streamer's tuning, as set on the track's scene object.
struct TrackSettings {
  float numEditSpeed = 0.75f;
  float pointBySpeed = 1.0f;
  float timeChangeSpeed = 3.0f;
  float stepSpeedMove = 0.001f;
  float destanShowMore = 15.0f;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
};

/// How far the runner gets in the time an action takes; the content check
/// turns these into distances at each checked track speed.
struct RunnerReach {
  float laneSeconds = 0.3f;    // a glide to the next lane
  float jumpSeconds = 0.95f;   // airborne time of a normal jump
  float rollSeconds = 0.6f;    // the longest roll (a jump or a lane change ends it earlier)
  float fallSeconds = 0.45f;   // a drop from a roof to the ground
  float cell = 0.5f;           // depth resolution of the check
  float bodyHalfDepth = 0.5f;  // the runner's half depth along z
};

struct TrackContent {
  TrackSettings settings;
  RunnerReach reach;
  std::vector<SegmentDef> segments;
  std::vector<SceneDef> scenes;

  /// The segment kind with this code, or nullptr.
  const SegmentDef* Find(const std::string& code) const;
  /// Indices of the normal and of the bonus scenes.
  std::vector<int> NormalScenes() const;
  std::vector<int> BonusScenes() const;

  /// Makes the content safe to stream: drops codes without a segment kind and
  /// scenes too short for the chain, adding one message per problem.
  void Sanitize(std::vector<std::string>& errors);
  /// A plain built-in track: two normal scenes and one bonus scene of empty road.
  static TrackContent Fallback();
};

}  // namespace zk

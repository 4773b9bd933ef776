#pragma once
// What the autopilot sees of the track: the obstacles, gaps, coins and power-ups of
// the segments in the chain, where they are now relative to the runner. It reads the
// shown objects of each segment and knows each one's kind from the segment's content,
// as a player knows a barrier from a train by its look.

#include <string>
#include <vector>

#include "autopilot/AutopilotPlanner.h"
#include "platform/Math.h"

namespace zk {

class TerrainController;

/// Where a seen obstacle comes from, for the report of a death.
struct ObstacleSource {
  std::string segment;  // the segment's code
  const ObstacleDef* def = nullptr;
};

struct SeenTrack {
  std::vector<SeenObstacle> obstacles;
  std::vector<ObstacleSource> sources;  // one per obstacle
  std::vector<SeenGap> gaps;
  std::vector<SeenValue> values;
};

/// The shown contents of the track's chain from behind to ahead of the runner at
/// runner (world), in the runner's frame. gameSpeed gives moving trains their speed.
SeenTrack LookAhead(const TerrainController& track, const TrackContent& content, Vector3 runner, float behind,
                    float ahead, float gameSpeed, float fixedStep);

/// The obstacle of seen nearest the runner in lane (the one that stopped it), or -1.
int ObstacleAtRunner(const SeenTrack& seen, int lane, float reach);

/// A short name of an obstacle for the report: "TrainMoving lane -1 (segments_yard.txt:40)".
std::string DescribeObstacle(const ObstacleSource& source);

}  // namespace zk

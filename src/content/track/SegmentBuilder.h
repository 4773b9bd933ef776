#pragma once
// Turns a segment kind of the content into a template: an object tree with the
// segment's description, its ground and surroundings, its obstacles, coin rows
// and pickups, each with the components the streamer and the runner rely on.
//
//   <code>            TerrainInformation
//     Ground          lanes, gaps, tunnels, bridges (layer KVL-Terrain); pieces "Piece" on the high road
//     TwoSide         surroundings (objectTwoSide)
//     Fixed, Walls    obstacles that are always there (BarrierInformation only)
//     Displays        optional and moving obstacles (BarrierController + BarrierInformation)
//     Insteads        alternatives named by other=
//     CoinDisplays    rows of coins; CoinInsteads: rows that are alternatives
//     Items           pickups (listObjectChilds)

#include "platform/Engine.h"
#include "track/TrackData.h"

namespace zk {

class SegmentBuilder {
 public:
  /// A template of the segment kind; its shapes are generated once and shared by every copy.
  static PrefabRef MakeTemplate(const SegmentDef& segment);
  /// The balloon pickup's model alone, for the copy the runner carries.
  static PrefabRef BalloonModel();
};

}  // namespace zk

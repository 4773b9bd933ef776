#pragma once
// What occupies one lane of the track in one cell (of depth for the content check,
// of time for the autopilot's planner): both judge a way through by the same marks.

#include <cstdint>

namespace zk::LaneCells {

enum Flag : uint8_t {
  kLow = 1,      // a barrier to jump over
  kHigh = 2,     // a barrier to roll under (also stops a runner at roof height)
  kBody = 4,     // a train body at ground height
  kSupport = 8,  // a roof or ramp surface to stand on
  kRamp = 16,    // a ramp surface that lifts a ground runner to roof height
  kBlock = 32,   // blocks every height (tall obstacles, moving trains)
  kGap = 64,     // no ground
  kSoft = 128,   // slows a runner on the ground
};

}  // namespace zk::LaneCells

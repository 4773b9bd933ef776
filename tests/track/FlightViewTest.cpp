// The view of a flight: the camera climbs with the runner from the run view to the
// flight height over the runner's lane, so nothing of the scenery may run along a
// lane at those heights (it would stand in the middle of the screen as a pole).

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "content/track/ShapeList.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLook.h"
#include "track/TrackLoader.h"

namespace zk {
namespace {

TEST(FlightView, NoSceneryRunsAlongALaneWhereTheFlightCameraClimbs) {
  test::ResetTrackState();
  std::vector<std::string> errors;
  const TrackContent c = TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", errors);
  ASSERT_FALSE(c.segments.empty());
  // From the run view (5.6 above the ground) to the flight view (20 higher), beside
  // every lane a runner can reach, the outer ones included.
  constexpr float kLow = 6.f, kHigh = 26.f, kBeside = 0.6f, kAlong = 2.f;
  int checked = 0;
  for (const SegmentDef& s : c.segments) {
    // The high roads of the bonus are flown by no power-up; their clouds float beside them.
    if (s.ground == GroundKind::sky) continue;
    const ShapeListRef shapes = TrackGeometry::Surroundings(s, LookByName(s.look));
    ASSERT_TRUE(shapes);
    for (const Shape& sh : shapes->shapes) {
      ++checked;
      const Vector3 lo = sh.center - sh.size * 0.5f, hi = sh.center + sh.size * 0.5f;
      if (hi.y < kLow || lo.y > kHigh || sh.size.z < kAlong) continue;
      for (int lane = -2; lane <= 2; ++lane) {
        const float x = static_cast<float>(lane) * TrackGeometry::kLaneWidth;
        if (lo.x < x + kBeside && hi.x > x - kBeside)
          ADD_FAILURE() << s.code << ": a shape " << sh.size.z << " long at y " << sh.center.y
                        << " runs along lane " << lane;
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace zk

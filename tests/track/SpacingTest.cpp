// Obstacles a good player can read at the top speed: in one lane, a barrier to jump
// and one to roll under (in either order) leave time between them for the second swipe.

#include <gtest/gtest.h>

#include <algorithm>

#include "TrackFixture.h"
#include "track/TrackCheck.h"
#include "track/TrackLoader.h"

namespace zk {
namespace {

TEST(Spacing, AJumpAndARollInOneLaneAreApartInTimeAtTheTopSpeed) {
  test::ResetTrackState();
  std::vector<std::string> errors;
  const TrackContent c = TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", errors);
  ASSERT_TRUE(errors.empty());
  const float top = TrackCheck::CheckedSpeeds(c).back();
  // From the end of one barrier to the start of the next: a roll of 0.6 s has ended,
  // or a jump has landed, with a quarter of a second to spare at the top speed.
  constexpr float kLeast = 0.85f;
  int pairs = 0;
  for (const SegmentDef& s : c.segments)
    for (int lane = -1; lane <= 1; ++lane) {
      std::vector<const ObstacleDef*> bars;
      for (const ObstacleDef& o : s.obstacles)
        if (o.lane == lane && (o.kind == ObstacleKind::low || o.kind == ObstacleKind::high))
          bars.push_back(&o);
      std::sort(bars.begin(), bars.end(), [](auto* a, auto* b) { return a->z < b->z; });
      for (size_t i = 1; i < bars.size(); ++i) {
        if (bars[i]->kind == bars[i - 1]->kind) continue;
        ++pairs;
        const float seconds = (bars[i]->z - bars[i - 1]->FarZ()) / top;
        EXPECT_GE(seconds, kLeast) << s.code << " lane " << lane << ": " << ToString(bars[i - 1]->kind)
                                   << " at " << bars[i - 1]->at.Where() << " then " << ToString(bars[i]->kind)
                                   << " at " << bars[i]->at.Where() << ", " << seconds << " s apart";
      }
    }
  EXPECT_GT(pairs, 3);
}

}  // namespace
}  // namespace zk

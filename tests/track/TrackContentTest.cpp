// The game's own track content: it loads without a message and holds to every content rule.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLook.h"
#include "track/TrackCheck.h"
#include "track/TrackLoader.h"

namespace zk {
namespace {

TEST(TrackContent, GameContentLoadsCleanAndPassesEveryRule) {
  test::ResetTrackState();
  std::vector<std::string> errors;
  const TrackContent content = TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  const std::vector<std::string> problems = TrackCheck::CheckContent(content);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Every lane a runner can reach, the outer lanes -2 and +2 included, stands on solid
// ground wherever ground is drawn.
TEST(TrackContent, EverySegmentCarriesTheRunnerWhereItShowsGround) {
  test::ResetTrackState();
  std::vector<std::string> errors;
  const TrackContent content = TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", errors);
  ASSERT_FALSE(content.segments.empty());
  for (const SegmentDef& s : content.segments)
    for (const std::string& hole : TrackGeometry::GroundHoles(s, LookByName(s.look))) ADD_FAILURE() << hole;
}

}  // namespace
}  // namespace zk

// The game's own track content: it loads without a message and holds to every content rule.

#include <gtest/gtest.h>

#include "TrackFixture.h"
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

}  // namespace
}  // namespace zk

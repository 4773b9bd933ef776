#pragma once
// The score server's plain-text replies: the post's "Done" and the score lists,
// one row per line, fields separated by ";".

#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct ScoreRow {
  std::string name;
  /// "Null" means no picture.
  std::string avatarUrl;
  /// Shown as received; never parsed here.
  std::string score;
  /// The row's line index in the reply plus one (empty lines still count).
  int rank = 0;
};

/// True only for the exact body "Done" (a trailing line feed is a failure).
bool IsPostDone(std::string_view body);

/// The rows of a score-list reply. "null" and "" hold none; empty lines are
/// skipped but advance the rank; a line with fewer than three fields is dropped
/// (it carries no score to show) and fields past the third are ignored.
std::vector<ScoreRow> SplitScoreList(std::string_view body);

}  // namespace zk

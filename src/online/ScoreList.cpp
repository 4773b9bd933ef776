/*
 * Checks the post's reply and splits a score list into rows, line by line and field by field.
 */
#include "online/ScoreList.h"

namespace zk {

bool IsPostDone(std::string_view body) { return body == "Done"; }

std::vector<ScoreRow> SplitScoreList(std::string_view body) {
  std::vector<ScoreRow> rows;
  if (body.empty() || body == "null") return rows;
  int index = 0;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view line = body.substr(start, end - start);
    ++index;
    if (!line.empty()) {
      std::string_view fields[3];
      size_t count = 0, from = 0;
      while (count < 3) {
        const size_t sep = line.find(';', from);
        // The third field ends at the next separator, if there is one: "a;b;5;x" gives 5.
        fields[count++] =
            line.substr(from, sep == std::string_view::npos ? std::string_view::npos : sep - from);
        if (sep == std::string_view::npos) break;
        from = sep + 1;
      }
      if (count == 3)
        rows.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), index});
    }
    // After a final line feed, start equals the body's size, so the loop runs once more on an
    // empty line, which adds no row.
    start = end + 1;
  }
  return rows;
}

}  // namespace zk

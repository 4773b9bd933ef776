/*
 * Checks how the text behind the online score lists is read and how avatar pictures are cut down.
 * A body of semicolon-separated lines becomes rows of name, avatar address, score text and rank,
 * and a post counts as successful on one exact reply. Pictures are cropped to at most 128 by 128
 * pixels. The inputs are literal strings and generated pixels, so no server takes part.
 */
#include <gtest/gtest.h>

#include "online/ScoreExchanges.h"
#include "online/ScoreList.h"

namespace zk {
namespace {

struct Rows {
  std::string_view body;
  std::vector<std::pair<std::string, int>> nameAndRank;
};

// Rank is a line's position in the body counted from 1, and dropped lines use up theirs: in
// "a;u;3\n\nb;u;2\n" the empty second line takes rank 2, so b gets 3.
TEST(ScoreList, SplitsLinesAndKeepsTheRankOfEveryLine) {
  const Rows cases[] = {
      {"", {}},
      {"null", {}},
      {"NULL;Null;5", {{"NULL", 1}}},  // only the lower-case word means no rows
      {"a;u;3\n\nb;u;2\n", {{"a", 1}, {"b", 3}}},
      {"\n\nc;u;1", {{"c", 3}}},
      {"a;u;3\nbroken;u\nb;u;2", {{"a", 1}, {"b", 3}}},  // too few fields: dropped, rank kept
      {"a;u;3;extra;more", {{"a", 1}}},
      {";;", {{"", 1}}},
      {"null\n", {}},  // not the bare word, but a line without fields
  };
  for (const Rows& c : cases) {
    SCOPED_TRACE(testing::Message() << "body \"" << c.body << "\"");
    std::vector<std::pair<std::string, int>> got;
    for (const ScoreRow& row : SplitScoreList(c.body)) got.emplace_back(row.name, row.rank);
    EXPECT_EQ(got, c.nameAndRank);
  }
}

TEST(ScoreList, RowFieldsAreTakenAsSent) {
  const auto rows = SplitScoreList("Ánh Nguyễn;http://h/avatar/1.png;000120;x");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Ánh Nguyễn");
  EXPECT_EQ(rows[0].avatarUrl, "http://h/avatar/1.png");
  EXPECT_EQ(rows[0].score, "000120");  // shown as is, no number parsing
}

TEST(ScoreList, OnlyTheExactDoneIsASuccessfulPost) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Done", true}, {"Done\n", false}, {"done", false}, {" Done", false}, {"", false}, {"Error", false},
  };
  for (const auto& [body, done] : cases) EXPECT_EQ(IsPostDone(body), done) << '"' << body << '"';
}

TEST(AvatarRegion, KeepsTheLowerLeftCornerUpTo128Pixels) {
  auto picture = [](int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
        // Red holds the column and green the row, so a pixel tells where it came from. Columns
        // from 256 on wrap around, but the values checked below stay under 256.
        px[0] = static_cast<uint8_t>(x);
        px[1] = static_cast<uint8_t>(y);
        px[3] = 255;
      }
    return p;
  };
  const PictureRef big = AvatarRegion(picture(300, 200));
  ASSERT_EQ(big->width, 128);
  ASSERT_EQ(big->height, 128);
  // Top row first: the region's first row is row 72 of the source, its last row 199.
  EXPECT_EQ(big->rgba[0], 0);
  EXPECT_EQ(big->rgba[1], 72);
  // Offset of the last pixel: (127 * 128 + 127) * 4 = 65532, four bytes before the end.
  const size_t last = (static_cast<size_t>(127) * 128 + 127) * 4;
  EXPECT_EQ(big->rgba[last], 127);
  EXPECT_EQ(big->rgba[last + 1], 199);

  const Picture small = picture(64, 64);
  const PictureRef whole = AvatarRegion(small);
  EXPECT_EQ(whole->width, 64);
  EXPECT_EQ(whole->height, 64);
  EXPECT_EQ(whole->rgba, small.rgba);
}

}  // namespace
}  // namespace zk

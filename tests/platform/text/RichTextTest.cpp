/*
 * Checks how colour marks are taken out of a text and how UTF-8 is converted to and from code
 * points. Parsing leaves the visible text, a list of colours and, for each visible character, an
 * index into that list or -1 for none. Marks that cannot be understood stay in the text as
 * written.
 */
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace zk::test {
namespace {

TEST(RichText, ColourMarksAreStrippedAndColourTheirCharacters) {
  RichText r = RichText::Parse(Utf8::Decode("<color=green>Rate</color> and review."));
  EXPECT_EQ(Utf8::Encode(r.text), "Rate and review.");
  ASSERT_EQ(r.colors.size(), 1u);
  EXPECT_EQ(r.colors[0], Color::FromBytes(0x40, 0xd0, 0x40));  // green, tinted for the dark panels
  // The index runs over the stripped text: characters 0 to 3 spell "Rate" and have colour 0, while
  // the rest have none.
  for (size_t i = 0; i < r.text.size(); ++i) EXPECT_EQ(r.colorIndex[i], i < 4 ? 0 : -1) << i;
}

TEST(RichText, NestedMarksRestoreTheOuterColour) {
  RichText r = RichText::Parse(Utf8::Decode("a<color=#FF0000>b<color=#00ff0080>c</color>d</color>e"));
  EXPECT_EQ(Utf8::Encode(r.text), "abcde");
  ASSERT_EQ(r.colors.size(), 2u);
  EXPECT_EQ(r.colors[1], Color::FromBytes(0, 255, 0, 128));
  // Colours are numbered in the order they open. Closing the inner mark takes "d" back to colour
  // 0, and closing the outer one leaves "e" without a colour.
  EXPECT_EQ(r.colorIndex, (std::vector<int>{-1, 0, 1, 0, -1}));
}

TEST(RichText, MalformedMarksStayLiteral) {
  struct Case {
    const char* source;
    const char* shown;
  } cases[] = {
      {"<color=nope>x</color>", "<color=nope>x</color>"},  // unknown colour: the close is stray too
      {"x</color>", "x</color>"},
      {"<b>bold</b>", "<b>bold</b>"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"<color=red", "<color=red"},
      {"<COLOR=ORANGE>k</COLOR>", "k"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8::Encode(RichText::Parse(Utf8::Decode(c.source)).text), c.shown) << c.source;
}

TEST(RichText, ParsesColourForms) {
  // In the short form each digit is doubled, so f80 reads as ff, 88, 00.
  EXPECT_EQ(RichText::ParseColor("#f80"), Color::FromBytes(0xff, 0x88, 0x00));
  EXPECT_EQ(RichText::ParseColor("\"lime\""), Color::FromBytes(0, 255, 0));
  EXPECT_EQ(RichText::ParseColor("orange"), Color::FromBytes(255, 165, 0));
  EXPECT_FALSE(RichText::ParseColor("#ggg"));
  EXPECT_FALSE(RichText::ParseColor(""));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  std::u32string d = Utf8::Decode("a\xC3\xA9\xFF\xE6\x97");
  // The stray FF gives one replacement, and the cut-off sequence E6 97 gives one for each of its
  // bytes, three in all.
  EXPECT_EQ(d, (std::u32string{U'a', 0xE9, 0xFFFD, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(Utf8::Encode(U"é日𝄞"), "\xC3\xA9\xE6\x97\xA5\xF0\x9D\x84\x9E");
  EXPECT_EQ(Utf8::DropLast("ab\xE6\x97\xA5"), "ab");
  // Lengths count characters and not bytes: two characters here take three bytes.
  EXPECT_EQ(Utf8::Prefix("\xC3\xA9xyz", 2), "\xC3\xA9x");
  EXPECT_EQ(Utf8::Length("\xC3\xA9\xE6\x97\xA5"), 2u);
}

}  // namespace
}  // namespace zk::test

/*
 * Checks the text layout from shaping up to whole paragraphs, using the installed fonts. Expected
 * widths are mostly measured with the same layout function instead of being written down, so the
 * cases do not hang on exact font metrics. Glyphs carry a cluster, the index of their character in
 * the laid-out text, and the tests use it to tie glyph positions, colours and faces back to
 * characters. That text no longer contains colour marks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/FontRegistry.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace zk::test {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  TextSettings Settings(int language = 0, float size = 20) {
    TextSettings s;
    s.font = FontRegistry::Default().LanguageFont(language, FontSlot::B);
    s.size = size;
    return s;
  }
  // Measures without setting a wrap width, which makes it usable both as an expected width and as
  // a basis for wrap widths.
  float Width(std::string_view text, int language = 0) { return LayoutText(text, Settings(language)).width; }
  static std::string LineText(const TextLayout& l, const TextLine& line) {
    // A line's range counts code points of the decoded text, so the slice is taken before encoding
    // and cannot split a character.
    return Utf8::Encode(std::u32string_view(l.text).substr(line.firstChar, line.charCount));
  }
  static std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (const TextLine& line : l.lines) out.push_back(LineText(l, line));
    return out;
  }
};

TEST_F(TextLayoutTest, ArabicIsShapedIntoJoinedFormsInRightToLeftOrder) {
  TextSettings shaped = Settings(6), plain = Settings(6);
  plain.shape = false;
  const char* word = "بيت";  // beh, yeh, teh: initial, medial and final forms when joined
  // Both layouts have one glyph per letter, and the unshaped one keeps the logical order. A shaped
  // glyph's cluster therefore also indexes the unshaped glyph of the same letter, which the
  // comparison below relies on.
  TextLayout a = LayoutText(word, shaped), b = LayoutText(word, plain);
  ASSERT_EQ(a.glyphs.size(), 3u);
  ASSERT_EQ(b.glyphs.size(), 3u);
  // Visual order left to right is the reverse of the logical order.
  std::vector<uint32_t> clusters;
  for (const PositionedGlyph& g : a.glyphs) clusters.push_back(g.cluster);
  EXPECT_EQ(clusters, (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_LT(a.glyphs[0].position.x, a.glyphs[2].position.x);
  EXPECT_TRUE(a.glyphs[0].rtl);
  // Each joined letter uses another glyph than its isolated (nominal) form.
  for (const PositionedGlyph& g : a.glyphs) EXPECT_NE(g.glyph, b.glyphs[g.cluster].glyph) << g.cluster;
  EXPECT_EQ(b.glyphs[0].cluster, 0u);  // unshaped: logical order
}

TEST_F(TextLayoutTest, DigitsInsideArabicKeepLeftToRightOrder) {
  TextLayout l = LayoutText("العدد 123", Settings(6));
  std::vector<float> x(3);
  size_t found = 0;
  for (const PositionedGlyph& g : l.glyphs) {
    char32_t c = l.text[g.cluster];
    if (c >= U'1' && c <= U'3') {
      // Stored by digit value and not by glyph order, so the comparisons below show the digits'
      // true order on screen.
      x[c - U'1'] = g.position.x;
      ++found;
    }
  }
  // Each digit has to be seen, or a position left at 0 could pass for a real one.
  ASSERT_EQ(found, 3u);
  EXPECT_LT(x[0], x[1]);
  EXPECT_LT(x[1], x[2]);
  // The number sits left of the Arabic word in a right-to-left paragraph.
  float arabicX = 0;
  for (const PositionedGlyph& g : l.glyphs)
    if (l.text[g.cluster] == U'ا') arabicX = std::max(arabicX, g.position.x);
  EXPECT_LT(x[2], arabicX);
}

TEST_F(TextLayoutTest, CjkMeasuresWiderThanZeroAndScalesWithSize) {
  TextSettings s = Settings(9, 20);
  TextLayout a = LayoutText("收集金币", s);
  s.size = 40;
  TextLayout b = LayoutText("收集金币", s);
  EXPECT_NEAR(a.width, 80, 1);  // four ideographs of one em
  EXPECT_NEAR(b.width, 2 * a.width, 0.01);
  EXPECT_NEAR(b.height, 2 * a.height, 0.01);
  EXPECT_EQ(a.missingGlyphs, 0);
}

TEST_F(TextLayoutTest, LineBreaks) {
  // "点击开始" is four ideographs wide. The cases add a little to such widths, so that the measured
  // text just fits and one more character does not.
  const float aaaBbb = Width("aaa bbb"), cjk4 = Width("点击开始", 9);
  struct Case {
    const char* name;
    const char* text;
    int language;
    float wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {"no wrap", "aaa bbb ccc", 0, 0, {"aaa bbb ccc"}},
      {"at spaces", "aaa bbb ccc", 0, aaaBbb + 1, {"aaa bbb ", "ccc"}},
      {"newlines", "a\n\nb\n", 0, 0, {"a", "", "b", ""}},
      {"newline and wrap", "aaa bbb ccc\nd", 0, aaaBbb + 1, {"aaa bbb ", "ccc", "d"}},
      {"between ideographs", "点击开始游戏收集金币", 9, cjk4 + 1, {"点击开始", "游戏收集", "金币"}},
      {"no line starts with a closing mark", "点击开始，收集", 9, cjk4 + 1, {"点击开", "始，收集"}},
      {"long word is cut", "abcdefghijklmnop", 0, Width("abcdef") + 0.5f, {"abcdef", "ghijkl", "mnop"}},
      {"hyphen", "high-score", 0, Width("high-sc"), {"high-", "score"}},
  };
  // A wrap width of 0 means no wrapping. Spaces at a break stay in the upper line's text, as in
  // "aaa bbb ", without counting against the wrap width. In the closing-mark case four ideographs
  // would fit, but the comma would then start the next line, so the fourth moves down with it. The
  // hyphen case breaks after the hyphen even though "high-sc" would fit.
  for (const Case& c : cases) {
    TextSettings s = Settings(c.language);
    s.wrapWidth = c.wrap;
    TextLayout l = LayoutText(c.text, s);
    EXPECT_EQ(Lines(l), c.lines) << c.name;
    if (c.wrap > 0) {
      for (const TextLine& line : l.lines) EXPECT_LE(line.width, c.wrap) << c.name;
    }
  }
}

TEST_F(TextLayoutTest, LinesStackDownByTheLineHeight) {
  TextSettings s = Settings();
  s.lineSpacing = 1.5f;
  TextLayout l = LayoutText("a\nb\nc", s);
  ASSERT_EQ(l.lines.size(), 3u);
  // The y axis points up and the top of the text is at 0, so baselines are negative. With an
  // ascent of 21, a descent of -6 and a line height of 40, three baselines lie at -21, -61 and
  // -101, and the height is 80 + 21 + 6 = 107.
  EXPECT_FLOAT_EQ(l.lines[0].baseline, -l.ascent);
  EXPECT_FLOAT_EQ(l.lines[2].baseline - l.lines[1].baseline, -l.lineHeight);
  EXPECT_FLOAT_EQ(l.height, 2 * l.lineHeight + l.ascent - l.descent);
  for (const PositionedGlyph& g : l.glyphs) EXPECT_EQ(g.position.y, l.lines[g.line].baseline);
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheBox) {
  for (auto [align, expected] : {std::pair{HorizontalAlign::Left, 0.f},
                                 {HorizontalAlign::Center, 0.5f},
                                 {HorizontalAlign::Right, 1.f}}) {
    TextSettings s = Settings();
    s.align = align;
    s.alignWidth = 300;
    TextLayout l = LayoutText("wide line here\nab", s);
    for (const TextLine& line : l.lines) {
      EXPECT_NEAR(line.left, (300 - line.width) * expected, 1e-3);
      EXPECT_NEAR(l.glyphs[line.firstGlyph].position.x, line.left, 2.0);  // first glyph's bearing aside
    }
  }
}

TEST_F(TextLayoutTest, RichTextColoursGlyphsAndKeepsMarksOutOfTheMeasure) {
  TextLayout tagged = LayoutText("Get <color=orange>KEYS</color>!", Settings());
  EXPECT_NEAR(tagged.width, Width("Get KEYS!"), 1e-3);
  ASSERT_EQ(tagged.colors.size(), 1u);
  std::string coloured;
  for (const PositionedGlyph& g : tagged.glyphs)
    if (g.colorIndex == 0) Utf8::Append(coloured, tagged.text[g.cluster]);
  // Built from glyphs in visual order, which for this left-to-right text is also the reading
  // order.
  EXPECT_EQ(coloured, "KEYS");
  TextSettings raw = Settings();
  raw.richText = false;
  // With rich text off the marks are ordinary characters and widen the line.
  EXPECT_GT(LayoutText("Get <color=orange>KEYS</color>!", raw).width, tagged.width);
}

TEST_F(TextLayoutTest, MixedScriptsFallBackPerCharacter) {
  // An English face meets Japanese and Arabic words: each comes from a face that has it.
  TextLayout l = LayoutText("Score スコア نقاط", Settings(0));
  EXPECT_EQ(l.missingGlyphs, 0);
  const Font* latin = nullptr;
  for (const PositionedGlyph& g : l.glyphs) {
    char32_t c = l.text[g.cluster];
    // The S opens a left-to-right text, so its face is known before the other scripts are compared
    // with it. The check after the loop confirms that it is the requested face and not a fallback.
    if (c == U'S') latin = g.font;
    if (c == U'ス' || c == U'ن') {
      EXPECT_NE(g.font, latin);
    }
  }
  EXPECT_EQ(latin, FontRegistry::Default().LanguageFont(0, FontSlot::B).get());
}

TEST_F(TextLayoutTest, EmptyTextAndZeroSizeLayOutNothing) {
  // Empty text has no line at all, whereas a trailing line break in a longer text does add an
  // empty one.
  EXPECT_TRUE(LayoutText("", Settings()).lines.empty());
  TextSettings s = Settings();
  s.size = 0;
  TextLayout l = LayoutText("abc", s);
  EXPECT_TRUE(l.glyphs.empty());
  EXPECT_EQ(l.height, 0);
}

}  // namespace
}  // namespace zk::test

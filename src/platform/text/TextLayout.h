#pragma once
// Shaping and line breaking of a label's text into positioned glyph runs
// (FreeType/HarfBuzz/FriBidi behind it). Works without any window.
//
// Coordinates: label units (the label's font size is the em size), x to the
// right, y up, origin at the top-left corner of the text block. A glyph's
// position is its origin on the baseline; its ink box is Font::Extents scaled by
// size / unitsPerEm.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/text/Font.h"

namespace zk {

enum class HorizontalAlign { Left, Center, Right };

struct TextSettings {
  FontRef font;          // primary face; its fallbacks cover what it lacks
  float size = 14;       // em size in label units
  float wrapWidth = 0;   // lines break to fit this width; <= 0 never wraps
  float alignWidth = 0;  // width lines are aligned in; <= 0 aligns in the block width
  HorizontalAlign align = HorizontalAlign::Left;
  float lineSpacing = 1;  // multiple of the face's line height
  bool richText = true;   // strip <color=...> marks and colour the glyphs
  bool shape = true;      // false: one nominal glyph per character, logical order (diagnostics)
  std::string language;   // BCP 47 tag for local glyph forms ("ja", "zh-Hans", "ar"); optional
};

struct PositionedGlyph {
  const Font* font = nullptr;  // the face that holds the glyph (primary or a fallback)
  uint32_t glyph = 0;          // glyph id in that face; 0 is the missing-glyph box
  Vector2 position;            // origin on the baseline
  float advance = 0;
  uint32_t cluster = 0;  // index of the first source character in TextLayout::text
  int colorIndex = -1;   // -1: the label's colour; else TextLayout::colors[colorIndex]
  int line = 0;
  bool rtl = false;  // from a right-to-left run
};

struct TextLine {
  float baseline = 0;                       // y of the baseline (negative: below the block's top)
  float left = 0;                           // x where the line starts after alignment
  float width = 0;                          // advance width without trailing spaces
  uint32_t firstGlyph = 0, glyphCount = 0;  // glyphs in visual order, left to right
  uint32_t firstChar = 0, charCount = 0;    // source characters of the line
};

struct TextLayout {
  std::u32string text;  // the text shown (marks removed)
  std::vector<PositionedGlyph> glyphs;
  std::vector<TextLine> lines;
  std::vector<Color> colors;  // colours of the rich-text marks
  float size = 0;
  float width = 0;   // widest line
  float height = 0;  // from the top of the first line to the bottom of the last
  float ascent = 0, descent = 0, lineHeight = 0;
  int missingGlyphs = 0;  // glyphs no face in the chain has
  bool noFont = false;    // no face at all: nothing is shown, sizes are zero
};

/// Shapes UTF-8 text: rich-text marks, "\n" line breaks, line wrapping at spaces and
/// between CJK characters, font fallback per character, bidirectional reordering
/// (Arabic right to left, joined), alignment.
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);

}  // namespace zk

/*
 * Turns a UTF-8 string into positioned glyphs grouped in lines. LayoutText decodes the text and
 * cuts it at line feeds; each paragraph is split into runs of one font, script and bidi level,
 * broken into lines by measured advances, and then shaped again line by line and appended in
 * visual order. One Shaper serves the whole call and holds the HarfBuzz buffer and the font chain.
 * Glyph clusters index into out.text, so no later step may change its length. Alignment and
 * colours come last, once the line widths are known.
 */
#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace zk {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x3100 && c <= 0x312F) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters a line may not start with (closing marks, small kana, sentence ends).
bool NoStart(char32_t c) {
  static constexpr std::u32string_view kSet =
      U")]},.:;!?%、。，．・：；？！ー）」』】〕〉》〟ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥」";
  return kSet.find(c) != std::u32string_view::npos;
}

// Characters a line may not end with (opening marks).
bool NoEnd(char32_t c) {
  static constexpr std::u32string_view kSet = U"([{（「『【〔〈《〝";
  return kSet.find(c) != std::u32string_view::npos;
}

// Whether a line may break between p[i - 1] and p[i].
bool BreakBefore(const std::u32string& p, size_t i) {
  // Needs i >= 1. The order of the tests matters: a space stays on the line it ends, and a break
  // after a space wins over NoStart and NoEnd, so "a )" may break before the bracket while "a)"
  // may not. A hyphen counts only with a non-space before it: "high-score" breaks after it, "-5"
  // does not.
  char32_t a = p[i - 1], b = p[i];
  if (IsSpace(b)) return false;
  if (a == 0x200B) return true;
  if (IsSpace(a)) return true;
  if (NoStart(b) || NoEnd(a)) return false;
  if (IsCjk(a) || IsCjk(b)) return true;
  // After a hyphen inside a word ("high-score").
  return (a == U'-' || a == 0x2010) && i >= 2 && !IsSpace(p[i - 2]);
}

// Such characters have to stay in the font of their base, because a font change starts a new item
// and HarfBuzz shapes items apart.
bool IsMarkOrFormat(hb_unicode_funcs_t* uf, char32_t c) {
  switch (hb_unicode_general_category(uf, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
    default: return false;
  }
}

// A stretch that can go to HarfBuzz in one call. The range is half-open, and an odd level means
// right to left.
struct Item {
  size_t start, end;  // paragraph indices
  const Font* font;
  hb_script_t script;
  int level;
};

struct Shaped {
  const Font* font;
  uint32_t glyph;
  float advance, xOffset, yOffset;
  uint32_t cluster;  // index into the text handed to the shaper
  bool rtl;
};

class Shaper {
 public:
  // Keeps a reference to s and raw font pointers, so the settings must outlive the Shaper, and
  // s.font must not be null. A fallback's own fallbacks are not followed.
  explicit Shaper(const TextSettings& s) : settings_(s), uf_(hb_unicode_funcs_get_default()) {
    chain_.push_back(s.font.get());
    for (const FontRef& f : s.font->fallbacks)
      if (f) chain_.push_back(f.get());
    if (!s.language.empty()) language_ = hb_language_from_string(s.language.c_str(), -1);
    buffer_ = hb_buffer_create();
  }
  ~Shaper() { hb_buffer_destroy(buffer_); }
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;

  // Size 20 with 1000 units per em gives 0.02, so an advance of 500 becomes 10. Fonts in the chain
  // can differ in unitsPerEm, so each glyph is scaled by its own font.
  float Scale(const Font* f) const { return settings_.size / static_cast<float>(f->Metrics().unitsPerEm); }

  // Splits a paragraph into runs of one face, one script and one bidi level.
  std::vector<Item> Itemize(const std::u32string& p) {
    const size_t n = p.size();
    // Levels stay 0 when nothing runs right to left, when shaping is off or when FriBidi fails.
    std::vector<int> levels(n, 0);
    bool anyRtl = false;
    for (char32_t c : p)
      if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)) || FRIBIDI_IS_ARABIC(fribidi_get_bidi_type(c)))
        anyRtl = true;
    if (anyRtl && settings_.shape) {
      std::vector<FriBidiCharType> types(n);
      std::vector<FriBidiBracketType> brackets(n);
      std::vector<FriBidiLevel> lv(n);
      const auto* str = reinterpret_cast<const FriBidiChar*>(p.data());
      fribidi_get_bidi_types(str, static_cast<FriBidiStrIndex>(n), types.data());
      fribidi_get_bracket_types(str, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
      FriBidiParType dir = FRIBIDI_PAR_ON;
      if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                              &dir, lv.data()) != 0)
        for (size_t i = 0; i < n; ++i) levels[i] = lv[i];
    }
    std::vector<hb_script_t> scripts(n, HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    // Spaces, digits and punctuation have no script of their own and take that of the text before
    // them, so "abc, def" stays one item. Neutral characters at the front hold INVALID until the
    // loops below replace it; "123" alone becomes Latin.
    for (size_t i = 0; i < n; ++i) {
      hb_script_t s = hb_unicode_script(uf_, p[i]);
      if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
        scripts[i] = last;
      } else {
        scripts[i] = last = s;
      }
    }
    // Leading neutral characters take the first real script of the paragraph.
    hb_script_t first = HB_SCRIPT_LATIN;
    for (hb_script_t s : scripts)
      if (s != HB_SCRIPT_INVALID) {
        first = s;
        break;
      }
    for (auto& s : scripts)
      if (s == HB_SCRIPT_INVALID) s = first;

    std::vector<const Font*> fonts(n, chain_[0]);
    const Font* prev = nullptr;
    for (size_t i = 0; i < n; ++i) {
      char32_t c = p[i];
      const Font* f = nullptr;
      // The previous font is kept while it has the glyph, even if one earlier in the chain has it
      // too, so a word in a fallback font is not split into many items. Only a miss searches the
      // chain from the front.
      if (prev && (IsMarkOrFormat(uf_, c) || prev->HasGlyph(c))) {
        f = prev;
      } else {
        for (const Font* cand : chain_)
          if (cand->HasGlyph(c)) {
            f = cand;
            break;
          }
        if (!f) f = prev ? prev : chain_[0];
      }
      fonts[i] = prev = f;
    }

    std::vector<Item> items;
    for (size_t i = 0; i < n; ++i) {
      if (items.empty() || items.back().font != fonts[i] || items.back().script != scripts[i] ||
          items.back().level != levels[i])
        items.push_back({i, i + 1, fonts[i], scripts[i], levels[i]});
      else
        items.back().end = i + 1;
    }
    return items;
  }

  // Shapes text[start, end) of a context; clusters index into the context.
  void ShapeItem(const char32_t* context, size_t contextLength, const Item& it, size_t offset,
                 std::vector<Shaped>& out) {
    const bool rtl = (it.level & 1) != 0;
    if (!settings_.shape) {
      for (size_t i = it.start; i < it.end; ++i) {
        uint32_t g = it.font->NominalGlyph(context[i]);
        out.push_back(
            {it.font, g, static_cast<float>(it.font->Advance(g)), 0, 0, static_cast<uint32_t>(i), false});
      }
      return;
    }
    // Clearing also drops direction, script and language, so they are set afresh for each item.
    hb_buffer_clear_contents(buffer_);
    // HarfBuzz sees the whole context but shapes only the item, so letters at its edges can take
    // the joining forms their neighbours call for. Clusters count from the start of the context;
    // both callers pass an offset of 0.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(context), static_cast<int>(contextLength),
                        static_cast<unsigned>(it.start - offset), static_cast<int>(it.end - it.start));
    hb_buffer_set_direction(buffer_, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, it.script);
    if (language_) hb_buffer_set_language(buffer_, language_);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(static_cast<hb_font_t*>(it.font->ShapingHandle()), buffer_, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    // For a right-to-left item HarfBuzz returns the glyphs already in left-to-right visual order.
    for (unsigned k = 0; k < count; ++k)
      out.push_back({it.font, info[k].codepoint, static_cast<float>(pos[k].x_advance),
                     static_cast<float>(pos[k].x_offset), static_cast<float>(pos[k].y_offset),
                     static_cast<uint32_t>(info[k].cluster + offset), rtl});
  }

  // Breaks one paragraph into lines [start, end) by the advances of its characters.
  std::vector<std::pair<size_t, size_t>> BreakLines(const std::u32string& p, const std::vector<Item>& items) {
    const size_t n = p.size();
    std::vector<std::pair<size_t, size_t>> lines;
    // An empty paragraph still yields one empty line, so blank lines keep their height.
    if (n == 0 || settings_.wrapWidth <= 0) {
      lines.emplace_back(0, n);
      return lines;
    }
    std::vector<float> advance(n, 0);
    std::vector<char> clusterStart(n, 0);
    std::vector<Shaped> glyphs;
    for (const Item& it : items) {
      glyphs.clear();
      ShapeItem(p.data(), n, it, 0, glyphs);
      // Glyphs of one cluster add up on its first character. An "ffi" ligature puts its full
      // advance on the first f and leaves the other two at 0 with clusterStart unset, so no soft
      // break falls inside it.
      for (const Shaped& g : glyphs) {
        advance[g.cluster] += g.advance * Scale(g.font);
        clusterStart[g.cluster] = 1;
      }
    }
    // The slack keeps rounding in the sum from wrapping text that just fits.
    const float limit = settings_.wrapWidth + 1e-3f;
    size_t start = 0;
    while (start < n) {
      float width = 0;
      size_t lastBreak = 0, end = n;
      // With a wrapWidth of 50 and 10 per character, "aaa bbb" reaches 60 at index 5; the last
      // break is 4, so the lines are [0, 4) and [4, 7). Spaces do not trigger the overflow, since
      // EmitLine trims them at the line end. Testing only past start gives each line at least one
      // character, so the outer loop ends.
      for (size_t i = start; i < n; ++i) {
        if (i > start && clusterStart[i] && BreakBefore(p, i)) lastBreak = i;
        width += advance[i];
        if (i > start && !IsSpace(p[i]) && width > limit) {
          if (lastBreak > start) {
            end = lastBreak;
          } else {
            // One word wider than the line: cut it before the cluster that overflows.
            end = i;
            while (end > start + 1 && !clusterStart[end]) --end;
          }
          break;
        }
      }
      lines.emplace_back(start, end);
      start = end;
    }
    return lines;
  }

  // Shapes one line and appends its glyphs in visual order; returns its width.
  float EmitLine(const std::u32string& p, size_t start, size_t end, const std::vector<Item>& paragraphItems,
                 size_t paragraphOffset, int lineIndex, float baseline, TextLayout& out) {
    while (end > start && (IsSpace(p[end - 1]) || p[end - 1] == 0x200B)) --end;
    // Cutting the paragraph's items to the trimmed range keeps the fonts, scripts and levels found
    // with the whole paragraph in view. A line of spaces leaves no items and a width of 0.
    std::vector<Item> items;
    for (const Item& it : paragraphItems) {
      size_t s = std::max(it.start, start), e = std::min(it.end, end);
      if (s < e) items.push_back({s, e, it.font, it.script, it.level});
    }
    // Rule L2: reverse runs from the highest level down to the lowest odd level.
    int maxLevel = 0, minOdd = 255;
    for (const Item& it : items) {
      maxLevel = std::max(maxLevel, it.level);
      if (it.level & 1) minOdd = std::min(minOdd, it.level);
    }
    // Runs A, B, C, D at levels 0, 1, 2, 1 come out as A, D, C, B: the pass for level 2 reverses C
    // alone, the pass for level 1 reverses B to D. Without an odd level minOdd stays 255 and the
    // loop is skipped.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
      for (size_t i = 0; i < items.size();) {
        if (items[i].level < level) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < items.size() && items[j].level >= level) ++j;
        std::reverse(items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(j));
        i = j;
      }
    }
    float pen = 0;
    std::vector<Shaped> glyphs;
    for (const Item& it : items) {
      glyphs.clear();
      // The context is now the line alone, so letters do not join across the break. The width can
      // therefore differ a little from what BreakLines measured.
      ShapeItem(p.data() + start, end - start,
                {it.start - start, it.end - start, it.font, it.script, it.level}, 0, glyphs);
      for (const Shaped& g : glyphs) {
        const float scale = Scale(g.font);
        PositionedGlyph pg;
        pg.font = g.font;
        pg.glyph = g.glyph;
        pg.position = {pen + g.xOffset * scale, baseline + g.yOffset * scale};
        pg.advance = g.advance * scale;
        // Back to an index into the full text: a paragraph at 10, a line start of 4 and a cluster
        // of 2 give 16.
        pg.cluster = static_cast<uint32_t>(paragraphOffset + start + g.cluster);
        pg.line = lineIndex;
        pg.rtl = g.rtl;
        if (g.glyph == 0) ++out.missingGlyphs;
        out.glyphs.push_back(pg);
        pen += pg.advance;
      }
    }
    return pen;
  }

 private:
  const TextSettings& settings_;
  hb_unicode_funcs_t* uf_;
  hb_language_t language_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  std::vector<const Font*> chain_;
};

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings) {
  TextLayout out;
  out.size = settings.size;
  std::u32string source = Utf8::Decode(utf8);
  std::vector<int> colorIndex;
  if (settings.richText) {
    RichText rich = RichText::Parse(source);
    out.text = std::move(rich.text);
    colorIndex = std::move(rich.colorIndex);
    out.colors = std::move(rich.colors);
  } else {
    out.text = std::move(source);
    colorIndex.assign(out.text.size(), -1);
  }
  if (!settings.font) {
    out.noFont = true;
    return out;
  }
  if (settings.size <= 0 || out.text.empty()) return out;

  Shaper shaper(settings);
  const FontMetrics& m = settings.font->Metrics();
  const float scale = shaper.Scale(settings.font.get());
  out.ascent = static_cast<float>(m.ascender) * scale;
  out.descent = static_cast<float>(m.descender) * scale;
  out.lineHeight = static_cast<float>(m.ascender - m.descender + m.lineGap) * scale * settings.lineSpacing;

  size_t paragraphStart = 0;
  int lineIndex = 0;
  // The test is <= so that text ending in a line feed gets a last empty paragraph: "a\n" makes two
  // lines.
  while (paragraphStart <= out.text.size()) {
    size_t nl = out.text.find(U'\n', paragraphStart);
    size_t paragraphEnd = nl == std::u32string::npos ? out.text.size() : nl;
    std::u32string p = out.text.substr(paragraphStart, paragraphEnd - paragraphStart);
    // Replaced rather than removed, so indices still match out.text; EmitLine trims it as a
    // trailing space.
    if (!p.empty() && p.back() == U'\r') p.back() = U' ';
    for (char32_t& c : p)
      if (c == U'\t') c = U' ';
    std::vector<Item> items = shaper.Itemize(p);
    for (auto [s, e] : shaper.BreakLines(p, items)) {
      TextLine line;
      // y is 0 at the top of the block and falls with each line: ascent 16 and lineHeight 24 give
      // baselines of -16 and -40.
      line.baseline = -(out.ascent + static_cast<float>(lineIndex) * out.lineHeight);
      line.firstGlyph = static_cast<uint32_t>(out.glyphs.size());
      line.firstChar = static_cast<uint32_t>(paragraphStart + s);
      // Still counts the trailing spaces that EmitLine leaves out of the glyphs and the width.
      line.charCount = static_cast<uint32_t>(e - s);
      line.width = shaper.EmitLine(p, s, e, items, paragraphStart, lineIndex, line.baseline, out);
      line.glyphCount = static_cast<uint32_t>(out.glyphs.size()) - line.firstGlyph;
      out.lines.push_back(line);
      ++lineIndex;
    }
    if (nl == std::u32string::npos) break;
    paragraphStart = nl + 1;
  }

  for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
  // The last line adds only its ascent and descent: two lines with lineHeight 24, ascent 16 and
  // descent -4 make 24 + 16 + 4 = 44.
  out.height = out.lines.empty()
                   ? 0
                   : static_cast<float>(out.lines.size() - 1) * out.lineHeight + out.ascent - out.descent;
  // Without an alignWidth the widest line is the box. A centred line wider than the box gets a
  // negative left: (100 - 120) * 0.5 = -10.
  const float box = settings.alignWidth > 0 ? settings.alignWidth : out.width;
  for (TextLine& l : out.lines) {
    switch (settings.align) {
      case HorizontalAlign::Left: l.left = 0; break;
      case HorizontalAlign::Center: l.left = (box - l.width) * 0.5f; break;
      case HorizontalAlign::Right: l.left = box - l.width; break;
    }
    for (uint32_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g) out.glyphs[g].position.x += l.left;
  }
  // Looked up by cluster, so a ligature takes the colour of its first character.
  for (PositionedGlyph& g : out.glyphs)
    if (g.cluster < colorIndex.size()) g.colorIndex = colorIndex[g.cluster];
  return out;
}

}  // namespace zk

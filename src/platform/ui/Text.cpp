/*
 * Turns a string and its style into glyph quads for the element's rectangle. The setters drop
 * unchanged values, except the best-fit one, and otherwise raise propsVersion_, which makes the
 * cached layout stale. Layout() rebuilds that cache on demand, and the mesh, origin and used-size
 * queries all read it, so they agree on one font size. The preferred sizes run their own layout at
 * the plain font size instead.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/text/FontRegistry.h"
#include "platform/ui/RectTransform.h"

namespace zk {

namespace {
// Column and row depend on TextAnchor's order, three per row: MiddleRight is 5, so column 5 % 3 =
// 2 and row 5 / 3 = 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
}  // namespace

void Text::Changed() {
  ++propsVersion_;
  MarkDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFont(FontRef font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}
void Text::SetFontSize(float size) {
  if (size == size_) return;
  size_ = size;
  Changed();
}
void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed();
}
void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  Changed();
}
void Text::SetSupportRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m == hWrap_) return;
  hWrap_ = m;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (m == vWrap_) return;
  vWrap_ = m;
  Changed();
}
void Text::SetBestFit(bool on, float minSize, float maxSize) {
  bestFit_ = on;
  // Keeps 1 <= minSize_ <= maxSize_ for any input: (50, 40) becomes 40 and 40, and (-5, 0) becomes
  // 1 and 1.
  minSize_ = std::max(1.f, std::min(minSize, maxSize));
  maxSize_ = std::max(minSize_, maxSize);
  Changed();
}
void Text::SetLanguage(std::string tag) {
  if (tag == language_) return;
  language_ = std::move(tag);
  Changed();
}

TextSettings Text::Settings(float size, float width) const {
  TextSettings s;
  s.font = font_ ? font_ : FontRegistry::Default().DefaultFont();
  s.size = size;
  // A wrap width of 0 turns wrapping off; alignWidth below still carries the real width, so
  // overflowing text is aligned to the rectangle.
  s.wrapWidth = hWrap_ == HorizontalWrapMode::Wrap ? width : 0;
  s.alignWidth = width;
  // The cast needs HorizontalAlign to number its values in the same order as the columns of
  // TextAnchor.
  s.align = static_cast<HorizontalAlign>(Column(alignment_));
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.language = language_;
  return s;
}

const TextLayout& Text::Layout() const {
  const RectTransform* rt = GetRectTransform();
  Vector2 size = rt ? rt->Size() : Vector2{};
  // The size is part of the key because a resize does not raise propsVersion_. The initial version
  // 0 against 1 forces the first layout.
  if (cache_.version == propsVersion_ && cache_.width == size.x && cache_.height == size.y)
    return cache_.layout;
  cache_.version = propsVersion_;
  cache_.width = size.x;
  cache_.height = size.y;
  if (!bestFit_) {
    cache_.usedSize = size_;
    cache_.layout = LayoutText(text_, Settings(size_, size.x));
    return cache_.layout;
  }
  // Best fit: the largest whole size whose layout fits, found by halving the range.
  auto fits = [&](const TextLayout& l) {
    // Wrapped text is judged by height alone. The small tolerance keeps rounding errors from
    // rejecting an exact fit.
    return l.height <= size.y + 1e-3f && (hWrap_ == HorizontalWrapMode::Wrap || l.width <= size.x + 1e-3f);
  };
  int lo = static_cast<int>(std::ceil(minSize_)), hi = static_cast<int>(std::floor(maxSize_));
  // The smallest size is taken without a fit test, so there is a result even when nothing fits.
  TextLayout best = LayoutText(text_, Settings(static_cast<float>(lo), size.x));
  int bestSize = lo;
  while (lo < hi) {
    // Rounding up guarantees progress: with lo 10 and hi 11, mid is 11, while rounding down would
    // give 10 and repeat forever once 10 fits.
    int mid = (lo + hi + 1) / 2;
    TextLayout l = LayoutText(text_, Settings(static_cast<float>(mid), size.x));
    if (fits(l)) {
      lo = mid;
      best = std::move(l);
      bestSize = mid;
    } else {
      hi = mid - 1;
    }
  }
  cache_.usedSize = static_cast<float>(bestSize);
  cache_.layout = std::move(best);
  return cache_.layout;
}

float Text::UsedFontSize() const {
  // Called for its side effect: usedSize is current only after the cache has been refreshed.
  Layout();
  return cache_.usedSize;
}

Vector2 Text::LayoutOrigin() const {
  const RectTransform* rt = GetRectTransform();
  UiRect r = rt ? rt->Rect() : UiRect{};
  const TextLayout& l = Layout();
  float top = r.y + r.height;
  // y points up, so the block hangs down from top. With r.y -50, height 100 and a block 40 high,
  // top is 50, 20 or -10 for the upper, middle and lower rows.
  switch (Row(alignment_)) {
    case 1: top = r.y + (r.height + l.height) * 0.5f; break;
    case 2: top = r.y + l.height; break;
    default: break;
  }
  return {r.x, top};
}

// Width 0 disables wrapping in either mode, and the best-fit size is not considered.
float Text::PreferredWidth() const { return LayoutText(text_, Settings(size_, 0)).width; }

float Text::PreferredHeight() const {
  const RectTransform* rt = GetRectTransform();
  return LayoutText(text_, Settings(size_, rt ? rt->Size().x : 0)).height;
}

void Text::PopulateMesh(UiMesh& out, Color vc) const {
  const TextLayout& l = Layout();
  if (l.glyphs.empty()) return;
  const Vector2 origin = LayoutOrigin();
  const RectTransform* rt = GetRectTransform();
  const float bottom = rt ? rt->Rect().y : 0;
  const float size = l.size;
  for (const PositionedGlyph& g : l.glyphs) {
    // The test gives the same answer for each glyph of a line, so whole lines are dropped. With
    // origin.y 50, descent -5 and bottom -50, a baseline of -90 stays (-45) and -100 goes (-55).
    if (vWrap_ == VerticalWrapMode::Truncate &&
        origin.y + l.lines[g.line].baseline + l.descent < bottom - 1e-3f)
      continue;
    GlyphExtents e = g.font->Extents(g.glyph);
    if (e.xMax <= e.xMin || e.yMax <= e.yMin) continue;  // spaces have no ink
    const float scale = size / static_cast<float>(g.font->Metrics().unitsPerEm);
    Vector2 pen = origin + g.position;
    float x0 = pen.x + static_cast<float>(e.xMin) * scale, x1 = pen.x + static_cast<float>(e.xMax) * scale;
    float y0 = pen.y + static_cast<float>(e.yMin) * scale, y1 = pen.y + static_cast<float>(e.yMax) * scale;
    Color c = vc;
    if (g.colorIndex >= 0) {
      const Color& tag = l.colors[static_cast<size_t>(g.colorIndex)];
      // A colour mark replaces the hue but multiplies alpha, so marked text still fades with the
      // element: 0.5 * 0.5 gives 0.25.
      c = {tag.r, tag.g, tag.b, tag.a * vc.a};
    }
    // Must come before AddQuad: the vertex count at this moment is the index of the quad's first
    // corner.
    out.glyphs.push_back({g.font, g.glyph, size, pen, static_cast<uint32_t>(out.vertices.size())});
    out.AddQuad({{x0, y0}, {0, 0}, c}, {{x1, y0}, {1, 0}, c}, {{x1, y1}, {1, 1}, c}, {{x0, y1}, {0, 1}, c});
  }
}

}  // namespace zk

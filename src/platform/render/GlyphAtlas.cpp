/*
 * Packs glyph bitmaps into a square picture and remembers where each one lies. A request is
 * answered from the map or else rendered, placed on a shelf and copied in, with the picture
 * doubling until the glyph fits. When the largest size is full, the request fails and sets a flag,
 * and the next frame start empties everything, so pointers handed out during a frame stay valid.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/text/Font.h"

namespace zk {

namespace {
constexpr int kPadding = 1;  // clear border so bilinear reads never pick up a neighbour
}

GlyphAtlas::GlyphAtlas() { Clear(kStartSize); }

void GlyphAtlas::Clear(int size) {
  picture_ = std::make_shared<zk::Picture>();
  picture_->name = "GlyphAtlas";
  picture_->width = picture_->height = size;
  picture_->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  // Texels are white even where alpha is 0, so filtering at a glyph's edge fades its alpha without
  // darkening its colour.
  for (size_t i = 0; i < picture_->rgba.size(); i += 4)
    picture_->rgba[i] = picture_->rgba[i + 1] = picture_->rgba[i + 2] = 255;
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

void GlyphAtlas::BeginFrame() {
  if (!restartPending_) return;
  restartPending_ = false;
  ++restarts_;
  Log::Warn("glyph atlas: ", kMaxSize, " x ", kMaxSize, " pixels are full; starting over");
  Clear(kStartSize);
}

// In an empty atlas a 10 x 12 glyph lands at (1, 1) and moves the shelf on to 11, so the next one
// starts at x 12. The shelf becomes 13 high, its tallest glyph plus padding.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int size = picture_->width;
  if (w + kPadding > size || h + kPadding > size) return false;
  if (shelfX_ + w + kPadding > size) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > size) return false;
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

void GlyphAtlas::RefreshUv(Entry& e) const {
  const float size = static_cast<float>(picture_->width);
  // Texture rows run bottom-up; the picture's run top-down.
  e.glyph.uv = {static_cast<float>(e.x) / size, 1 - static_cast<float>(e.y + e.glyph.height) / size,
                static_cast<float>(e.glyph.width) / size, static_cast<float>(e.glyph.height) / size};
}

void GlyphAtlas::Grow() {
  // The old contents go to the top-left corner of a picture twice the size, so
  // every glyph keeps its pixel place and only its texture coordinates change.
  const int old = picture_->width, size = old * 2;
  auto bigger = std::make_shared<zk::Picture>();
  bigger->name = picture_->name;
  bigger->width = bigger->height = size;
  bigger->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  for (size_t i = 0; i < bigger->rgba.size(); i += 4)
    bigger->rgba[i] = bigger->rgba[i + 1] = bigger->rgba[i + 2] = 255;
  for (int y = 0; y < old; ++y)
    std::memcpy(&bigger->rgba[static_cast<size_t>(y) * static_cast<size_t>(size) * 4],
                &picture_->rgba[static_cast<size_t>(y) * static_cast<size_t>(old) * 4],
                static_cast<size_t>(old) * 4);
  bigger->version = picture_->version + 1;
  picture_ = bigger;
  // New shelves start below the old contents (the space to their right stays unused).
  shelfX_ = shelfHeight_ = 0;
  shelfY_ = old;
  // Entries are changed in place, so pointers returned earlier show the new coordinates.
  for (auto& [key, e] : glyphs_)
    if (e.ink) RefreshUv(e);
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, uint32_t glyph, float pixelSize) {
  // The key holds half pixels: 12.3 becomes 25 and is rendered at 12.5. The minimum of 1 keeps the
  // size above zero.
  const uint32_t half = static_cast<uint32_t>(std::max(1.f, std::round(pixelSize * 2)));
  Key key{font.Id(), glyph, half};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.ink ? &it->second.glyph : nullptr;

  GlyphBitmap bmp = font.RenderGlyph(glyph, static_cast<float>(half) / 2);
  Entry e;
  e.glyph.width = bmp.width;
  e.glyph.height = bmp.height;
  e.glyph.left = bmp.left;
  e.glyph.top = bmp.top;
  e.ink =
      bmp.width > 0 && bmp.height > 0 && bmp.coverage.size() >= static_cast<size_t>(bmp.width * bmp.height);
  if (e.ink) {
    bool placed = Place(bmp.width, bmp.height, e.x, e.y);
    while (!placed && picture_->width < kMaxSize) {
      Grow();
      placed = Place(bmp.width, bmp.height, e.x, e.y);
    }
    if (!placed) {
      // Drawn blank this frame; the atlas starts over before the next one.
      restartPending_ = true;
      // Nothing is stored for this glyph, so a later request tries it again.
      return nullptr;
    }
    const size_t stride = static_cast<size_t>(picture_->width) * 4;
    // Only alpha is written; the colour stays white.
    for (int row = 0; row < bmp.height; ++row)
      for (int col = 0; col < bmp.width; ++col)
        picture_->rgba[static_cast<size_t>(e.y + row) * stride + static_cast<size_t>(e.x + col) * 4 + 3] =
            bmp.coverage[static_cast<size_t>(row) * static_cast<size_t>(bmp.width) +
                         static_cast<size_t>(col)];
    picture_->version++;
    RefreshUv(e);
  }
  // Inkless glyphs are stored too, so a space is not rendered again on each request. Inserting
  // into an unordered_map leaves existing entries where they are, which keeps earlier pointers
  // valid.
  auto [it, inserted] = glyphs_.emplace(key, e);
  return it->second.ink ? &it->second.glyph : nullptr;
}

}  // namespace zk

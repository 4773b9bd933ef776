#pragma once
// Rendered glyphs packed into one picture for the interface pass: each glyph of
// a face at a pixel size is rendered once and kept. Rows are filled left to
// right (shelves); a full atlas doubles, up to kMaxSize, and past that starts
// over empty at the next frame (what the frames need is rendered again).

#include <cstdint>
#include <unordered_map>

#include "platform/Picture.h"
#include "platform/scene/Overlay.h"

namespace zk {

class Font;

struct AtlasGlyph {
  /// The glyph's part of the atlas in texture units ((0, 0) bottom-left).
  ScreenRect uv;
  /// Bitmap size and placement in pixels: left of and above the glyph origin (top is up).
  int width = 0, height = 0, left = 0, top = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kStartSize = 512;
  static constexpr int kMaxSize = 2048;

  GlyphAtlas();
  /// The glyph at a pixel size (rounded to half pixels); nullptr when it has no ink
  /// or no room is left. Growing changes the texture coordinates of glyphs got
  /// earlier, so ask for every glyph of a frame before using any coordinates.
  /// Pointers stay valid until BeginFrame.
  const AtlasGlyph* Get(const Font& font, uint32_t glyph, float pixelSize);
  /// Call once per frame before Get: a restart asked for last frame happens here.
  void BeginFrame();
  /// White pixels whose alpha is the glyphs' coverage; its version changes with its contents.
  const PictureRef& Picture() const { return picture_; }
  size_t GlyphCount() const { return glyphs_.size(); }
  /// Times the atlas started over because even the largest size was full.
  int Restarts() const { return restarts_; }

 private:
  struct Key {
    uint32_t font, glyph, halfPixels;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return (static_cast<size_t>(k.font) * 1000003u ^ k.glyph) * 2654435761u ^ k.halfPixels;
    }
  };
  struct Entry {
    AtlasGlyph glyph;
    bool ink = false;
    int x = 0, y = 0;  // atlas pixel of the bitmap's top-left corner
  };
  bool Place(int w, int h, int& x, int& y);
  void Grow();
  void Clear(int size);
  void RefreshUv(Entry& e) const;

  PictureRef picture_;
  std::unordered_map<Key, Entry, KeyHash> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool restartPending_ = false;
  int restarts_ = 0;
};

}  // namespace zk

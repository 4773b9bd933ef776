#pragma once
// A font face loaded from a file: glyph lookup and metrics for shaping and
// measurement (no rendering context needed), and 8-bit coverage bitmaps for
// the renderer's glyph atlas.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

/// Vertical metrics of a face, in font units.
struct FontMetrics {
  int unitsPerEm = 1000;
  int ascender = 800;    // above the baseline, positive
  int descender = -200;  // below the baseline, negative
  int lineGap = 0;
};

/// Ink box of a glyph, in font units, relative to its origin on the baseline (y up).
struct GlyphExtents {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// A glyph rendered to 8-bit coverage, rows top first. left/top place the bitmap's
/// top-left corner relative to the glyph origin, in pixels (top is measured up).
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  float advance = 0;              // pixels
  std::vector<uint8_t> coverage;  // width * height bytes
};

class Font {
 public:
  /// Opens face `faceIndex` of a font file (collections hold several); nullptr with a
  /// logged error when the file cannot be read.
  static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0, std::string name = {});
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Name the registry knows it by (for example "NotoSans-Regular").
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  int FaceIndex() const { return faceIndex_; }
  /// Family name stored in the file (for example "Noto Sans CJK JP").
  std::string FamilyName() const;
  /// Small unique number per loaded face, stable for the process (glyph atlas key).
  uint32_t Id() const { return id_; }

  const FontMetrics& Metrics() const { return metrics_; }
  /// Glyph of a character through the character map; 0 when the face lacks it.
  uint32_t NominalGlyph(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return NominalGlyph(codepoint) != 0; }
  /// Horizontal advance of a glyph in font units.
  int Advance(uint32_t glyph) const;
  GlyphExtents Extents(uint32_t glyph) const;
  /// Renders a glyph at a pixel size (em size in pixels) to coverage.
  GlyphBitmap RenderGlyph(uint32_t glyph, float pixelSize) const;

  /// Faces consulted, in order, for characters this face lacks.
  std::vector<std::shared_ptr<Font>> fallbacks;

  /// Opaque shaping handle for the text engine (an hb_font_t).
  void* ShapingHandle() const;

 private:
  struct Impl;
  Font() = default;
  std::unique_ptr<Impl> impl_;
  std::string name_, path_;
  int faceIndex_ = 0;
  uint32_t id_ = 0;
  FontMetrics metrics_;
};
using FontRef = std::shared_ptr<Font>;

}  // namespace zk

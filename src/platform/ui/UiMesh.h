#pragma once
// Geometry of an interface element, in the element's local space (pivot at the
// origin, units of its canvas), ready for the renderer to transform by the
// object's world matrix (which, under a root canvas, gives screen pixels).

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace zk {

class Font;

struct UiVertex {
  Vector2 position;
  /// Picture coordinates, (0, 0) at the picture's lower-left corner (its last row);
  /// for glyph quads, the corner of the glyph's cell (0..1), to map into the atlas.
  Vector2 uv;
  Color color;
};

/// One glyph drawn as vertices [firstVertex, firstVertex + 4): lower-left,
/// lower-right, upper-right, upper-left of its ink box.
struct UiGlyphQuad {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  float size = 0;  // em size in the element's units; times the canvas scale = pixel size
  Vector2 origin;  // pen position on the baseline, element space
  uint32_t firstVertex = 0;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;    // triangles
  std::vector<UiGlyphQuad> glyphs;  // text only
  PictureRef picture;               // images only; none draws the colour alone

  void Clear() {
    vertices.clear();
    indices.clear();
    glyphs.clear();
    picture.reset();
  }
  /// Appends a quad (lower-left, lower-right, upper-right, upper-left) as two triangles.
  void AddQuad(const UiVertex& ll, const UiVertex& lr, const UiVertex& ur, const UiVertex& ul) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {ll, lr, ur, ul});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

}  // namespace zk

#pragma once
// Draws an overlay list on the CPU over rows of an RGBA frame, as the overlay
// pass does on a GPU: vertex colour times a bilinear, edge-clamped texture read,
// blended over the frame by its alpha, a pixel drawn when its centre is inside.
// A software rasteriser blends a pixel at several times the cost of these
// loops; the renderer uses this where it already writes every frame row on the
// CPU (the stretch of a scene drawn below the frame's size).

#include <cstdint>
#include <vector>

#include "platform/scene/Overlay.h"

namespace zk {

class OverlayRaster {
 public:
  /// Takes the list's triangles, in drawing order. Frame rows count from the
  /// bottom, as the overlay's y does.
  void Prepare(const OverlayDrawList& list, int width, int height);
  /// Blends the triangles over frame rows [first, first + rows), held in band:
  /// rows of width * 4 bytes, the lowest first.
  void DrawBand(uint8_t* band, int first, int rows) const;
  bool Empty() const { return triangles_.empty(); }
  int Triangles() const { return static_cast<int>(triangles_.size()); }

 private:
  struct Plane {  // value at (x, y): at + dx * x + dy * y
    float at = 0, dx = 0, dy = 0;
  };
  struct Triangle {
    Vector2 p[3];
    float yMin = 0, yMax = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels [x0, x1) x [y0, y1)
    Plane u, v, color[4];
    bool plainColor = false;  // the same colour at every corner
    uint32_t color32 = 0;     // that colour, RGBA bytes
    const Picture* texture = nullptr;
  };
  void DrawRow(const Triangle& t, uint8_t* row, int y) const;

  std::vector<Triangle> triangles_;
  std::vector<PictureRef> held_;  // keeps the pictures alive until the next Prepare
  int width_ = 0, height_ = 0;
};

}  // namespace zk

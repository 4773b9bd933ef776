#pragma once
// Draws an overlay list on the CPU as the overlay pass does on a GPU: vertex
// colour times a bilinear, edge-clamped texture read, blended by its alpha, a
// pixel drawn when its centre is inside. A software rasteriser blends a pixel
// at several times the cost of these loops. The renderer draws the list into a
// see-through layer while the rasteriser is still busy with the scene, then
// lays it over each band of the stretched scene, which it writes on the CPU
// anyway: "over" is associative, so the layer over the frame is every triangle
// over the frame in turn, but for rounding.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/Overlay.h"

namespace zk {

class OverlayRaster {
 public:
  /// Draws the list's triangles, in order, into the layer (a frame of width x
  /// height, see-through where nothing is drawn). Frame rows count from the
  /// bottom, as the overlay's y does.
  void Draw(const OverlayDrawList& list, int width, int height);
  /// Lays the layer over frame rows [first, first + rows), held in band: rows
  /// of width * 4 bytes, the lowest first.
  void Composite(uint8_t* band, int first, int rows) const;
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
  void Prepare(const OverlayDrawList& list, int width, int height);
  void DrawRow(const Triangle& t, uint8_t* row, int y);

  std::vector<Triangle> triangles_;
  std::vector<PictureRef> held_;  // keeps the pictures alive until the next Draw
  int width_ = 0, height_ = 0;
  // Premultiplied RGBA, the lowest row first; each row's drawn pixels lie in
  // its extent [first, second).
  std::vector<uint8_t> layer_;
  std::vector<std::pair<int, int>> extents_;
};

}  // namespace zk

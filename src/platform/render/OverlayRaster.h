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
  /// bottom, as the overlay's y does. An interface changes little from frame
  /// to frame: only the boxes around triangles that differ from the last
  /// list's (moved, recoloured, added, gone) are drawn again.
  void Draw(const OverlayDrawList& list, int width, int height);
  /// Lays the layer over frame rows [first, first + rows), held in band: rows
  /// of width * 4 bytes, the lowest first.
  void Composite(uint8_t* band, int first, int rows) const;
  int Triangles() const { return static_cast<int>(triangles_.size()); }

 private:
  struct Plane {  // value at (x, y): at + dx * x + dy * y
    float at = 0, dx = 0, dy = 0;
    bool operator==(const Plane&) const = default;
  };
  struct Box {  // pixels [x0, x1) x [y0, y1)
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
  };
  struct Triangle {
    Vector2 p[3];
    float yMin = 0, yMax = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels [x0, x1) x [y0, y1)
    Plane u, v, color[4];
    bool plainColor = false;  // the same colour at every corner
    uint32_t color32 = 0;     // that colour, RGBA bytes
    const Picture* texture = nullptr;
    uint64_t textureVersion = 0;
    bool operator==(const Triangle&) const = default;
    Box Bounds() const;  // every pixel it may draw
  };
  void Prepare(const OverlayDrawList& list, int width, int height);
  void AddDirty(Box box);
  void Redraw(const Box& box);
  void DrawRow(const Triangle& t, uint8_t* row, int y, int clipX0, int clipX1);

  std::vector<Triangle> triangles_, previous_;
  // Keep the pictures alive until the next Draw, and the last list's until it
  // is compared: no new picture can take an address it still names.
  std::vector<PictureRef> held_, heldBefore_;
  std::vector<Box> dirty_;
  int width_ = 0, height_ = 0;
  // Premultiplied RGBA, the lowest row first; each row's drawn pixels lie in
  // its extent [first, second).
  std::vector<uint8_t> layer_;
  std::vector<std::pair<int, int>> extents_;
};

}  // namespace zk

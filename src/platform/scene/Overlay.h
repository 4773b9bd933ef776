#pragma once
// Flat drawing on top of the 3D frame, in screen pixels (origin bottom-left,
// y up): what the interface draws each frame. A list of textured, coloured
// triangles in order; each texture change or clip change starts a new command.

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace zk {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct OverlayVertex {
  Vector2 position;  // pixels
  Vector2 uv;        // (0, 0) bottom-left of the texture
  Color color;
};

struct OverlayCommand {
  PictureRef texture;  // empty: plain white
  std::optional<ScreenRect> clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class OverlayDrawList {
 public:
  void Clear();
  /// An axis-aligned quad of one colour, optionally textured with the uv part of the texture.
  void AddQuad(const ScreenRect& rect, Color color, const PictureRef& texture = {},
               const ScreenRect& uv = {0, 0, 1, 1});
  /// The same with a colour per corner: bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const ScreenRect& rect, const Color corners[4], const PictureRef& texture = {},
               const ScreenRect& uv = {0, 0, 1, 1});
  /// Any triangles (glyph runs, filled images); indices refer to vertices.
  /// Triangles that read one colour of the texture only (the middle of a
  /// nine-slice panel) are drawn as plain colour: a texture read is the dearest
  /// part of a pixel drawn in software.
  void AddTriangles(const std::vector<OverlayVertex>& vertices, const std::vector<uint32_t>& indices,
                    const PictureRef& texture = {});
  /// Clips what follows to rect (scroll views); nullopt stops clipping.
  void SetClip(std::optional<ScreenRect> rect);

  const std::vector<OverlayVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<OverlayCommand>& Commands() const { return commands_; }
  bool Empty() const { return indices_.empty(); }

 private:
  OverlayCommand& CommandFor(const PictureRef& texture);
  /// The one colour texels [x0, x1] x [y0, y1] share, if they do (cached per picture version).
  std::optional<Color> UniformColor(const PictureRef& texture, int x0, int y0, int x1, int y1);

  struct Uniform {
    std::weak_ptr<Picture> picture;
    std::optional<Color> color;
  };
  std::map<std::tuple<const Picture*, uint64_t, int, int, int, int>, Uniform> uniform_;
  std::vector<size_t> texturedScratch_;

  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<OverlayCommand> commands_;
  std::optional<ScreenRect> clip_;
};

}  // namespace zk

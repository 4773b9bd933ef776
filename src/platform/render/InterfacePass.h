#pragma once
// The interface's part of a frame: every element of the event system's draw
// list (images with their fill, labels, gradients, canvas-group alpha) turned
// into overlay triangles in screen pixels. Labels draw their shaped glyphs from
// a glyph atlas, rendered at the canvas's scale so text stays sharp at any
// window size (an element scaled by an animation stretches its glyphs until
// it comes to rest).

#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/scene/Overlay.h"
#include "platform/ui/UiMesh.h"

namespace zk {

class Engine;

class InterfacePass {
 public:
  /// Adds the interface of engine to list; nothing when it has no event system.
  void Fill(Engine& engine, OverlayDrawList& list);
  GlyphAtlas& Atlas() { return atlas_; }
  /// Elements and glyphs of the last Fill.
  int Elements() const { return elements_; }
  int Glyphs() const { return glyphs_; }

 private:
  GlyphAtlas atlas_;
  std::vector<UiMesh> meshes_;
  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  int elements_ = 0, glyphs_ = 0;
};

}  // namespace zk

#pragma once
// The forward renderer: draws every enabled camera's view of the scene (meshes,
// sky, blob shadows, billboards), then the overlay, into the window or into an
// offscreen picture. Needs a current OpenGL ES 3.0 context (see Window).

#include <functional>
#include <memory>
#include <string>

#include "platform/Picture.h"
#include "platform/scene/Overlay.h"

namespace zk {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;  // renderers outside every camera's view
  int billboards = 0;
  int overlayTriangles = 0;
  /// Size the 3D scene was drawn at (the frame's size times the render scale).
  int sceneWidth = 0, sceneHeight = 0;
  /// Picture rows sent to textures during the frame (an edited picture sends only its changed rows).
  int textureRows = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Builds the shaders and shared buffers in the current context; false and a
  /// reason when the context is not OpenGL ES 3.0 or a shader does not build.
  bool Init(std::string& error);
  /// Draws into an offscreen picture of this size from now on (tests, screenshots,
  /// benchmarks); false and a reason when the target cannot be made.
  bool UseOffscreen(int width, int height, std::string& error);
  /// Draws into the window's own surface again.
  void UseWindow();

  /// Draws one frame of width x height pixels (ignored offscreen: the picture's size counts).
  /// Offscreen on a software rasteriser with the scene stretched, the frame is
  /// finished during the next call, while the rasteriser draws the next scene
  /// (or by Capture or Finish).
  void Render(int width, int height);
  /// The last frame drawn: RGBA, top row first.
  Picture Capture();
  /// Waits until every frame drawn so far is finished (timing in benchmarks).
  void Finish();

  /// Share of the frame's width and height the 3D scene is drawn at, in (0, 1]:
  /// below 1 the scene is drawn small, stretched over the frame (bilinear) and the
  /// overlay drawn on top at full size, so text stays sharp. 0 (the default) picks
  /// by driver: 1 on a GPU; on a software rasteriser, whose time follows the
  /// scene's pixels, SoftwareFrame::SceneScale. Values outside [0, 1] are clamped.
  void SetRenderScale(float scale);
  /// The scale a frame of this size is drawn at (the automatic choice is known after Init).
  float RenderScale(int width, int height) const;

  /// Called every frame with an empty list and the frame size, to fill the overlay.
  void SetOverlaySource(std::function<void(OverlayDrawList&, int width, int height)> source);

  const RenderStats& Stats() const { return stats_; }
  /// "OpenGL ES 3.2 Mesa ... | llvmpipe ..." of the current context.
  std::string DriverDescription() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

}  // namespace zk

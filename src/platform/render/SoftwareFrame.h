#pragma once
// What the renderer does differently on a software rasteriser, whose time
// follows the pixels it touches and which filters textures and blends far more
// slowly than plain loops do. An offscreen frame whose scene is drawn below the
// frame's size is put together on the CPU: the scene is read back and
// stretched over the frame (Upscaler), the interface's layer (OverlayRaster)
// laid over each band on the way. That work waits for the next frame and runs
// while the rasteriser draws that frame's scene, as a GPU works a frame behind
// the CPU. The finished frame stays in memory, where the renderer's Capture
// reads it. Submitted, SceneSubmitted and Queue flush or read back: they need
// the renderer's OpenGL ES 3.0 context current.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/OverlayRaster.h"
#include "platform/render/Upscale.h"

namespace zk {

class SoftwareFrame {
 public:
  /// True when rendererName (the context's GL_RENDERER) names a software rasteriser.
  static bool IsSoftwareRasteriser(const char* rendererName);
  /// A software frame for the driver named rendererName, or null on a GPU. On
  /// a software rasteriser the process also keeps the memory it frees.
  static std::unique_ptr<SoftwareFrame> ForDriver(const char* rendererName);

  /// The scale a software rasteriser draws the scene of a width x height frame
  /// at: kRenderScale or less, so that the scene has at most kScenePixels.
  static float SceneScale(int width, int height);
  static constexpr float kRenderScale = 0.5f;
  /// 405 x 720, three eighths of a 1080 x 1920 frame: 60 frames a second on two cores.
  static constexpr int kScenePixels = 405 * 720;

  /// Counts triangles submitted; once enough have gathered, hands them to the
  /// rasteriser so that it works on them while more are submitted.
  void Submitted(int triangles);
  /// The scene is all submitted: the rasteriser starts on the rest, and the
  /// frame queued last is put together meanwhile.
  void SceneSubmitted();

  /// The next frame is drawn straight into its output: the frame queued last
  /// is put together first; an offscreen output then holds a newer frame than
  /// the one in memory.
  void DrawnDirectly(bool offscreen);
  /// Draws overlay into the layer and reads back the scene drawn into the
  /// framebuffer sceneTarget (sceneWidth x sceneHeight): a frame of width x
  /// height, put together by the next SceneSubmitted, DrawnDirectly or Complete.
  /// Returns the overlay's triangle count.
  int Queue(const OverlayDrawList& overlay, unsigned sceneTarget, int sceneWidth, int sceneHeight, int width,
            int height);
  /// Puts together the frame queued last, if it is not done yet.
  void Complete();
  /// The offscreen output is gone (a new size): the frame queued for it is
  /// dropped and the one in memory no longer stands for it.
  void Drop();
  /// The last frame put together (RGBA, the lowest row first) when it is the
  /// output's latest and width x height; null otherwise (a frame still queued
  /// is not there until Complete).
  const uint8_t* Frame(int width, int height) const;

 private:
  Upscaler upscaler_;
  OverlayRaster overlayRaster_;
  int unflushedTriangles_ = 0;
  std::vector<uint8_t> scenePixels_;  // the last scene read back, readWidth_ x readHeight_
  int readWidth_ = 0, readHeight_ = 0;
  // The frame queued by Queue and not put together yet.
  bool queued_ = false;
  int queuedWidth_ = 0, queuedHeight_ = 0;
  // The frame as Complete made it; the output holds a newer one while this is not current.
  std::vector<uint8_t> frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  bool current_ = false;
};

}  // namespace zk

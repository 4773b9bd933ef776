#pragma once
// A renderer drawing into an offscreen picture, in the OpenGL ES 3.0 context of
// an unseen window: no display needed (Mesa's software rasteriser on a machine
// without a GPU). Screenshots, render tests and benchmarks draw through it.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace zk {

struct OffscreenRenderer {
  /// Opens the unseen context, builds the renderer in it and points it at a
  /// width x height picture; false and a one-line reason when any step fails.
  bool Open(int width, int height, std::string& error);

  // Declared in this order so that the renderer lets go of its GL objects
  // while the window's context still exists.
  Window window;
  Renderer renderer;
};

}  // namespace zk

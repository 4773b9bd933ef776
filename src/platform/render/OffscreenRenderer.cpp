#include "platform/render/OffscreenRenderer.h"

namespace zk {

bool OffscreenRenderer::Open(int width, int height, std::string& error) {
  WindowOptions o;
  o.offscreen = true;
  // The window's own surface is never drawn: frames go to a target of the asked size.
  o.width = 64;
  o.height = 64;
  if (!window.Open(o, error)) {
    error = "no offscreen OpenGL ES context: " + error;
    return false;
  }
  return renderer.Init(error) && renderer.UseOffscreen(width, height, error);
}

}  // namespace zk

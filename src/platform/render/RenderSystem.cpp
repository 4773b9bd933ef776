/*
 * Renders at the window's current size, then presents; while paused it does neither.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace zk {

void RenderSystem::Render() {
  if (paused_) return;
  renderer_.Render(window_.Width(), window_.Height());
  window_.Present();
}

}  // namespace zk

#pragma once
// Draws and shows a frame at the end of every engine step.

#include "platform/Engine.h"

namespace zk {

class Renderer;
class Window;

class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Renderer& renderer, Window& window) : renderer_(renderer), window_(window) {}
  /// Draws the frame into the window and presents it (unless paused).
  void Render() override;
  /// While paused, steps draw nothing (offscreen runs draw only the frames they capture).
  void SetPaused(bool paused) { paused_ = paused; }

 private:
  Renderer& renderer_;
  Window& window_;
  bool paused_ = false;
};

}  // namespace zk

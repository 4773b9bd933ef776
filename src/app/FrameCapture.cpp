#include "app/FrameCapture.h"

#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/PngFile.h"

namespace zk {

struct FrameCapture::Impl {
  AppOptions options;
  OffscreenRenderer offscreen;
  Renderer& renderer = offscreen.renderer;
  InterfacePass interface;
};

FrameCapture::FrameCapture(const AppOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
}
FrameCapture::~FrameCapture() = default;

bool FrameCapture::BeforeBoot(Engine& engine, std::string& error) {
  if (!impl_->offscreen.Open(impl_->options.width, impl_->options.height, error)) return false;
  impl_->renderer.SetRenderScale(impl_->options.renderScale);
  impl_->renderer.SetOverlaySource(
      [this, &engine](OverlayDrawList& list, int, int) { impl_->interface.Fill(engine, list); });
  return true;
}

bool FrameCapture::KeepRunning(Engine& engine) {
  const bool running = impl_->offscreen.window.PumpEvents(engine.GetInput(), engine.UnscaledTime());
  // The pump takes the screen size from its small hidden window; the frame, the
  // interface's layout and the script's touches are at the asked size.
  engine.GetInput().SetScreenSize(impl_->options.width, impl_->options.height);
  return running;
}

bool FrameCapture::AfterRun(Engine& /*engine*/, std::string& error) {
  impl_->renderer.Render(impl_->options.width, impl_->options.height);
  return WritePng(impl_->renderer.Capture(), impl_->options.screenshotFile, error);
}

}  // namespace zk

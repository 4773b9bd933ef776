#include "app/FrameCapture.h"

#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace zk {

struct FrameCapture::Impl {
  AppOptions options;
  Window window;
  Renderer renderer;
  InterfacePass interface;
};

FrameCapture::FrameCapture(const AppOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
}
FrameCapture::~FrameCapture() = default;

bool FrameCapture::BeforeBoot(Engine& engine, std::string& error) {
  WindowOptions wo;
  wo.offscreen = true;
  wo.width = 64;  // the frame is drawn into its own target of the asked size
  wo.height = 64;
  if (!impl_->window.Open(wo, error) || !impl_->renderer.Init(error) ||
      !impl_->renderer.UseOffscreen(impl_->options.width, impl_->options.height, error))
    return false;
  impl_->renderer.SetRenderScale(impl_->options.renderScale);
  impl_->renderer.SetOverlaySource(
      [this, &engine](OverlayDrawList& list, int, int) { impl_->interface.Fill(engine, list); });
  return true;
}

bool FrameCapture::KeepRunning(Engine& engine) {
  return impl_->window.PumpEvents(engine.GetInput(), engine.UnscaledTime());
}

bool FrameCapture::AfterRun(Engine& /*engine*/, std::string& error) {
  impl_->renderer.Render(impl_->options.width, impl_->options.height);
  return WritePng(impl_->renderer.Capture(), impl_->options.screenshotFile, error);
}

}  // namespace zk

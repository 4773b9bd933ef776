#pragma once
// --screenshot: a fixed-time run whose last frame the real renderer draws
// offscreen and writes as a PNG.

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"

namespace zk {

class FrameCapture : public RunHooks {
 public:
  explicit FrameCapture(const AppOptions& options);
  ~FrameCapture() override;
  /// Opens the offscreen context and renderer (so a machine without one fails before the run).
  bool BeforeBoot(Engine& engine, std::string& error) override;
  /// False once the offscreen window reports a quit: its library turns SIGINT and
  /// SIGTERM into one, so without this an interrupt would not stop a long run.
  bool KeepRunning(Engine& engine) override;
  /// Draws the frame (3D and interface) and writes the file.
  bool AfterRun(Engine& engine, std::string& error) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zk

#pragma once
// The desktop window with its OpenGL ES 3.0 context, or an invisible offscreen
// surface with the same context (no display needed).

#include <memory>
#include <string>

namespace zk {

class Input;

struct WindowOptions {
  std::string title = "Zorvik";
  int width = 540;
  int height = 960;
  /// No window on screen: SDL's offscreen video driver (EGL, works without X).
  bool offscreen = false;
  bool resizable = true;
  /// Waits for the display's refresh on Present.
  bool vsync = true;
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window and makes its context current; false and a one-line reason on
  /// failure, also when no display is there (unless SDL_VIDEODRIVER=offscreen asks
  /// for an unseen window).
  bool Open(const WindowOptions& options, std::string& error);
  bool IsOpen() const;
  /// Drawable size in pixels (changes when the user resizes the window).
  int Width() const;
  int Height() const;
  /// True when Present waits for the display (vsync is on and the window is seen).
  bool HasVSync() const;
  /// Refresh rate of the display in frames per second (60 when unknown).
  int RefreshRate() const;

  /// Handles pending window events: pointer, touch and keys become input posted
  /// at time now; a resize updates the input's screen size. False once the user
  /// closed the window.
  bool PumpEvents(Input& input, double now);
  /// Drops pending window events and tells whether a quit (the window closed, or
  /// SIGINT/SIGTERM, which the window library turns into a quit) is among them. For a
  /// window that takes no input: the input's screen size is left alone.
  bool QuitRequested();
  /// Shows the drawn frame.
  void Present();
  /// Seconds on a monotonic clock.
  static double Clock();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zk

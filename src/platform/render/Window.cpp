/*
 * Opens an SDL window with an OpenGL ES 3.0 context, presents its frames and turns SDL's event
 * queue into calls on a WindowInput. Open has to succeed first; until a window exists, sizes read
 * as 0, Present does nothing and both event calls tell the caller to stop. PumpEvents and
 * QuitRequested consume the same SDL queue, so a loop uses one or the other. Sizes and pointer
 * positions are in drawable pixels, and the caller supplies the time stamped on input.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/Input.h"
#include "platform/render/WindowInput.h"

namespace zk {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoUp = false;
  bool vsync = false;
  Input* input = nullptr;
  std::unique_ptr<WindowInput> mapper;

  // Runs in reverse order of creation: the context goes before its window, and both before the
  // video system. Each step is tested, so an Open that stopped halfway releases just what it had
  // made.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// Leaves out untouched and returns false for a key without a mapping. The system back key arrives
// as Escape.
bool MapKey(SDL_Keycode k, KeyCode& out) {
  switch (k) {
    case SDLK_LEFT: out = KeyCode::Left; return true;
    case SDLK_RIGHT: out = KeyCode::Right; return true;
    case SDLK_UP: out = KeyCode::Up; return true;
    case SDLK_DOWN: out = KeyCode::Down; return true;
    case SDLK_a: out = KeyCode::A; return true;
    case SDLK_d: out = KeyCode::D; return true;
    case SDLK_w: out = KeyCode::W; return true;
    case SDLK_s: out = KeyCode::S; return true;
    case SDLK_SPACE: out = KeyCode::Space; return true;
    case SDLK_RETURN: out = KeyCode::Return; return true;
    case SDLK_F3: out = KeyCode::F3; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = KeyCode::Escape; return true;
    default: return false;
  }
}

}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, not in the header, because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

bool Window::Open(const WindowOptions& o, std::string& error) {
  if (impl_->window) return true;
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // A driver named in SDL_VIDEODRIVER counts as a display; a variable that is set but empty does
  // not.
  const bool anyDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || (chosen && *chosen);
  if (!o.offscreen && !anyDisplay) {
    error = "no display to open a window on (use --headless, or SDL_VIDEODRIVER=offscreen to run unseen)";
    return false;
  }
  // The hint must come before SDL_InitSubSystem, which picks the driver.
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touch is read from finger events; without these SDL would also turn every
  // touch into mouse events (and back), and each press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  impl_->videoUp = true;
  // SDL falls back to its offscreen driver when no display answers; a window
  // nobody can see is only what was asked for when it was asked for.
  const bool unseen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  if (unseen && !o.offscreen && !(chosen && std::strcmp(chosen, "offscreen") == 0)) {
    error = "no display answered (use --headless, or SDL_VIDEODRIVER=offscreen to run unseen)";
    return false;
  }
  // SDL reads these attributes while creating the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (o.resizable && !o.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                   o.height, flags);
  if (!impl_->window) {
    error = std::string("cannot open a window (") + SDL_GetCurrentVideoDriver() + "): " + SDL_GetError();
    return false;
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // Swaps of an unseen window return at once, whatever the swap interval says.
  impl_->vsync = o.vsync && !unseen && SDL_GL_SetSwapInterval(1) == 0;
  // Sets the interval explicitly, since a driver's default may wait for the display while HasVSync
  // reports false.
  if (!impl_->vsync) SDL_GL_SetSwapInterval(0);
  return true;
}

bool Window::IsOpen() const { return impl_->window != nullptr; }

// Drawable pixels, which can exceed the window's size in units because Open asks for high density.
int Window::Width() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

bool Window::HasVSync() const { return impl_->vsync; }

// SDL reports a rate of 0 when the display does not state one; 60 stands in for that and for a
// failed query.
int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  if (impl_->window && SDL_GetWindowDisplayMode(impl_->window, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

// For loops that take no input: after looking for a quit event it empties the whole queue, so key,
// pointer and resize events waiting there never reach PumpEvents.
bool Window::QuitRequested() {
  if (!impl_->window) return true;
  SDL_PumpEvents();
  const bool quit = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return quit;
}

bool Window::PumpEvents(Input& input, double now) {
  if (!impl_->window) return false;
  // The mapper is bound to one Input and rebuilt when another is passed. The new Input gets the
  // size now, as no resize event need follow.
  if (impl_->input != &input) {
    impl_->input = &input;
    impl_->mapper = std::make_unique<WindowInput>(input);
    input.SetScreenSize(Width(), Height());
  }
  WindowInput& map = *impl_->mapper;
  // Mouse positions come in window units, which differ from pixels on high-density screens.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  // A window 400 units wide with 800 pixels gives sx = 2, so a click at x = 150 is passed on as
  // 300. The fallback to 1 avoids dividing by zero.
  const float sx = static_cast<float>(Width()) / static_cast<float>(ww > 0 ? ww : 1);
  const float sy = static_cast<float>(Height()) / static_cast<float>(wh > 0 ? wh : 1);
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // The loop goes on after a quit, so events queued behind it are still delivered before false
      // is returned.
      case SDL_QUIT: running = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.SetScreenSize(Width(), Height());
        // Without focus, the release of a held key may never arrive here.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) map.Cancel(now);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          map.PointerDown(PointerSource::Mouse, 0, static_cast<float>(e.button.x) * sx,
                          static_cast<float>(e.button.y) * sy, now);
        break;
      case SDL_MOUSEMOTION:
        // Motion is passed on whether or not a button is down.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          map.PointerMove(PointerSource::Mouse, 0, static_cast<float>(e.motion.x) * sx,
                          static_cast<float>(e.motion.y) * sy, now);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          map.PointerUp(PointerSource::Mouse, 0, static_cast<float>(e.button.x) * sx,
                        static_cast<float>(e.button.y) * sy, now);
        break;
      // Fingers scale by the pixel size directly, without sx and sy: 0.25 across 1080 pixels is
      // 270.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are 0..1 of the window.
        float x = e.tfinger.x * static_cast<float>(Width()), y = e.tfinger.y * static_cast<float>(Height());
        // The id tells simultaneous fingers apart; the source argument keeps a finger numbered 0
        // distinct from the mouse, which always uses 0.
        long long id = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN)
          map.PointerDown(PointerSource::Touch, id, x, y, now);
        else if (e.type == SDL_FINGERMOTION)
          map.PointerMove(PointerSource::Touch, id, x, y, now);
        else
          map.PointerUp(PointerSource::Touch, id, x, y, now);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        KeyCode k;
        // k is set only when MapKey returns true, so the test must come first. Auto-repeats are
        // forwarded, flagged as such.
        if (MapKey(e.key.keysym.sym, k)) map.Key(k, e.type == SDL_KEYDOWN, e.key.repeat != 0, now);
        break;
      }
      default: break;
    }
  }
  return running;
}

void Window::Present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

// Seconds from an arbitrary start, so only differences mean anything; changes to the system's time
// do not move it backwards.
double Window::Clock() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zk

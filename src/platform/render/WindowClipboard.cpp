/*
 * Hands SDL's clipboard to the rest of the program as a ClipboardBackend, with a failed copy
 * logged and an unreadable clipboard given as empty text.
 */
#include "platform/render/WindowClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace zk {

namespace {
class WindowClipboard final : public ClipboardBackend {
 public:
  bool SetText(std::string_view text) override {
    const std::string copy(text);  // SDL wants the terminating zero
    if (SDL_SetClipboardText(copy.c_str()) == 0) return true;
    Log::Warn("clipboard: the text could not be copied (", SDL_GetError(), ")");
    return false;
  }
  std::string GetText() override {
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string out(text);
    // SDL allocated this string, so SDL_free releases it, after the copy is made.
    SDL_free(text);
    return out;
  }
};
}  // namespace

std::unique_ptr<ClipboardBackend> MakeWindowClipboard() { return std::make_unique<WindowClipboard>(); }

}  // namespace zk

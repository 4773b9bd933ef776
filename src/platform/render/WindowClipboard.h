#pragma once
// The clipboard of the desktop the window is on.

#include <memory>

#include "platform/Clipboard.h"

namespace zk {

/// The window system's clipboard (SDL); call once a window is open.
std::unique_ptr<ClipboardBackend> MakeWindowClipboard();

}  // namespace zk

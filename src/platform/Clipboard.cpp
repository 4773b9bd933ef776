/*
 * Keeps the process's single clipboard backend, created as a MemoryClipboard on first use and
 * replaced whenever another one is installed.
 */
#include "platform/Clipboard.h"

namespace zk {

namespace {
std::unique_ptr<ClipboardBackend>& Slot() {
  static std::unique_ptr<ClipboardBackend> backend = std::make_unique<MemoryClipboard>();
  return backend;
}
}  // namespace

void Clipboard::SetBackend(std::unique_ptr<ClipboardBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<MemoryClipboard>();
}

ClipboardBackend& Clipboard::Backend() { return *Slot(); }

}  // namespace zk

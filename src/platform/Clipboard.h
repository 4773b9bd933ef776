#pragma once
// The system clipboard as the game sees it. Without a window there is none: the
// text is only kept here (and tests read it back).

#include <memory>
#include <string>
#include <string_view>

namespace zk {

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  /// Replaces the clipboard's text; false when the system refused it.
  virtual bool SetText(std::string_view text) = 0;
  /// The clipboard's text, "" when it holds none.
  virtual std::string GetText() = 0;
};

/// A clipboard of this process only: it keeps the last text and counts the copies.
class MemoryClipboard : public ClipboardBackend {
 public:
  std::string text;
  int copies = 0;
  bool SetText(std::string_view t) override {
    text = std::string(t);
    ++copies;
    return true;
  }
  std::string GetText() override { return text; }
};

struct Clipboard {
  /// Installs the backend; null installs a MemoryClipboard.
  static void SetBackend(std::unique_ptr<ClipboardBackend> backend);
  static ClipboardBackend& Backend();

  static bool SetText(std::string_view text) { return Backend().SetText(text); }
  static std::string GetText() { return Backend().GetText(); }
};

}  // namespace zk

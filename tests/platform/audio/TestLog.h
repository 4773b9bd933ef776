/*
 * Captures log text for a test by swapping in its own sink for the recorder's lifetime; levels are
 * dropped, and the earlier sink returns at destruction.
 */
#pragma once
// Records log lines during a test.

#include <string>
#include <vector>

#include "platform/Log.h"

namespace zk::test {

class LogRecorder {
 public:
  LogRecorder() {
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogRecorder() { Log::SetSink(previous_); }
  bool Contains(std::string_view fragment) const {
    for (const std::string& l : lines)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

}  // namespace zk::test

/*
 * Both classes tie an outside effect to their own lifetime: the folder exists and the log is
 * diverted from construction to destruction. The file helpers treat content as raw bytes, so
 * databases and text pass through unchanged.
 */
#pragma once
// Shared pieces of the service tests: a scratch directory and a log recorder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace zk::test {

/// A fresh directory under the system's temporary directory, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so afterwards the pattern holds the real
    // path.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// Records every log line while alive.
class LogRecorder {
 public:
  LogRecorder() {
    // The sink holds this object's address, so a recorder must stay where it was built. Nested
    // recorders restore each other correctly when destroyed in reverse order.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogRecorder() { Log::SetSink(previous_); }
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
  size_t Count(LogLevel atLeast) const {
    size_t n = 0;
    for (const Line& l : lines) n += l.level >= atLeast;
    return n;
  }
  bool Contains(std::string_view fragment) const {
    for (const Line& l : lines)
      if (l.text.find(fragment) != std::string::npos) return true;
    return false;
  }

 private:
  Log::Sink previous_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace zk::test

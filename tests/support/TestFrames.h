#pragma once
// Frames drawn by tests are kept as PNG files under the build directory
// (test-frames/) so that a reviewer can look at them.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Picture.h"
#include "platform/render/PngFile.h"

namespace zk::test {

/// Writes p as test-frames/<name>.png under ZORVIK_BINARY_DIR (set by ctest);
/// true when written or when no folder is set, false and a reason otherwise.
inline bool KeepTestFrame(const Picture& p, const std::string& name, std::string& error) {
  const char* dir = std::getenv("ZORVIK_BINARY_DIR");
  if (!dir) return true;
  const std::filesystem::path out = std::filesystem::path(dir) / "test-frames";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  return WritePng(p, (out / (name + ".png")).string(), error);
}

}  // namespace zk::test

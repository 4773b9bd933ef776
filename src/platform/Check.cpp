#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>

namespace zk::detail {

void CheckFailed(const char* file, int line, const char* condition, const char* note) noexcept {
  // Straight to standard error: the log sink may be a test's capture, or the broken part.
  if (note[0])
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, note);
  else
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zk::detail

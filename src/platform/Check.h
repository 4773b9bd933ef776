#pragma once
// ZK_CHECK(condition) or ZK_CHECK(condition, "note"): a precondition of our own
// code. When it does not hold, the program stops at once with the file, line and
// condition on standard error: the caller has a bug, and carrying on would only
// move the damage elsewhere. Bad content and outside input are never checked
// this way; they are reported and the game carries on with a default.
//
// Checks stay on in every build type (tests run the Release build): each is one
// predictable branch, so keep them off per-vertex and per-pixel loops.

namespace zk::detail {
[[noreturn]] void CheckFailed(const char* file, int line, const char* condition, const char* note) noexcept;
}  // namespace zk::detail

#define ZK_CHECK(condition, ...)                     \
  (__builtin_expect(static_cast<bool>(condition), 1) \
       ? static_cast<void>(0)                        \
       : ::zk::detail::CheckFailed(__FILE__, __LINE__, #condition, "" __VA_ARGS__))

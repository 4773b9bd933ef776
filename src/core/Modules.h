#pragma once
// Game state shared by every behaviour, as class-level fields, and the shared
// operations hosted here.

#include <string>
#include <string_view>

namespace zk {

class Modules {
 public:
  Modules() = delete;

  /// Digit text to integer: every character counts as a digit (no sign, no
  /// validation, no overflow check); "" is 0. Callers strip a leading '-'.
  static int IntParseFast(std::string_view value);
  /// Fixed physics steps in the given seconds, rounded up.
  static int SecondsToTimePerFrame(int seconds);
};

}  // namespace zk

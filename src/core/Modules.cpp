#include "core/Modules.h"

#include <cmath>

#include "platform/Engine.h"

namespace zk {

void Modules::RestoreStartValues() {
#define ZK_MODULES_RESTORE(type, name, ...) name = type{__VA_ARGS__};
  ZK_MODULES_FIELDS(ZK_MODULES_RESTORE)
#undef ZK_MODULES_RESTORE
}

int Modules::IntParseFast(std::string_view value) {
  // Unsigned arithmetic wraps like the 32-bit original instead of overflowing undefinedly.
  unsigned result = 0;
  for (char c : value) result = result * 10u + static_cast<unsigned>(static_cast<int>(c) - '0');
  return static_cast<int>(result);
}

int Modules::SecondsToTimePerFrame(int seconds) {
  const double step = Engine::Current().FixedDeltaTime();
  // The step is a float (0.02f is not exact): a quotient a hair above a whole
  // number is that whole number, not the next one.
  const double steps = static_cast<double>(seconds) / step;
  return static_cast<int>(std::ceil(steps - 1e-4));
}

}  // namespace zk

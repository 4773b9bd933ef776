#include "core/Modules.h"

#include <climits>
#include <cmath>

#include "platform/Engine.h"

namespace zk {

void Modules::RestoreStartValues() {
#define ZK_MODULES_RESTORE(type, name, ...) name = type{__VA_ARGS__};
  ZK_MODULES_FIELDS(ZK_MODULES_RESTORE)
#undef ZK_MODULES_RESTORE
}

int Modules::IntParseFast(std::string_view value) {
  // A leading sign, then the digits up to the first other character; a number past
  // the ends of int stops there, so a large stored count never reads back negative.
  size_t i = 0;
  const bool negative = !value.empty() && value[0] == '-';
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) i = 1;
  long long result = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    result = result * 10 + (value[i] - '0');
    if (result >= limit) {
      result = limit;
      break;
    }
  }
  return static_cast<int>(negative ? -result : result);
}

int Modules::SecondsToTimePerFrame(int seconds) {
  const double step = Engine::Current().FixedDeltaTime();
  // The step is a float (0.02f is not exact): a quotient a hair above a whole
  // number is that whole number, not the next one.
  const double steps = static_cast<double>(seconds) / step;
  return static_cast<int>(std::ceil(steps - 1e-4));
}

}  // namespace zk

#include "online/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zk {

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const float magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= 1e-5f && magnitude < 1e15f);
  // Without a precision, to_chars writes the shortest digits that read back exactly.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace zk

#pragma once
// Integer arithmetic for counters that must never wrap: a wallet that overflows
// turns negative and is saved that way, so sums stop at the ends of int instead.

#include <climits>

namespace zk {

/// a + b, held at INT_MAX or INT_MIN instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

/// a - b, held at INT_MAX or INT_MIN instead of wrapping.
constexpr int SaturatingSub(int a, int b) {
  int difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT_MAX : INT_MIN;
  return difference;
}

}  // namespace zk

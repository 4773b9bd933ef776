#pragma once
// The world's one seedable random generator (xoshiro128**), identical on every
// platform so that a seed replays the same game.

#include <cstdint>

namespace zk {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform float in [0, 1].
  float Value();

 private:
  uint32_t s_[4];
};

}  // namespace zk

/*
 * Checks two conversions: text to int, which stops at the first character it cannot use and clamps
 * on overflow, and seconds to fixed steps, which depends on the engine that is current.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"

namespace zk::test {
namespace {

TEST(Modules, IntParseFastReadsSignedDecimalTextAndHoldsAtTheEndsOfInt) {
  struct Case {
    const char* text;
    // The lowest int is written below as a subtraction because 2147483648 does not fit an int
    // before the minus applies.
    int value;
  } cases[] = {
      {"0123", 123},
      {"", 0},
      {"7", 7},
      {"-25", -25},
      {"+25", 25},
      {"-", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"12ab", 12},  // digits up to the first other character
      {"--5", 0},
      {" 5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(Modules, SecondsToTimePerFrameCountsFixedStepsRoundingUp) {
  Engine engine;  // fixed step 0.02 s
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 50);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(13), 650);
  EngineConfig odd;
  odd.fixedDeltaTime = 0.03f;
  Engine other(odd);  // 1 s / 0.03 s = 33.3 steps: rounded up to 34
  EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 34);
  // 3 / 0.03 is 100 whole steps, but 0.03 has no exact binary form: a tiny excess must not round
  // up to 101.
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 100);
}

}  // namespace
}  // namespace zk::test

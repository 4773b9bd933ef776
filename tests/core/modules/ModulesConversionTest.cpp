#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"

namespace zk::test {
namespace {

TEST(Modules, IntParseFastTreatsEveryCharacterAsADigit) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"0123", 123}, {"", 0}, {"7", 7}, {"2147483647", 2147483647}, {"1000", 1000}};
  for (const Case& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
  // '-' is code 45, i.e. digit -3: the caller must strip the sign first.
  EXPECT_EQ(Modules::IntParseFast("-25"), -3 * 100 + 25);
  EXPECT_NE(Modules::IntParseFast("-25"), -25);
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
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 100);
}

}  // namespace
}  // namespace zk::test

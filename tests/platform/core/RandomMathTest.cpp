/*
 * Checks random ranges, rounding, angle helpers and rotations by their numeric results. The random
 * tests use fixed seeds, so a run repeats exactly. Conversions and rotations go through tables of
 * edge values such as halves, infinities, NaN and angles close to a full turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace zk::test {
namespace {

TEST(RandomGenerator, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
  RandomGenerator rng(42);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    int v = rng.Range(0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
    seen.insert(v);
  }
  // 20000 draws give about 200 for each value, so a missing one points to a gap in the range and
  // not to bad luck.
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(rng.Range(5, 5), 5);
  // An empty or reversed range yields its first argument instead of failing.
  EXPECT_EQ(rng.Range(7, 3), 7);
  std::set<int> negative;
  for (int i = 0; i < 1000; ++i) negative.insert(rng.Range(-2, 1));
  EXPECT_EQ(negative, (std::set<int>{-2, -1, 0}));
}

TEST(RandomGenerator, FloatRangeIncludesBothEnds) {
  RandomGenerator rng(7);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 200000; ++i) {
    float v = rng.Range(2.f, 3.f);
    ASSERT_GE(v, 2.f);
    ASSERT_LE(v, 3.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The ends themselves may be drawn but are too rare to demand; 200000 draws over a width of 1
  // should come within 0.001 of both.
  EXPECT_LT(lo, 2.001f);
  EXPECT_GT(hi, 2.999f);
}

TEST(RandomGenerator, SameSeedSameSequenceOtherSeedOtherSequence) {
  RandomGenerator a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000000);
    EXPECT_EQ(x, b.Range(0, 1000000));
    differs |= x != c.Range(0, 1000000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomFacade, UsesTheEngineSeed) {
  EngineConfig cfg;
  cfg.seed = 99;
  Engine engine(cfg);
  RandomGenerator expected(99);
  // The facade draws from the running engine's generator. Its first number must match that of a
  // fresh generator, so starting the engine must not use any up.
  EXPECT_EQ(Random::Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST(Mathf, RoundingSendsHalvesToEven) {
  struct Case {
    float in;
    int out;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0},  {1.5f, 2},   {-2.5f, -2}, {-3.5f, -4},
               {2.4f, 2}, {2.6f, 3}, {-0.4f, 0}, {-1.6f, -2}, {7.f, 7}};
  // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4, so rounding halves upwards would fail
  // on the first row.
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, ToIntStopsAtTheEndsOfInt) {
  const float inf = std::numeric_limits<float>::infinity();
  // INT_MAX has no exact float and becomes 2147483648, one past the range of int. Converting such
  // a value directly is undefined in C++, so results must stop at the limits, and NaN must give 0.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    float in;
    int out;  // the same for rounding, ceiling and floor
  } cases[] = {
      {2147483648.f, kMax},  // float(INT_MAX): what a best score of INT_MAX loads as
      {3e9f, kMax},         {inf, kMax},        {-2147483648.f, kMin},      {-3e9f, kMin},
      {-inf, kMin},         {std::nanf(""), 0}, {2147483520.f, 2147483520},  // the largest float below 2^31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.out) << c.in;
  }
}

TEST(Mathf, AngleHelpers) {
  // The difference is signed and takes the short way round: from 350 to 10 is 20 forwards through
  // zero, not 340 back.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-30.f, 360.f), 330.f);
  float v = 0;
  float x = 0;
  // The velocity v carries over between calls. 300 steps of 1/60 s make 5 s, 25 times the
  // smoothing time, so the value has settled.
  for (int i = 0; i < 300; ++i) x = Mathf::SmoothDamp(x, 10.f, v, 0.2f, 1.f / 60);
  EXPECT_NEAR(x, 10.f, 1e-3f);
}

TEST(Quaternion, EulerRoundTripsInZxyOrder) {
  // The x angles stay away from 90 and 270, where turns about y and z merge and the three angles
  // could not be read back uniquely.
  Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 0}, {45, 0, 90}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    EXPECT_NEAR(back.x, e.x, 1e-2f);
    EXPECT_NEAR(back.y, e.y, 1e-2f);
    EXPECT_NEAR(back.z, e.z, 1e-2f);
  }
  // Yaw 90 turns forward (z) into right (x).
  Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
  EXPECT_NEAR(f.x, 1.f, 1e-5f);
  EXPECT_NEAR(f.z, 0.f, 1e-5f);
  // Negative angles read back in [0, 360).
  EXPECT_NEAR(Quaternion::Euler(-10, 0, 0).EulerAngles().x, 350.f, 1e-2f);
}

}  // namespace
}  // namespace zk::test

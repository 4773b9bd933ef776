/*
 * Breaks engine preconditions on purpose and expects the process to die with a message giving the
 * file, line and condition. A table row pairs a name with a closure that does the damage and a
 * regular expression for standard error, and one parameterised death test runs the rows. A plain
 * test at the end covers the passing side of the check macro.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Check.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk::test {
namespace {

/// Starts a frame from inside its own Update.
class NestedStep : public Behaviour {
 protected:
  void Update() override { Engine::Current().Step(0.02f); }
};

struct BrokenPrecondition {
  const char* name;
  std::function<void()> run;
  const char* message;  // what standard error must say (a regular expression)
};

class Checks : public ::testing::TestWithParam<BrokenPrecondition> {};

TEST_P(Checks, StopTheProgramNamingTheFileLineAndCondition) {
  // The threadsafe style runs the test binary afresh for the dying child instead of carrying on
  // straight from a fork, so threads alive in the parent cannot upset it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetParam().run(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Checks,
    ::testing::Values(
        BrokenPrecondition{"NoEngineRunning", [] { Engine::Current(); },
                           "Engine\\.cpp:[0-9]+: check failed: g_current \\(no engine is running\\)"},
        BrokenPrecondition{"ZeroFixedStep",
                           [] {
                             EngineConfig config;
                             config.fixedDeltaTime = 0;
                             Engine engine(config);
                           },
                           "Engine\\.cpp:[0-9]+: check failed: config\\.fixedDeltaTime > 0"},
        BrokenPrecondition{
            "StepInsideAFrame",
            [] {
              Engine engine;
              engine.CreateObject("Nested")->AddComponent<NestedStep>();
              engine.Step(0.02f);
            },
            "Engine\\.cpp:[0-9]+: check failed: !stepping_ \\(Step called from inside a frame\\)"},
        BrokenPrecondition{"DestroyedHandle",
                           [] {
                             Engine engine;
                             Ref<GameObject> ref = engine.CreateObject("Gone");
                             engine.Destroy(ref.Get());
                             engine.Step(0.02f);
                             // The object is gone by now, so following the handle is what must
                             // stop the program.
                             ref->SetActive(true);
                           },
                           "Object\\.h:[0-9]+: check failed: p \\(use of an empty or destroyed handle\\)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Check, EvaluatesItsConditionOnceAndPassesWhenItHolds) {
  int evaluations = 0;
  // The increment sits inside the condition, so a macro that evaluated its argument twice would
  // leave the counter above 1 and fail the last expectation.
  ZK_CHECK(++evaluations == 1);
  ZK_CHECK(evaluations == 1, "with a note");
  EXPECT_EQ(evaluations, 1);
}

}  // namespace
}  // namespace zk::test

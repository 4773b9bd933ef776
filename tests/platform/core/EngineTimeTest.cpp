/*
 * Checks the engine's clock: fixed steps, time scale, the limit on long frames, and calls
 * scheduled by method name. The fixture runs one empty frame and drains the log, after which tests
 * advance time by known amounts. Delayed calls are seen through the Ping and Pong lines that a
 * Recorder writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "Recorder.h"

namespace zk::test {
namespace {

using ::testing::ElementsAre;

class EngineTime : public ::testing::Test {
 protected:
  HookLog log;  // outlives the engine
  Engine engine;
  Recorder* rec = nullptr;
  void SetUp() override {
    rec = engine.CreateObject("R")->AddComponent<Recorder>(log, "R");
    // A zero-length frame gets Start out of the way without advancing the clock, though it still
    // counts as a frame.
    engine.Step(0.f);
    log.Take();
  }
  // Only the delayed-call lines.
  std::vector<std::string> Calls() {
    // Taking the log drops its other lines too, so a test that needs the Update lines must read
    // the log directly.
    std::vector<std::string> out;
    for (auto& l : log.Take())
      if (l.find("Ping") != std::string::npos || l.find("Pong") != std::string::npos) out.push_back(l);
    return out;
  }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
};

TEST_F(EngineTime, TenSecondsAtSixtyFramesIsFiveHundredFixedSteps) {
  Frames(600);
  EXPECT_EQ(engine.FrameCount(), 601);  // plus the set-up frame
  // 600 frames of 1/60 s make 10 s, and 10 / 0.02 = 500. Being one off would point to rounding
  // error building up in the carried remainder.
  EXPECT_EQ(engine.FixedStepCount(), 500);
}

TEST_F(EngineTime, CancelByNameCancelsOnlyThatMethod) {
  rec->Invoke("Ping", 0.1f);
  rec->Invoke("Pong", 0.1f);
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  rec->CancelInvoke("Ping");
  EXPECT_FALSE(rec->IsInvoking("Ping"));
  EXPECT_TRUE(rec->IsInvoking("Pong"));
  Frames(10);
  EXPECT_THAT(Calls(), ElementsAre("R.Pong"));
  EXPECT_FALSE(rec->IsInvoking());
}

TEST_F(EngineTime, CancelAllCancelsEverything) {
  rec->Invoke("Ping", 0.1f);
  rec->InvokeRepeating("Pong", 0.1f, 0.1f);
  rec->CancelInvoke();
  // Half a second is well past both delays, so silence here comes from the cancel and not from too
  // little time.
  Frames(30);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(EngineTime, DelayedCallFiresOnTheFrameItFallsDue) {
  rec->Invoke("Ping", 0.1f);
  Frames(4, 0.02f);
  EXPECT_TRUE(Calls().empty());
  Frames(1, 0.02f);  // 0.1 s have passed
  EXPECT_THAT(Calls(), ElementsAre("R.Ping"));
}

TEST_F(EngineTime, RepeatingCallReschedulesItself) {
  rec->InvokeRepeating("Ping", 0.1f, 0.2f);
  std::vector<long long> frames;
  for (int i = 0; i < 60; ++i) {  // 0.6 s at 0.01 s per frame
    engine.Step(0.01f);
    if (!Calls().empty()) frames.push_back(i + 1);
  }
  // The first call falls at 0.1 s, frame 10, and the 0.2 s interval adds 20 frames each time. The
  // next would be frame 70, beyond the 60 run here, so the call is still pending.
  EXPECT_THAT(frames, ElementsAre(10, 30, 50));
  EXPECT_TRUE(rec->IsInvoking("Ping"));
}

TEST_F(EngineTime, TimeScaleZeroStopsDelayedCallsAndFixedStepsButNotFrames) {
  rec->Invoke("Ping", 0.05f);
  engine.SetTimeScale(0);
  long long fixedBefore = engine.FixedStepCount();
  long long framesBefore = engine.FrameCount();
  Frames(120);
  EXPECT_EQ(engine.FixedStepCount(), fixedBefore);
  EXPECT_EQ(engine.FrameCount(), framesBefore + 120);
  EXPECT_EQ(engine.DeltaTime(), 0.f);
  EXPECT_GT(engine.UnscaledDeltaTime(), 0.f);
  std::vector<std::string> lines = log.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "R.Update"), 120);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "R.FixedUpdate"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "R.Ping"), 0);
  engine.SetTimeScale(1);
  // The frames spent at scale zero did not count towards the delay. Four frames now give about
  // 0.067 s, which passes 0.05 s.
  Frames(4);
  EXPECT_THAT(Calls(), ElementsAre("R.Ping"));
}

TEST_F(EngineTime, DelayedCallsSurviveDisablingButNotDestruction) {
  rec->Invoke("Ping", 0.05f);
  rec->gameObject().SetActive(false);
  Frames(4);
  EXPECT_THAT(Calls(), ElementsAre("R.Ping"));
  rec->gameObject().SetActive(true);
  rec->Invoke("Pong", 0.05f);
  engine.Destroy(&rec->gameObject());
  Frames(4);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(EngineTime, UnknownMethodIsReportedNotScheduled) {
  std::vector<std::string> errors;
  auto old = Log::SetSink([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
  rec->Invoke("NoSuchMethod", 0.1f);
  // The sink refers to the local vector, so it must be replaced before the test returns, including
  // an early return from a failed ASSERT.
  Log::SetSink(old);
  EXPECT_FALSE(rec->IsInvoking());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
}

struct FixedProbe : Behaviour {
  std::vector<float> deltas;
  void FixedUpdate() override { deltas.push_back(Time::DeltaTime()); }
};

TEST_F(EngineTime, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
  auto* probe = engine.CreateObject("P")->AddComponent<FixedProbe>();
  engine.Step(0.05f);
  ASSERT_EQ(probe->deltas.size(), 2u);
  EXPECT_FLOAT_EQ(probe->deltas[0], 0.02f);
  // Once the frame is over the delta reads as the whole frame again, not as the fixed step seen
  // inside FixedUpdate.
  EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.05f);
}

TEST_F(EngineTime, LongFrameIsClampedForScaledTime) {
  double before = engine.Time();
  engine.Step(2.f);
  // A single frame advances scaled time by no more than a third of a second, while the unscaled
  // delta keeps the full 2 s.
  EXPECT_NEAR(engine.Time() - before, 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(engine.UnscaledDeltaTime(), 2.f, 1e-6);
}

}  // namespace
}  // namespace zk::test

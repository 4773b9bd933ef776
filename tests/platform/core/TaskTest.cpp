/*
 * Runs coroutine tasks on a Worker component and steps the engine by hand, so the frame on which
 * each task resumes is exact. The tasks write to the worker's trace as they pass each wait, and
 * the tests compare that trace, or the recorded frame number, with the expected order. StartTask
 * runs a task up to its first wait; after that, progress comes from Engine::Step.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk::test {
namespace {

struct Worker : Behaviour {
  std::vector<std::string> trace;
  // Stays -1 until the wait is over, so it also tells a task that has not resumed.
  long long resumedFrame = -1;
  bool flag = false;

  Task WaitThenMark(float seconds) {
    trace.push_back("begin");
    co_await WaitForSeconds{seconds};
    resumedFrame = Engine::Current().FrameCount();
    trace.push_back("end");
  }
  Task Child() {
    trace.push_back("child-begin");
    co_await NextFrame{};
    trace.push_back("child-end");
  }
  Task Parent() {
    trace.push_back("parent-begin");
    co_await Child();
    trace.push_back("parent-after-child");
    // The condition reads flag through the captured this, so it may be evaluated only while the
    // worker exists.
    co_await WaitUntil{[this] { return flag; }};
    trace.push_back("parent-end");
  }
};

class Tasks : public ::testing::Test {
 protected:
  Engine engine;
  Worker* w = nullptr;
  void SetUp() override { w = engine.CreateObject("W")->AddComponent<Worker>(); }
};

TEST_F(Tasks, WaitResumesOnTheFrameWhereTheTimeHasPassed) {
  engine.Step(1.f / 60);
  w->StartTask(w->WaitThenMark(0.1f));
  EXPECT_EQ(w->trace, std::vector<std::string>{"begin"});  // ran at once up to its wait
  long long startFrame = engine.FrameCount();
  for (int i = 0; i < 10; ++i) engine.Step(1.f / 60);
  // 0.1 s is six frames at 60 per second.
  EXPECT_EQ(w->resumedFrame, startFrame + 6);
}

TEST_F(Tasks, ScaledWaitHoldsWhilePaused) {
  w->StartTask(w->WaitThenMark(0.05f));
  engine.SetTimeScale(0);
  for (int i = 0; i < 30; ++i) engine.Step(1.f / 60);
  EXPECT_EQ(w->resumedFrame, -1);
  engine.SetTimeScale(1);
  // 0.05 s is three frames at 60 per second; the fourth leaves one to spare.
  for (int i = 0; i < 4; ++i) engine.Step(1.f / 60);
  EXPECT_NE(w->resumedFrame, -1);
}

TEST_F(Tasks, ChildTaskRunsToItsEndBeforeTheParentGoesOn) {
  w->StartTask(w->Parent());
  EXPECT_EQ(w->trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
  // One step ends the child's wait and also carries the parent on in the same frame, up to its own
  // wait on flag.
  engine.Step(0.016f);
  EXPECT_EQ(w->trace.back(), "parent-after-child");
  engine.Step(0.016f);
  EXPECT_EQ(w->trace.back(), "parent-after-child");
  w->flag = true;
  engine.Step(0.016f);
  EXPECT_EQ(w->trace.back(), "parent-end");
}

TEST_F(Tasks, DeactivationStopsTasksAndTheyDoNotResume) {
  w->StartTask(w->WaitThenMark(0.05f));
  w->gameObject().SetActive(false);
  w->gameObject().SetActive(true);
  // Ten frames are well past the 0.05 s wait, so a task that had survived the switch would have
  // added "end".
  for (int i = 0; i < 10; ++i) engine.Step(1.f / 60);
  EXPECT_EQ(w->trace, std::vector<std::string>{"begin"});
}

TEST_F(Tasks, DestroyingTheOwnerEndsItsTasks) {
  w->StartTask(w->Parent());
  engine.Destroy(&w->gameObject());
  for (int i = 0; i < 5; ++i) engine.Step(1.f / 60);  // must not touch the freed owner
  SUCCEED();
}

TEST_F(Tasks, StopTaskByIdLeavesOthersRunning) {
  int a = w->StartTask(w->WaitThenMark(0.05f));
  w->StartTask(w->Child());
  w->StopTask(a);
  for (int i = 0; i < 5; ++i) engine.Step(1.f / 60);
  EXPECT_EQ(w->trace, (std::vector<std::string>{"begin", "child-begin", "child-end"}));
}

TEST_F(Tasks, CannotStartOnAnInactiveObject) {
  w->gameObject().SetActive(false);
  // Calling WaitThenMark only creates the task. Its body has not begun when StartTask refuses it,
  // which is why the trace stays empty.
  EXPECT_EQ(w->StartTask(w->WaitThenMark(0.01f)), -1);
  EXPECT_TRUE(w->trace.empty());
}

}  // namespace
}  // namespace zk::test

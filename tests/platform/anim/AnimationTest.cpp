/*
 * Checks clip playback on small figures by stepping an engine with fixed frame times and reading
 * the result back from bones, play states and a counting behaviour. A test builds a figure, gives
 * its Animation component a clip made from keys and events, plays it by name and then calls Step,
 * which moves the clip on. Expected values come from elapsed time: the clip position is the sum of
 * the steps, scaled by speed, and a bone lies that fraction of the way between its keys. The
 * fixture gives each test a fresh engine.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"

namespace zk::test {
namespace {

// Counts calls that arrive through clip events. It has to sit on the same object as the Animation
// component in these tests.
class Counter : public Behaviour {
 public:
  int hits = 0;
  void Hit() { ++hits; }
  // The events carry just the string "Hit", so the method must be listed here under that name to
  // be callable from a clip.
  ZK_BEHAVIOUR(Counter, ZK_METHOD(Counter, Hit))
};

class AnimationTest : public ::testing::Test {
 protected:
  Engine engine;
  AnimationTest() { AnimationSystem::Install(engine); }
  // A figure with bones Hips/Arm.
  GameObject* Figure() {
    GameObject* root = engine.CreateObject("Figure");
    GameObject* hips = engine.CreateObject("Hips", &root->transform);
    engine.CreateObject("Arm", &hips->transform);
    return root;
  }
};

TEST_F(AnimationTest, OnceClipPlaysForExactlyItsLengthAtItsSpeedAndStops) {
  struct Case {
    float length, speed, frame;
    // Length divided by speed and then by frame time: 1 / 2 / 0.1 gives 5 steps, 0.6 / 1 / 0.05
    // gives 12.
    int framesToStop;
  } cases[] = {{1, 2, 0.1f, 5}, {0.6f, 1, 0.05f, 12}, {1, 0.5f, 0.25f, 8}, {0.3f, 3, 0.02f, 5}};
  for (const Case& c : cases) {
    Animation* anim = Figure()->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Roll", c.length);
    // The track names Arm alone although it hangs below Hips, so the lookup must reach deeper than
    // the root's direct children.
    clip->PositionKey("Arm", 0, {0, 0, 0}).PositionKey("Arm", c.length, {1, 0, 0});
    anim->AddClip(clip);
    anim->GetState("Roll")->speed = c.speed;
    ASSERT_TRUE(anim->Play("Roll"));
    int frames = 0;
    // The bound of 1000 turns a clip that never stops into a failed count instead of an endless
    // test.
    while (anim->IsPlaying() && frames < 1000) {
      engine.Step(c.frame);
      ++frames;
    }
    SCOPED_TRACE(testing::Message() << "length " << c.length << " speed " << c.speed);
    EXPECT_EQ(frames, c.framesToStop);
    // The stop may come late by less than one frame, as a clip can end only on a step.
    EXPECT_NEAR(frames * c.frame, c.length / c.speed, c.frame - 1e-4f);
    EXPECT_EQ(anim->gameObject().transform.FindDeep("Arm")->LocalPosition(),
              (Vector3{1, 0, 0}));               // end pose held
    EXPECT_EQ(anim->GetState("Roll")->time, 0);  // rewound for the next play
  }
}

TEST_F(AnimationTest, SamplingAtHalfLengthPutsBonesAtTheKeyframeMidpoint) {
  GameObject* fig = Figure();
  Animation* anim = fig->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("Wave", 2);
  clip->PositionKey("Hips/Arm", 0, {0, 0, 0})
      .PositionKey("Hips/Arm", 2, {4, 2, 0})
      .RotationKey("Hips", 0, Quaternion::Identity())
      .RotationKey("Hips", 2, Quaternion::Euler(0, 90, 0));
  anim->AddClip(clip);
  anim->Play("Wave");
  for (int i = 0; i < 4; ++i) engine.Step(0.25f);  // one second in: half of the clip
  Transform* hips = fig->transform.Find("Hips");
  Transform* arm = fig->transform.Find("Hips/Arm");
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-4);
  EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-4);
  EXPECT_NEAR(Quaternion::Angle(hips->LocalRotation(), Quaternion::Euler(0, 45, 0)), 0, 0.05);
  EXPECT_TRUE(anim->IsPlaying("Wave"));
  // Setting the time and sampling by hand gives the same pose.
  anim->GetState("Wave")->time = 0.5f;
  // 0.5 s is a quarter of the 2 s clip, so x is a quarter of 4. No step runs here; Sample alone
  // applies the pose.
  anim->Sample();
  EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-4);
}

TEST_F(AnimationTest, PausedGameTimeHoldsTheClip) {
  Animation* anim = Figure()->AddComponent<Animation>();
  anim->AddClip(std::make_shared<AnimationClip>("Idle", 1));
  anim->Play("Idle");
  engine.SetTimeScale(0);
  // Five seconds of real time would end the 1 s clip five times over if the scale were ignored.
  for (int i = 0; i < 10; ++i) engine.Step(0.5f);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(anim->GetState("Idle")->time, 0);
}

TEST_F(AnimationTest, PlayReplacesWhatPlaysAndRejectsUnknownClips) {
  Animation* anim = Figure()->AddComponent<Animation>();
  auto run = std::make_shared<AnimationClip>("Run", 1);
  run->wrapMode = WrapMode::Loop;
  anim->AddClip(run);
  anim->AddClip(std::make_shared<AnimationClip>("Jump", 0.5f));
  anim->Play("Run");
  engine.Step(1.5f / 5);
  EXPECT_TRUE(anim->IsPlaying("Run"));
  anim->Play("Jump");
  EXPECT_FALSE(anim->IsPlaying("Run"));
  EXPECT_TRUE(anim->IsPlaying("Jump"));
  EXPECT_FALSE(anim->Play("Fly"));
  EXPECT_TRUE(anim->IsPlaying("Jump"));  // a failed play changes nothing
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, LoopingClipWrapsAndFiresItsEventsEveryPass) {
  GameObject* fig = Figure();
  auto* counter = fig->AddComponent<Counter>();
  Animation* anim = fig->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("Blink", 0.5f);
  clip->wrapMode = WrapMode::Loop;
  clip->PositionKey("", 0, {0, 0, 0}).PositionKey("", 0.5f, {1, 0, 0}).Event(0.25f, "Hit");
  anim->AddClip(clip);
  anim->Play("Blink");
  for (int i = 0; i < 13; ++i) engine.Step(0.1f);  // 1.3 s: passes 0.25, 0.75, 1.25
  EXPECT_EQ(counter->hits, 3);
  EXPECT_TRUE(anim->IsPlaying());
  // 1.3 s less two full passes of 0.5 s leaves 0.3 s, which is 60 percent of the way from 0 to 1
  // on x.
  EXPECT_NEAR(anim->GetState("Blink")->time, 0.3f, 1e-4);
  EXPECT_NEAR(fig->transform.LocalPosition().x, 0.6f, 1e-4);
  engine.Step(0.3f);  // one step of 0.3 s lands exactly on 1.6 s: no event between
  EXPECT_EQ(counter->hits, 3);
  engine.Step(0.2f);  // crosses 1.75
  EXPECT_EQ(counter->hits, 4);
}

TEST_F(AnimationTest, EventAtTheEndOfAOnceClipFiresOnce) {
  GameObject* fig = Figure();
  auto* counter = fig->AddComponent<Counter>();
  Animation* anim = fig->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("Die", 0.3f);
  // The end event is added before the start event, so the result must not depend on adding them in
  // time order.
  clip->Event(0.3f, "Hit").Event(0, "Hit");
  anim->AddClip(clip);
  anim->Play("Die");
  for (int i = 0; i < 10; ++i) engine.Step(0.1f);
  EXPECT_EQ(counter->hits, 2);  // start and end, each once
}

}  // namespace
}  // namespace zk::test

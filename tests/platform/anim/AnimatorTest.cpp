/*
 * Drives Animator state machines, dialog controllers and animated interface elements through an
 * engine, and checks states, triggers, events and logged warnings. Controllers hold states joined
 * by trigger transitions or by transitions taken when a state ends; an Animator starts in the
 * first state added and moves on as the engine steps. Setting a trigger only records it, so a step
 * has to follow before a state change can be seen. Clip events call methods by name on behaviours
 * of the animated object, and the tests count those calls. The diagnostics fixture swaps the log
 * sink to collect warnings and puts the former one back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace zk::test {
namespace {

// Stands for a dialog's companion behaviour: its close animation calls DeactiveBox.
class BoxHider : public Behaviour {
 public:
  int hides = 0, shows = 0, counts = 0;
  void DeactiveBox() {
    ++hides;
    // This runs from within a clip event, so the object goes inactive while its own Animator is
    // still being stepped.
    gameObject().SetActive(false);
  }
  void PlayAudioShow() { ++shows; }
  void UpdateValueCount() { ++counts; }
  // Clips and dialog options refer to these methods by string, so a method left out of this list
  // could not be reached from them.
  ZK_BEHAVIOUR(BoxHider, ZK_METHOD(BoxHider, DeactiveBox), ZK_METHOD(BoxHider, PlayAudioShow),
               ZK_METHOD(BoxHider, UpdateValueCount))
};

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  AnimatorTest() { AnimationSystem::Install(engine); }
  void Run(float seconds, float frame = 0.02f) {
    // The margin of 1e-4 absorbs float error in the summed time. Run(0.1f) makes five steps of
    // 0.02; without the margin a sum just under 0.1 would add a sixth. A length that is no
    // multiple of the frame is rounded up.
    for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Step(frame);
  }
  // The parts of one dialog that the tests look at, gathered so that they need no component
  // lookups.
  struct Box {
    GameObject* object;
    Animator* animator;
    BoxHider* hider;
    CanvasGroup* group;
  };
  // Builds a dialog with the parts its animations work on and returns it hidden. The caller must
  // activate it before setting a trigger.
  Box MakeBox(const DialogAnimationOptions& options) {
    RectTransform* rt = RectTransform::CreateElement("mesPauseGame");
    GameObject* o = &rt->gameObject();
    o->AddComponent<Image>();
    auto* group = o->AddComponent<CanvasGroup>();
    auto* hider = o->AddComponent<BoxHider>();
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(MakeDialogController(options));
    o->SetActive(false);
    return {o, animator, hider, group};
  }
};

TEST_F(AnimatorTest, DialogOpensOnTriOpenAndEndsHiddenAfterTriCloseWithOneEndEvent) {
  DialogAnimationOptions options;
  // With a close method named, hiding is left to BoxHider, which is why hides can be compared with
  // the number of closings.
  options.closeMethod = "DeactiveBox";
  options.openMethod = "PlayAudioShow";
  Box box = MakeBox(options);
  box.object->SetActive(true);
  box.animator->SetTrigger("TriOpen");
  // Stops part way through opening, so scale and alpha must lie strictly between their end values.
  Run(0.1f);
  EXPECT_TRUE(box.animator->IsInState("Open"));
  float midScale = box.object->transform.LocalScale().x;
  EXPECT_GT(midScale, 0.6f);
  EXPECT_LT(midScale, 1.f);
  EXPECT_GT(box.group->alpha, 0.f);
  EXPECT_LT(box.group->alpha, 1.f);
  Run(0.3f);
  EXPECT_TRUE(box.animator->IsInState("Shown"));
  EXPECT_EQ(box.object->transform.LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(box.group->alpha, 1.f);
  EXPECT_EQ(box.hider->shows, 1);

  box.animator->SetTrigger("TriClose");
  Run(0.1f);
  EXPECT_TRUE(box.object->ActiveSelf());
  EXPECT_TRUE(box.animator->IsInState("Close"));
  // 0.3 s after the trigger the closing has ended and its event has hidden the box.
  Run(0.2f);
  EXPECT_FALSE(box.object->ActiveSelf());
  EXPECT_EQ(box.hider->hides, 1);
  // A further second must not fire the end event again, neither from the hidden object nor from a
  // repeated closing state.
  Run(1.0f);
  EXPECT_EQ(box.hider->hides, 1);

  // Shown again, it starts over closed and opens on the next trigger.
  box.object->SetActive(true);
  // Checked before any step: activation itself puts the animator back to its default state.
  EXPECT_TRUE(box.animator->IsInState("Idle"));
  box.animator->SetTrigger("TriOpen");
  Run(0.4f);
  EXPECT_TRUE(box.animator->IsInState("Shown"));
  EXPECT_EQ(box.hider->shows, 2);
}

TEST_F(AnimatorTest, DialogWithoutCompanionHidesItselfAtTheEndOfClosing) {
  // Without a close method the dialog deactivates its own object, so the box ends hidden although
  // hides stays 0.
  Box box = MakeBox({});
  box.object->SetActive(true);
  box.animator->SetTrigger("TriOpen");
  Run(0.3f);
  box.animator->SetTrigger("TriClose");
  Run(0.3f);
  EXPECT_FALSE(box.object->ActiveSelf());
  EXPECT_EQ(box.hider->hides, 0);
}

TEST_F(AnimatorTest, TriggersWaitForATransitionThatTakesThem) {
  auto c = std::make_shared<AnimatorController>("Menu");
  c->AddEmptyState("CameraMenu", 1, true);
  c->AddEmptyState("CameraMove", 0.5f);
  c->AddEmptyState("CameraMenuRun", 1, true);
  // TriPlay is taken only in CameraMenu and TriReset only in CameraMenuRun; CameraMove leaves by
  // itself after its 0.5 s.
  c->AddTransition("CameraMenu", "CameraMove", "TriPlay");
  c->AddEndTransition("CameraMove", "CameraMenuRun");
  c->AddTransition("CameraMenuRun", "CameraMenu", "TriReset");
  GameObject* cam = engine.CreateObject("MainCamera");
  auto* a = cam->AddComponent<Animator>();
  a->SetController(c);
  EXPECT_EQ(a->CurrentStateName(), "CameraMenu");
  a->SetTrigger("TriReset");  // nothing takes it here: it waits
  Run(0.5f);
  EXPECT_TRUE(a->IsInState("CameraMenu"));
  EXPECT_TRUE(a->IsTriggerSet("TriReset"));
  // Left set, the trigger would still be waiting in CameraMenuRun, whose transition takes it back
  // to CameraMenu, and the later check of that state could fail.
  a->ResetTrigger("TriReset");
  a->SetTrigger("TriPlay");
  engine.Step(0.02f);
  EXPECT_TRUE(a->IsInState("CameraMove"));
  // Taking the transition uses the trigger up, so it cannot fire a second time.
  EXPECT_FALSE(a->IsTriggerSet("TriPlay"));
  Run(0.5f);
  EXPECT_TRUE(a->IsInState("CameraMenuRun"));
  EXPECT_FALSE(a->IsInState("CameraMove"));
  // Disabled, it stands still; a trigger given then and the enabling start it over from the default.
  a->SetEnabled(false);
  a->SetTrigger("TriPlay");
  Run(0.2f);
  EXPECT_TRUE(a->IsInState("CameraMenuRun"));
  a->SetEnabled(true);
  engine.Step(0.02f);
  // CameraMenuRun has no transition for TriPlay. Reaching CameraMove therefore shows both that
  // enabling went back to CameraMenu and that the trigger set while disabled was kept.
  EXPECT_TRUE(a->IsInState("CameraMove"));
}

TEST_F(AnimatorTest, RealTimeAnimatorRunsWhileTheGameIsPaused) {
  auto c = std::make_shared<AnimatorController>("Count");
  auto clip = std::make_shared<AnimationClip>("Tick", 0.5f);
  clip->Event(0.5f, "UpdateValueCount");
  c->AddState("Tick", clip, true);
  GameObject* fast = engine.CreateObject("digit");
  auto* hider = fast->AddComponent<BoxHider>();
  auto* real = fast->AddComponent<Animator>();
  // Both animators share one controller, yet they differ in update mode and progress, so playback
  // state has to belong to the animator.
  real->SetController(c);
  real->updateMode = AnimatorUpdateMode::UnscaledTime;
  GameObject* slow = engine.CreateObject("other");
  auto* slowHider = slow->AddComponent<BoxHider>();
  slow->AddComponent<Animator>()->SetController(c);
  engine.SetTimeScale(0);
  // Sixteen steps reach 1.6 s, a frame beyond the third event at 1.5 s, so rounding in the summed
  // time cannot lose it.
  Run(1.6f, 0.1f);
  EXPECT_EQ(hider->counts, 3);  // at 0.5, 1.0 and 1.5 s of real time
  EXPECT_EQ(slowHider->counts, 0);
}

TEST_F(AnimatorTest, StateTracksDriveColourAndChildrenAndEndListenersHearEachEnd) {
  auto clip = std::make_shared<AnimationClip>("Flash", 1);
  clip->ColorKey("", 0, Color::White())
      .ColorKey("", 1, Color::Red())
      .ActiveKey("Icon", 0, false)
      .ActiveKey("Icon", 0.5f, true);
  auto c = std::make_shared<AnimatorController>("Flash");
  c->AddState("Flash", clip);
  RectTransform* rt = RectTransform::CreateElement("panel");
  auto* image = rt->gameObject().AddComponent<Image>();
  GameObject* icon = engine.CreateObject("Icon", &rt->transform());
  auto* a = rt->gameObject().AddComponent<Animator>();
  std::vector<std::string> ended;
  // The listener is added before the controller so that it is in place for the first state. It
  // copies the name into a string because a string_view does not own its characters.
  a->AddStateEndListener([&](std::string_view s) { ended.emplace_back(s); });
  a->SetController(c);
  Run(0.25f, 0.05f);
  EXPECT_FALSE(icon->ActiveSelf());
  // Green falls from 1 to 0 over one second, so 0.25 s leaves 0.75.
  EXPECT_NEAR(image->GetColor().g, 0.75f, 1e-3);
  Run(1.0f, 0.05f);
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(image->GetColor(), Color::Red());
  // The run goes on for 0.25 s past the end of the clip, and the end must still be reported once
  // only.
  EXPECT_EQ(ended, std::vector<std::string>{"Flash"});
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Collects log lines above Info level while a test runs, so that it can count and search them.
class AnimationDiagnostics : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<std::string> warnings;
  // The sink that was active before the test, kept for the destructor to restore.
  Log::Sink old;
  AnimationDiagnostics() {
    AnimationSystem::Install(engine);
    old = Log::SetSink([this](LogLevel l, std::string_view m) {
      if (l != LogLevel::Info) warnings.emplace_back(m);
    });
  }
  // The sink lambda holds a pointer to this fixture. The destructor body runs before the members
  // are destroyed, so nothing logged during the engine's teardown can reach the dead warnings
  // vector.
  ~AnimationDiagnostics() override { Log::SetSink(old); }
};

TEST_F(AnimationDiagnostics, MissingBoneIsReportedOnceAndItsTrackSkipped) {
  GameObject* fig = engine.CreateObject("Runner");
  GameObject* leg = engine.CreateObject("Leg", &fig->transform);
  auto clip = std::make_shared<AnimationClip>("Run", 1);
  // Two keys on the missing Tail must give one warning, not one per key or per frame. Leg has a
  // single key at the end, whose value holds for the whole clip, so its pose is already in place
  // at 0.5 s.
  clip->PositionKey("Tail", 0, {0, 0, 0}).PositionKey("Tail", 1, {1, 1, 1}).PositionKey("Leg", 1, {0, 2, 0});
  auto* anim = fig->AddComponent<Animation>();
  anim->AddClip(clip);
  anim->Play("Run");
  for (int i = 0; i < 10; ++i) engine.Step(0.05f);
  // An assertion that ends the test, because the next line reads warnings[0].
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Tail"), std::string::npos);
  EXPECT_EQ(leg->transform.LocalPosition(), (Vector3{0, 2, 0}));
}

TEST_F(AnimationDiagnostics, UnknownTriggerIsReportedOnceAndChangesNothing) {
  auto* a = engine.CreateObject("prop")->AddComponent<Animator>();
  a->SetController(MakeDialogController());
  // The dialog controller knows no TriPlay. Three attempts must still log a single line.
  for (int i = 0; i < 3; ++i) a->SetTrigger("TriPlay");
  EXPECT_EQ(warnings.size(), 1u);
  engine.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimationDiagnostics, EventNamingNoMethodIsReportedWithTheClip) {
  GameObject* o = engine.CreateObject("effectCount");
  auto clip = std::make_shared<AnimationClip>("Count", 0.1f);
  clip->Event(0.05f, "UpdateValueCount");
  auto* anim = o->AddComponent<Animation>();
  anim->AddClip(clip);
  anim->Play("Count");
  // One step of 0.1 s passes the event at 0.05 s. No behaviour is on the object to receive it, so
  // the warning has to name the method and the object.
  engine.Step(0.1f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("UpdateValueCount"), std::string::npos);
  EXPECT_NE(warnings[0].find("effectCount"), std::string::npos);
}

TEST(AnimatedInterface, AnElementMovedByItsAnimationIsHitWhereItIsDrawn) {
  Engine engine;
  AnimationSystem::Install(engine);
  EventSystem& events = EventSystem::Install(engine);
  engine.GetInput().SetScreenSize(480, 800);
  GameObject* c = engine.CreateObject("Canvas");
  c->AddComponent<Canvas>();
  RectTransform* panel = RectTransform::CreateElement("panelShowBuyItems", &c->transform, {100, 100});
  panel->gameObject().AddComponent<Image>();
  int clicks = 0;
  panel->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; },
                                                                  "ButtonItemBuy.ClickButton");
  auto clip = std::make_shared<AnimationClip>("SlideIn", 0.2f);
  clip->PositionKey("", 0, {-400, 0, 0}).PositionKey("", 0.2f, {0, 0, 0});
  auto ctrl = std::make_shared<AnimatorController>("Slide");
  ctrl->AddState("SlideIn", clip);
  panel->gameObject().AddComponent<Animator>()->SetController(ctrl);
  engine.Step(0.02f);
  events.PrepareFrame();
  // After one step of the 0.2 s slide the panel is still near x = -360 from the centre, so its
  // right edge lies left of the screen.
  EXPECT_LT(ScreenRect(*panel).Max().x, 0);  // still off screen
  // This is the middle of the screen, where the panel will come to rest. The tap must miss now and
  // hit later at the same point.
  engine.GetInput().PostTap({240, 400}, engine.UnscaledTime());
  engine.Step(0.02f);
  EXPECT_EQ(clicks, 0);
  // With the two steps before, this makes 0.24 s, enough to finish the slide. A 100 by 100 panel
  // centred on 480 by 800 then starts at (190, 350).
  for (int i = 0; i < 10; ++i) engine.Step(0.02f);
  EXPECT_EQ(ScreenRect(*panel), (UiRect{190, 350, 100, 100}));
  engine.GetInput().PostTap({240, 400}, engine.UnscaledTime());
  engine.Step(0.02f);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zk::test

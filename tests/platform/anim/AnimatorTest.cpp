#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zk::test {
namespace {

// Stands for a dialog's companion behaviour: its close animation calls DeactiveBox.
class BoxHider : public Behaviour {
 public:
  int hides = 0, shows = 0, counts = 0;
  void DeactiveBox() {
    ++hides;
    gameObject().SetActive(false);
  }
  void PlayAudioShow() { ++shows; }
  void UpdateValueCount() { ++counts; }
  ZK_BEHAVIOUR(BoxHider, ZK_METHOD(BoxHider, DeactiveBox), ZK_METHOD(BoxHider, PlayAudioShow),
               ZK_METHOD(BoxHider, UpdateValueCount))
};

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  AnimatorTest() { AnimationSystem::Install(engine); }
  void Run(float seconds, float frame = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Step(frame);
  }
  struct Box {
    GameObject* object;
    Animator* animator;
    BoxHider* hider;
    CanvasGroup* group;
  };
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
  options.closeMethod = "DeactiveBox";
  options.openMethod = "PlayAudioShow";
  Box box = MakeBox(options);
  box.object->SetActive(true);
  box.animator->SetTrigger("TriOpen");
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
  Run(0.2f);
  EXPECT_FALSE(box.object->ActiveSelf());
  EXPECT_EQ(box.hider->hides, 1);
  Run(1.0f);
  EXPECT_EQ(box.hider->hides, 1);

  // Shown again, it starts over closed and opens on the next trigger.
  box.object->SetActive(true);
  EXPECT_TRUE(box.animator->IsInState("Idle"));
  box.animator->SetTrigger("TriOpen");
  Run(0.4f);
  EXPECT_TRUE(box.animator->IsInState("Shown"));
  EXPECT_EQ(box.hider->shows, 2);
}

TEST_F(AnimatorTest, DialogWithoutCompanionHidesItselfAtTheEndOfClosing) {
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
  a->ResetTrigger("TriReset");
  a->SetTrigger("TriPlay");
  engine.Step(0.02f);
  EXPECT_TRUE(a->IsInState("CameraMove"));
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
  real->SetController(c);
  real->updateMode = AnimatorUpdateMode::UnscaledTime;
  GameObject* slow = engine.CreateObject("other");
  auto* slowHider = slow->AddComponent<BoxHider>();
  slow->AddComponent<Animator>()->SetController(c);
  engine.SetTimeScale(0);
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
  a->AddStateEndListener([&](std::string_view s) { ended.emplace_back(s); });
  a->SetController(c);
  Run(0.25f, 0.05f);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_NEAR(image->GetColor().g, 0.75f, 1e-3);
  Run(1.0f, 0.05f);
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(image->GetColor(), Color::Red());
  EXPECT_EQ(ended, std::vector<std::string>{"Flash"});
}

}  // namespace
}  // namespace zk::test

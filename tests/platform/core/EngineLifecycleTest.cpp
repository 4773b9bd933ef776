/*
 * Pins down when the engine calls behaviour hooks and when objects appear and vanish. Most tests
 * attach Recorder components that write into one log, step the engine by chosen frame lengths, and
 * compare the drained log with the exact order expected. Draining empties the log, so an
 * expectation covers only what happened since the previous one. Weak handles show when destruction
 * has really taken place. Other cases cover templates, lookups and scene changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "Recorder.h"

namespace zk::test {
namespace {

using ::testing::ElementsAre;

class EngineLifecycle : public ::testing::Test {
 protected:
  HookLog log;  // outlives the engine, which still reports OnDisable when torn down
  Engine engine;
  Recorder* Add(const std::string& tag, Transform* parent = nullptr) {
    // On an active object Awake and OnEnable are logged without waiting for a frame, which is why
    // some tests drain the log before they step.
    return engine.CreateObject(tag, parent)->AddComponent<Recorder>(log, tag);
  }
};

TEST_F(EngineLifecycle, HooksRunInFrameOrderAcrossFixedSteps) {
  Add("A");
  EXPECT_THAT(log.Take(), ElementsAre("A.Awake", "A.OnEnable"));
  // 0.05 s holds two fixed steps of 0.02 s; the remainder carries to the next frame.
  engine.Step(0.05f);
  // Start comes ahead of the first FixedUpdate, not merely ahead of Update, and both fixed steps
  // run before the single Update.
  EXPECT_THAT(log.Take(),
              ElementsAre("A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
  engine.Step(0.01f);  // 0.01 + 0.01 carried = one step
  EXPECT_THAT(log.Take(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
  // The previous frame used up the carried time, so 0.005 s falls short of a 0.02 s step and no
  // FixedUpdate runs.
  engine.Step(0.005f);
  EXPECT_THAT(log.Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(EngineLifecycle, ParentToggleDeliversEnableAndDisableToChildren) {
  Recorder* p = Add("P");
  Add("C", &p->transform());
  log.Take();
  p->gameObject().SetActive(false);
  EXPECT_THAT(log.Take(), ElementsAre("P.OnDisable", "C.OnDisable"));
  // C was never switched off itself; an inactive parent is enough to hide it from Find.
  EXPECT_FALSE(engine.Find("C"));
  engine.Step(0.005f);
  EXPECT_TRUE(log.Take().empty());
  p->gameObject().SetActive(true);
  EXPECT_THAT(log.Take(), ElementsAre("P.OnEnable", "C.OnEnable"));
}

TEST_F(EngineLifecycle, ChildOfInactiveParentWakesWhenParentActivates) {
  GameObject* parent = engine.CreateObject("P");
  parent->SetActive(false);
  // Under an inactive parent Awake is held back as well as OnEnable, so nothing is logged until
  // the parent is switched on.
  Add("C", &parent->transform);
  EXPECT_TRUE(log.Take().empty());
  parent->SetActive(true);
  EXPECT_THAT(log.Take(), ElementsAre("C.Awake", "C.OnEnable"));
}

TEST_F(EngineLifecycle, DisabledComponentIsAwakeButNotEnabledOrStarted) {
  GameObject* o = engine.CreateObject("O");
  // The object is switched off first because on an active one OnEnable would already have run
  // before SetEnabled could prevent it.
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>(log, "R");
  r->SetEnabled(false);
  o->SetActive(true);
  EXPECT_THAT(log.Take(), ElementsAre("R.Awake"));
  engine.Step(0.005f);
  EXPECT_TRUE(log.Take().empty());
  // Enabling brings OnEnable and then the first Start, ahead of Update. Awake has already run and
  // is not repeated.
  r->SetEnabled(true);
  engine.Step(0.005f);
  EXPECT_THAT(log.Take(), ElementsAre("R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));
}

TEST_F(EngineLifecycle, ObjectCreatedMidFrameStartsBeforeItsFirstUpdate) {
  Recorder* a = Add("A");
  a->onUpdate = [&] {
    // The callback runs on each update of A, so the guard keeps a second B from being created in
    // the next frame.
    if (!engine.Find("B")) Add("B");
  };
  engine.Step(0.005f);
  // B arrives too late for this frame's Update pass, but it is started before the LateUpdate pass
  // and takes part in that. Its first Update comes in the next frame.
  EXPECT_THAT(log.Take(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable",
                                      "B.Start", "A.LateUpdate", "B.LateUpdate"));
  engine.Step(0.005f);
  EXPECT_THAT(log.Take(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(EngineLifecycle, DestroyedDuringUpdateIsNeverCalledAgain) {
  Recorder* a = Add("A");
  Recorder* b = Add("B");
  Ref<Recorder> weakB = b;
  Ref<GameObject> weakObj = &b->gameObject();
  a->onUpdate = [&] {
    // A's callback runs again in the second frame, when B is gone; testing the handle first avoids
    // following a dead one.
    if (weakB) engine.Destroy(&weakB->gameObject());
  };
  log.Take();
  engine.Step(0.005f);
  // B is skipped in the same Update pass, then disabled and destroyed at frame end.
  EXPECT_THAT(log.Take(), ElementsAre("A.Start", "B.Start", "A.Update", "A.LateUpdate", "B.OnDisable",
                                      "B.OnDestroy"));
  EXPECT_FALSE(weakB);
  EXPECT_FALSE(weakObj);
  engine.Step(0.005f);
  EXPECT_THAT(log.Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(EngineLifecycle, DestroyingAParentDestroysChildrenAndTheirHandles) {
  Recorder* p = Add("P");
  Recorder* c = Add("C", &p->transform());
  Ref<Recorder> weakC = c;
  size_t before = engine.ObjectCount();
  // Outside a frame Destroy takes effect at once, with no Step needed. The count drops by two, for
  // the parent and its child.
  engine.Destroy(&p->gameObject());
  EXPECT_FALSE(weakC);
  EXPECT_EQ(engine.ObjectCount(), before - 2);
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(EngineLifecycle, DelayedDestroyWaitsForScaledTime) {
  Recorder* a = Add("A");
  Ref<Recorder> weak = a;
  engine.Destroy(&a->gameObject(), 0.1f);
  // Four steps reach 0.08 s, short of the 0.1 s delay, so the handle must still be live.
  for (int i = 0; i < 4; ++i) engine.Step(0.02f);
  EXPECT_TRUE(weak);
  engine.Step(0.02f);  // 0.1 s have passed
  EXPECT_FALSE(weak);
}

TEST_F(EngineLifecycle, DestroyingOneComponentKeepsTheObject) {
  Recorder* a = Add("A");
  GameObject* o = &a->gameObject();
  engine.Destroy(a);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine.Find("A"), o);
}

// Copies speed during Awake to show when Awake ran. The result tells three cases apart: -1 means
// Awake never ran, 0 means it ran inside AddComponent before the field was set, and 7 means it
// waited for the finished template.
struct Tuned : Behaviour {
  int speed = 0;
  int seenInAwake = -1;
  void Awake() override { seenInAwake = speed; }
};

TEST_F(EngineLifecycle, TemplateWakesAfterItIsBuilt) {
  PrefabRef prefab = MakePrefab("Runner", [] {
    GameObject* root = GameObject::Create("Runner");
    root->AddComponent<Tuned>()->speed = 7;  // a field set after AddComponent, like template data
    GameObject::Create("Head", &root->transform);
    return root;
  });
  GameObject* parent = engine.CreateObject("Track");
  parent->transform.SetPosition({0, 0, 5});
  GameObject* copy = engine.Instantiate(prefab, &parent->transform);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Tuned>()->seenInAwake, 7);
  // The copy has no offset of its own under the track, so it reads the parent's position.
  EXPECT_EQ(copy->transform.Position(), Vector3(0, 0, 5));
  EXPECT_NE(copy->transform.Find("Head"), nullptr);
  // An instance remembers the prefab it was made from, so passing the object itself yields another
  // one tied to the same source.
  GameObject* again = engine.Instantiate(*copy);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, copy);
  EXPECT_EQ(again->SourcePrefab(), prefab);
  GameObject* placed = engine.Instantiate(prefab, {1, 2, 3}, Quaternion::Euler(0, 90, 0), &parent->transform);
  EXPECT_NEAR(placed->transform.Position().y, 2.f, 1e-5f);
  EXPECT_NEAR(placed->transform.EulerAngles().y, 90.f, 1e-3f);
  EXPECT_EQ(engine.Instantiate(*parent), nullptr);  // hand-built: no template to copy
}

TEST_F(EngineLifecycle, LookupByNamePathAndComponent) {
  GameObject* page = engine.CreateObject("containUIPlay");
  GameObject* button = engine.CreateObject("ButtonPause", &page->transform);
  button->AddComponent<Recorder>(log, "btn");
  GameObject* hidden = engine.CreateObject("Hidden", &page->transform);
  hidden->AddComponent<Recorder>(log, "hid");
  hidden->SetActive(false);
  EXPECT_EQ(engine.Find("containUIPlay/ButtonPause"), button);
  EXPECT_EQ(engine.Find("ButtonPause"), button);
  EXPECT_EQ(engine.Find("Hidden"), nullptr);  // inactive objects are not found by name
  // Unlike the engine-wide Find, the lookup through a transform also returns inactive children.
  EXPECT_EQ(page->transform.Find("Hidden"), &hidden->transform);
  // By default the search leaves out inactive children; passing true adds the Recorder on Hidden
  // to the one on the button.
  EXPECT_EQ(page->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(page->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The upward search begins at the object itself, so the button's own Recorder is the match.
  EXPECT_EQ(button->GetComponentInParent<Recorder>(), button->GetComponent<Recorder>());
  EXPECT_EQ(engine.FindRoot("containUIPlay"), page);
}

TEST_F(EngineLifecycle, SceneLoadKeepsOnlyPersistentRoots) {
  bool barSeenAfterRequest = false;
  engine.RegisterScene("Loading", [&] {
    GameObject* pool = GameObject::Create("PoolTerrains");
    // The pool is marked to survive scene loads while LoadingBar is not, so the later switch has
    // one root to keep and one to remove.
    engine.DontDestroyOnLoad(pool);
    Recorder* bar = GameObject::Create("LoadingBar")->AddComponent<Recorder>(log, "bar");
    bar->onUpdate = [&] {
      engine.LoadScene("MainGame");
      barSeenAfterRequest = engine.FindRoot("LoadingBar") != nullptr;  // the switch waits for the frame end
    };
  });
  engine.RegisterScene("MainGame", [&] { Add("MainCamera"); });
  engine.LoadScene("Loading");  // outside a frame: at once
  EXPECT_EQ(engine.ActiveScene(), "Loading");
  EXPECT_NE(engine.FindRoot("LoadingBar"), nullptr);
  // The switch completes within this Step, after the update that asked for it: LoadingBar goes,
  // the MainGame function adds its camera, and the pool stays.
  engine.Step(0.005f);
  EXPECT_TRUE(barSeenAfterRequest);
  EXPECT_EQ(engine.FindRoot("LoadingBar"), nullptr);
  EXPECT_NE(engine.FindRoot("PoolTerrains"), nullptr);
  EXPECT_NE(engine.FindRoot("MainCamera"), nullptr);
  EXPECT_EQ(engine.ActiveScene(), "MainGame");
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(EngineStarts, ABehaviourToggledBeforeItsFirstFrameThenDestroyedIsNeverStarted) {
  HookLog log;
  Engine engine;
  GameObject* o = engine.CreateObject("O");
  auto* r = o->AddComponent<Recorder>(log, "R");
  r->SetEnabled(false);
  r->SetEnabled(true);  // queued for Start again before any frame
  engine.Destroy(o);
  engine.Step(0.005f);  // must not touch the freed behaviour
  // Other hooks may well have been logged by the toggling and the destruction, so the loop rules
  // out the Start line alone instead of comparing the whole log.
  for (const std::string& line : log.Take()) EXPECT_NE(line, "R.Start");
}

}  // namespace
}  // namespace zk::test

// The world's presentation in the booted game: the bend of the horizon in a run
// and the fog back at its height when the main screen resets.

#include <gtest/gtest.h>

#include "content/track/TrackEnvironment.h"
#include "content/track/TrackLook.h"
#include "dialogs/RunFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettings.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/ShadowFixed.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

// Checks the world of a running game through what its components leave behind: the static values
// of CurvedWorld and RenderSettings, component flags, and which objects are active. The fixture
// supplies two lookups, the fog component on the main camera rig and the fog distances of the
// scene now on the track, so the fog test can compare one with the other. Tests change shared
// Modules state or call a component, advance the engine, and only then read the result. The last
// test boots its own engine, because its setting must change before the main scene's first step.
class WorldInRun : public InRun {
 protected:
  ChangeHeightFog* Fog() {
    CameraController* cam = SceneOps::MainCameraRig();
    return cam ? cam->gameObject().GetComponent<ChangeHeightFog>() : nullptr;
  }
  /// The fog distances of the look the track shows now.
  Vector2 LookFog() {
    TerrainController* track = SceneOps::MainTerrain();
    auto* env = track->gameObject().GetComponent<TrackEnvironment>();
    // The index is read on each call, so a result kept from before a reset may belong to another
    // scene. An index outside sceneLooks, such as -1, never reaches the vector.
    const int i = track->indexScenesNow;
    const TrackLook& look = LookByName(i >= 0 && i < static_cast<int>(env->sceneLooks.size())
                                           ? env->sceneLooks[static_cast<size_t>(i)]
                                           : "");
    return {look.fogStart, look.fogEnd};
  }
};

TEST_F(WorldInRun, TheHorizonIsBentAndWandersDuringTheRun) {
  GameObject* curve = engine.FindRoot("curvedWorld");
  ASSERT_NE(curve, nullptr);
  ASSERT_NE(curve->GetComponent<CurvedController>(), nullptr);
  EXPECT_TRUE(CurvedWorld::enabled);
  EXPECT_LT(CurvedWorld::Bend({0, 0, 100}).y, -5) << "the far track falls away";
  const float bend = CurvedWorld::horizontalBend, fall = CurvedWorld::verticalBend;
  Run(2);
  // Either value moving is enough, so the test does not depend on which one wanders in these two
  // seconds.
  EXPECT_TRUE(CurvedWorld::horizontalBend != bend || CurvedWorld::verticalBend != fall);
}

TEST_F(WorldInRun, TheFogThinsOnTheBalloonAndIsBackAtItsHeightOnTheMainScreen) {
  ChangeHeightFog* fog = Fog();
  ASSERT_NE(fog, nullptr);
  EXPECT_FALSE(fog->IsEnabled()) << "only the balloon flight turns it on";
  const Vector2 normal = LookFog();
  EXPECT_EQ(fog->fogOrigin, normal) << "the height fog's normal distances are the scene's";
  EXPECT_EQ(RenderSettings::fogStartDistance, normal.x);

  // What a balloon flight leaves behind: the fog drawn in at height.
  fog->SetEnabled(true);
  Modules::statusGame = StatusGame::flyScene;
  // State and height are both set before the single step below. At 80% of maxHeight the end
  // distance must fall under half of normal: for a normal end of 200, under 100.
  Modules::mainCharacter->transform.SetPosition({0, fog->maxHeight * 0.8f, 0});
  engine.Step(engine.FixedDeltaTime());
  EXPECT_LT(RenderSettings::fogEndDistance, normal.y * 0.5f);

  page->ResetGame();
  // LookFog is asked again instead of reusing normal, since the reset may change the scene shown.
  EXPECT_EQ(RenderSettings::fogStartDistance, LookFog().x);
  EXPECT_EQ(RenderSettings::fogEndDistance, LookFog().y);
  EXPECT_FALSE(fog->IsEnabled());
  Run(1);
  EXPECT_EQ(RenderSettings::fogStartDistance, LookFog().x) << "and stays there on the menu";
}

TEST_F(WorldInRun, TheRunnerHasAGroundShadowAndF3ShowsTheDebugOverlay) {
  auto* shadow = Modules::mainCharacter->GetComponent<ShadowFixed>();
  ASSERT_NE(shadow, nullptr);
  ASSERT_TRUE(shadow->shadowShow);
  EXPECT_TRUE(shadow->shadowShow->ActiveInHierarchy());
  // The shadow hangs under the main game container, not under the runner, so its position is
  // checked in world space against the probe's hit point.
  EXPECT_EQ(shadow->shadowShow->transform.Parent(), &Modules::containMainGame->transform);
  EXPECT_NEAR(shadow->shadowShow->transform.Position().y, shadow->hit.point.y + 0.1f, 1e-4);

  ASSERT_TRUE(Modules::textDebug);
  EXPECT_FALSE(Modules::textDebug->ActiveInHierarchy()) << "off by default";
  Key(KeyCode::F3);
  EXPECT_TRUE(Modules::textDebug->ActiveInHierarchy());
  Run(1.1f);
  EXPECT_NE(SceneOps::GetText(Modules::textDebug).find("\nFPS:"), std::string::npos);
  Key(KeyCode::F3);
  EXPECT_FALSE(Modules::textDebug->ActiveInHierarchy());
}

TEST_F(WorldInRun, AFlightShowsTheSpeedLinesUnlessTheEffectLevelIsLowest) {
  ASSERT_TRUE(Modules::parSpeedFly);
  EXPECT_FALSE(Modules::parSpeedFly->ActiveInHierarchy());
  auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
  auto* lines = Modules::parSpeedFly->GetComponent<ParticleSystem>();
  for (int level : {0, 2}) {
    Modules::reducedEffect = level;
    hero->CreateEffectItemFly(1.0f);
    Run(0.2f);
    EXPECT_TRUE(Modules::parSpeedFly->ActiveInHierarchy()) << "level " << level;
    EXPECT_EQ(lines->IsAlive(), level < 2) << "level " << level;
    // The angle reads back as a positive value, so a turn of -135 degrees is expected as 225.
    EXPECT_NEAR(Modules::parSpeedFly->transform.LocalEulerAngles().y, 360 - 135, 1e-3) << "a portrait screen";
    hero->RemoveEffectItemFly();
    Run(0.1f);
    EXPECT_FALSE(Modules::parSpeedFly->ActiveInHierarchy()) << "level " << level;
  }
}

TEST_F(WorldInRun, LowFencesOfTheTrackCarryBlinkingLights) {
  std::vector<ChangeLightFence*> lights;
  std::vector<Transform*> all;
  for (GameObject* root : engine.Roots()) all.push_back(&root->transform);
  // The list grows while it is walked, so the loop uses an index: push_back may reallocate and
  // would invalidate iterators. Nothing filters on active state, so lights on hidden objects are
  // collected too.
  for (size_t i = 0; i < all.size(); ++i) {
    for (Transform* c : all[i]->Children()) all.push_back(c);
    if (auto* l = all[i]->gameObject().GetComponent<ChangeLightFence>()) lights.push_back(l);
  }
  ASSERT_FALSE(lights.empty());
  // A light starts blinking when its fence is first shown; from then on it
  // changes within at most 3 s, shown or not.
  struct Seen {
    double since = -1;
    MaterialRef first;
    bool changed = false;
  };
  std::vector<Seen> seen(lights.size());
  for (int frame = 0; frame < 12 * 60; ++frame) {
    engine.Step(kFrame);
    for (size_t i = 0; i < lights.size(); ++i) {
      const MaterialRef& now = lights[i]->myRenderer->material;
      // The material is recorded in the first frame the light is enabled, before the comparison
      // below, so that frame cannot count as a change.
      if (seen[i].since < 0 && lights[i]->IsActiveAndEnabled()) seen[i] = {engine.Time(), now, false};
      if (seen[i].since >= 0 && now != seen[i].first) seen[i].changed = true;
    }
  }
  int checked = 0;
  // Lights first shown in the last 3.1 s are left out, as they may not have had time to change.
  // With the clock at 12 s, one shown at 8 is checked and one shown at 9.5 is not.
  for (const Seen& s : seen)
    if (s.since >= 0 && s.since < engine.Time() - 3.1) {
      ++checked;
      EXPECT_TRUE(s.changed) << "a light shown at " << s.since << " s";
    }
  EXPECT_GT(checked, 0) << "fences were shown";
}

class CurveSwitchedOff : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(CurveSwitchedOff, TheBootedGameHasNoBendWhenTheSettingIsOff) {
  RestoreGameState();
  BootGame(engine, {});
  // At most 3600 steps, one minute of game time. The loop ends as soon as the main scene is
  // active, which leaves the setting below to be changed before the next step.
  for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(1.f / 60);
  ASSERT_EQ(engine.ActiveScene(), "MainGame");
  // The main scene is built and has not started yet: the setting as the saved
  // progress would have left it.
  Modules::curvedWorld = 0;
  engine.Step(1.f / 60);
  GameObject* curve = engine.FindRoot("curvedWorld");
  ASSERT_NE(curve, nullptr);
  EXPECT_FALSE(curve->ActiveSelf());
  // With the bend off the point must come back exactly, where the run test expects the same point
  // to drop by more than 5.
  EXPECT_EQ(CurvedWorld::Bend({0, 0, 100}), (Vector3{0, 0, 100}));
}

}  // namespace
}  // namespace zk::test

// The wandering bend of the horizon and the height fog, in small scenes.

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/RenderSettings.h"
#include "support/FreshGameState.h"
#include "track/ChangeHeightFog.h"
#include "track/CurvedController.h"

namespace zk::test {
namespace {

// Steps a real engine and checks how CurvedController bends the horizon and how ChangeHeightFog
// thins the fog. Both components publish their results in shared state, CurvedWorld and
// RenderSettings, so the fixtures restore the game state before each test and the checks read
// those globals. A component is created and given its fields inside a BuildScope, and the game
// status decides whether the following steps change anything: play for the bend, flyScene for the
// fog.
class Curve : public ::testing::Test {
 protected:
  Engine engine;
  CurvedController* curve = nullptr;

  void SetUp() override { RestoreGameState(); }

  /// A controller with the bounds [-1, 1] on every parameter, built as a scene builds it.
  void Build() {
    Engine::BuildScope build(engine);
    GameObject* o = engine.CreateObject("curvedWorld");
    curve = o->AddComponent<CurvedController>();
    // The bounds are set while the build scope is still open, so they are in place before the
    // first step.
    curve->minXBend = curve->minYBend = curve->minXBias = curve->minYBias = -1;
    curve->maxXBend = curve->maxYBend = curve->maxXBias = curve->maxYBias = 1;
  }
  // Reads the globals anew on each call, in the order horizontal bend, vertical bend, horizontal
  // bias, vertical bias. The index must be 0 to 3 and is the parameter number in the failure
  // messages.
  static float Params(int i) {
    const float v[] = {CurvedWorld::horizontalBend, CurvedWorld::verticalBend, CurvedWorld::horizontalBias,
                       CurvedWorld::verticalBias};
    return v[i];
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(engine.FixedDeltaTime());
  }
};

TEST_F(Curve, SwitchedOffTheObjectIsInactiveFromTheStartAndNothingBends) {
  Modules::curvedWorld = 0;
  Modules::statusGame = StatusGame::play;
  // A bend that is clearly not zero, so the flat result below can come only from the switch. The
  // same value makes the point sink again once the object is active.
  CurvedWorld::verticalBend = -2;
  Build();
  Steps(1);
  EXPECT_FALSE(curve->gameObject().ActiveSelf());
  EXPECT_FALSE(CurvedWorld::enabled);
  EXPECT_EQ(CurvedWorld::Bend({0, 0, 100}).y, 0) << "no bend at all while it is off";
  // The settings switch shows it again: the bend is back.
  curve->gameObject().SetActive(true);
  EXPECT_TRUE(CurvedWorld::enabled);
  EXPECT_LT(CurvedWorld::Bend({0, 0, 100}).y, 0);
}

TEST_F(Curve, WandersOnlyInPlayEachParameterWithinItsBounds) {
  Modules::statusGame = StatusGame::menu;
  Build();
  Steps(50);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Params(i), 0) << "the menu holds the horizon still, parameter " << i;
  EXPECT_FALSE(curve->mesRunXBend);

  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 5;  // fast enough to reach the bounds within the run below
  Steps(1);
  EXPECT_TRUE(curve->mesRunXBend && curve->mesRunYBend && curve->mesRunXBias && curve->mesRunYBias);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Params(i), 0) << "a drift starts without moving, parameter " << i;
  // At game speed 5 a change may be at most 0.01 * 5 = 0.05 in either direction; the tiny addition
  // allows for float rounding.
  for (float change : {curve->valueXBend, curve->valueYBend, curve->valueXBias, curve->valueYBias})
    EXPECT_LE(std::abs(change), 0.01f * 5 + 1e-6f) << "the speed range scaled by the game speed";

  // Starting from 0 is exact here, because the parameters were just checked to be 0.
  float lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
  bool moved[4] = {};
  for (int s = 0; s < 3000; ++s) {
    const float before[4] = {Params(0), Params(1), Params(2), Params(3)};
    Steps(1);
    for (int i = 0; i < 4; ++i) {
      lo[i] = std::min(lo[i], Params(i));
      hi[i] = std::max(hi[i], Params(i));
      moved[i] = moved[i] || Params(i) != before[i];
    }
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(moved[i]) << "parameter " << i;
    EXPECT_GE(lo[i], -1) << "parameter " << i;
    EXPECT_LE(hi[i], 1) << "parameter " << i;
    // Exact equality holds only if a drift that would overshoot is set to the bound itself, so
    // this also pins the clamping.
    EXPECT_TRUE(lo[i] == -1 || hi[i] == 1) << "a drift runs until it meets a bound, parameter " << i;
  }

  Modules::statusGame = StatusGame::flyScene;
  // The parameter can be anywhere within its bounds by now, so it is compared with its own last
  // value and not with 0.
  const float held = Params(0);
  Steps(20);
  EXPECT_EQ(Params(0), held) << "the balloon flight holds it too";
}

class HeightFog : public ::testing::Test {
 protected:
  Engine engine;
  ChangeHeightFog* fog = nullptr;
  GameObject* runner = nullptr;
  // The test and the component share this material, so alpha written by the fog is visible here.
  MaterialRef city = MakeMaterial("FakeCity", Color::FromBytes(200, 220, 255, 255));

  void SetUp() override {
    RestoreGameState();
    {
      Engine::BuildScope build(engine);
      fog = engine.CreateObject("CameraView")->AddComponent<ChangeHeightFog>();
      fog->matBGFakeCity = city;
      // Copied before the first step, because the fog rewrites the material's colour and
      // ResetValue has to return to this one.
      fog->colorOrigin = city->color;
      runner = engine.CreateObject("Runner");
    }
    Modules::mainCharacter = runner;
    Modules::statusGame = StatusGame::flyScene;
  }
  // Moves the fixture's own runner, which works even when Modules::mainCharacter no longer refers
  // to it, then gives the fog one step to react.
  void At(float height) {
    runner->transform.SetPosition({0, height, 0});
    engine.Step(engine.FixedDeltaTime());
  }
};

TEST_F(HeightFog, ThinsWithTheBalloonsHeightDownToItsSmallest) {
  // The values shrink in proportion to the height, reaching their smallest at 50. At 25 half is
  // left: 70 becomes 35, 130 becomes 65 and alpha 0.5. At 50 nothing is left of start and alpha,
  // but the end stops at 30.
  struct Case {
    float height, start, end, alpha;
  } cases[] = {
      {0, 70, 130, 1},
      {25, 35, 65, 0.5f},
      {50, 0, 30, 0},
      {80, 0, 30, 0},  // above the top: held at the smallest
  };
  for (const Case& c : cases) {
    At(c.height);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, c.start) << "height " << c.height;
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, c.end) << "height " << c.height;
    EXPECT_FLOAT_EQ(city->color.a, c.alpha) << "height " << c.height;
    EXPECT_FLOAT_EQ(city->color.r, fog->colorOrigin.r) << "only the alpha changes";
  }
  // The last case left the fog at its smallest, so each value has to move to pass.
  fog->ResetValue();
  EXPECT_EQ(RenderSettings::fogStartDistance, 70);
  EXPECT_EQ(RenderSettings::fogEndDistance, 130);
  EXPECT_EQ(city->color, fog->colorOrigin);
}

TEST_F(HeightFog, OutsideTheFlightOrWithoutARunnerTheFogStays) {
  // A value the fog would not produce here: at height 40 a fifth of 70 would give 14. The
  // conditions are then broken one at a time, status, runner and enabled flag, with the others
  // met.
  RenderSettings::fogStartDistance = 60;
  Modules::statusGame = StatusGame::play;
  At(40);
  EXPECT_EQ(RenderSettings::fogStartDistance, 60);
  Modules::statusGame = StatusGame::flyScene;
  Modules::mainCharacter.Reset();
  At(40);
  EXPECT_EQ(RenderSettings::fogStartDistance, 60);
  fog->SetEnabled(false);
  Modules::mainCharacter = runner;
  At(40);
  EXPECT_EQ(RenderSettings::fogStartDistance, 60) << "disabled, as the main screen leaves it";
}

}  // namespace
}  // namespace zk::test

// Blinking fence lights, the turning sky and the spinners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Sky.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"
#include "track/ChangeLightFence.h"
#include "track/RotateParticleSpeed.h"
#include "track/RotateQuads.h"
#include "track/RotateSkyBox.h"
#include "track/RotateZModels.h"

namespace zk::test {
namespace {

// Runs small scenes for a set time and checks blinking fence lights, the rotating sky, spinning
// objects and the angle of the speed lines. Run advances the engine in fixed steps, so expected
// angles and colour changes follow from the simulated seconds. The scene tests start from restored
// game state, since the sky reads the effect level from Modules and its material from
// RenderSettings. The speed line angle is a plain static calculation and needs no engine.
class Behaviours : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override { RestoreGameState(); }
  void Run(float seconds) { RunFixedSteps(engine, seconds); }
};

TEST_F(Behaviours, FenceLightCyclesRedGreenYellowAndWithoutYellowRedGreen) {
  MaterialRef red = MakeMaterial("Red"), green = MakeMaterial("Green"), yellow = MakeMaterial("Yellow");
  struct Case {
    const char* name;
    bool withYellow;
    std::vector<std::string> expected;
  } cases[] = {
      {"with yellow", true, {"Green", "Yellow", "Red", "Green", "Yellow"}},
      {"without yellow", false, {"Green", "Red", "Green", "Red"}},
  };
  for (const Case& c : cases) {
    ChangeLightFence* light = nullptr;
    MeshRenderer* renderer = nullptr;
    {
      Engine::BuildScope build(engine);
      GameObject* o = engine.CreateObject("LightFence");
      renderer = o->AddComponent<MeshRenderer>();
      renderer->material = red;
      light = o->AddComponent<ChangeLightFence>();
      light->lightRed = red;
      light->lightGreen = green;
      // Without this assignment the light has no yellow material, and green is followed directly
      // by red.
      if (c.withYellow) light->lightYellow = yellow;
      light->timeChange = {1, 1};  // one change a second
    }
    // The half second shifts the samples to 1.5, 2.5 and so on, midway between the changes, so a
    // step more or less does not alter the colour seen.
    Run(0.5f);
    EXPECT_TRUE(light->lightRedNow) << c.name << ": it starts red";
    EXPECT_EQ(renderer->material, red) << c.name;
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Run(1.0f);
      seen.push_back(renderer->material->name);
    }
    EXPECT_EQ(seen, c.expected) << c.name;
    engine.Destroy(&light->gameObject());
    engine.Step(0.02f);
  }
}

TEST_F(Behaviours, SkyTurnsWithTheClockExceptAtTheLowestEffectLevel) {
  RenderSettings::skybox = Sky::MakeMaterial(Color::White(), Color::White(), Color::White());
  {
    Engine::BuildScope build(engine);
    engine.CreateObject("CameraView")->AddComponent<RotateSkyBox>()->speed = 2;
  }
  for (int level : {0, 1}) {
    Modules::reducedEffect = level;
    Run(1.0f);
    // The angle is the clock times the speed of 2, not a sum built up step by step.
    EXPECT_NEAR(RenderSettings::skybox->GetFloat(Sky::kRotation), Time::Now() * 2, 1e-3) << "level " << level;
  }
  Modules::reducedEffect = 2;
  // Read after the level changed but before another step, so it is the last angle the sky was
  // given.
  const float held = RenderSettings::skybox->GetFloat(Sky::kRotation);
  Run(1.0f);
  EXPECT_EQ(RenderSettings::skybox->GetFloat(Sky::kRotation), held);
  // A new scene's sky turns on from where the clock is.
  Modules::reducedEffect = 0;
  RenderSettings::skybox = Sky::MakeMaterial(Color::White(), Color::White(), Color::White());
  // Two steps are enough for the new material to catch up, because its angle comes from the clock
  // and not from its own age.
  Run(0.04f);
  EXPECT_NEAR(RenderSettings::skybox->GetFloat(Sky::kRotation), Time::Now() * 2, 1e-3);
}

TEST_F(Behaviours, SpinnersTurnAboutZAndAStoppedThumbnailReturnsToRest) {
  RotateQuads* quad = nullptr;
  RotateZModels* thumb = nullptr;
  {
    Engine::BuildScope build(engine);
    quad = engine.CreateObject("Quad")->AddComponent<RotateQuads>();
    quad->speedRotate = 90;
    thumb = engine.CreateObject("Thumb")->AddComponent<RotateZModels>();
    thumb->speedRotate = 90;
    // Tilted about several axes, so a turn about the object's own z axis differs from one about
    // the world's.
    thumb->originAngle = {50, -215, -10};
    thumb->transform().SetLocalEulerAngles(thumb->originAngle);
  }
  // Kept as a quaternion, so that returning to rest can be compared exactly.
  const Quaternion rest = thumb->transform().LocalRotation();
  Run(0.2f);  // 10 steps of 1.8 degrees
  EXPECT_NEAR(quad->transform().LocalEulerAngles().z, 18, 1e-3);
  EXPECT_EQ(thumb->transform().LocalRotation(), rest) << "a thumbnail waits for StartRotate";
  thumb->StartRotate();
  Run(0.2f);
  // Multiplying on the right applies the 18 degrees in the thumbnail's own frame; the other order
  // would turn it about the parent's axis.
  const Quaternion expected = rest * Quaternion::Euler({0, 0, 18});
  const Quaternion got = thumb->transform().LocalRotation();
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared: 1 means equal.
  EXPECT_NEAR(std::abs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1,
              1e-4)
      << "about its own z axis";
  // The run after stopping shows that the thumbnail also stays at rest.
  thumb->StopRotate();
  Run(0.1f);
  EXPECT_EQ(thumb->transform().LocalRotation(), rest);
}

TEST(SpeedLines, AngleFollowsTheWholeNumberAspect) {
  // The angle starts at -120 less numChange and gains five thirds of numChange for each whole unit
  // of width / height, up to -110. With 15 at 2000x1000 that is -135 + 50 = -85, held at -110.
  // Portrait screens have a quotient of 0 and keep -135.
  struct Case {
    int width, height;
    float numChange, angle;
  } cases[] = {
      {540, 960, 15, -135},    // every portrait screen
      {1080, 1080, 15, -110},  // aspect 1: -135 + 25, at the upper bound
      {1920, 1080, 15, -110},  // 16:9 is still a quotient of 1
      {2000, 1000, 15, -110},  // aspect 2 clamps
      {1000, 1000, 6, -116},   // -126 + 10
      {1000, 1000, 0, -120},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RotateParticleSpeed::AngleFor(c.width, c.height, c.numChange), c.angle, 1e-4)
        << c.width << "x" << c.height << " numChange " << c.numChange;
}

}  // namespace
}  // namespace zk::test

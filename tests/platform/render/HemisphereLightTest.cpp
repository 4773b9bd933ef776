// The hemisphere and rim light, drawn by the real renderer without a sun: a
// floor (facing up), a ceiling (facing down), a wall facing the camera and a
// side wall seen at a grazing angle, each lit by nothing but the ambient part.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"

namespace zk::test {
namespace {

const Color kAlbedo{0.8f, 0.8f, 0.8f, 1};
const Color kAmbient{0.5f, 0.5f, 0.5f, 1};
const Color kSkyLight{0.95f, 0.85f, 0.6f, 1};
const Color kGroundLight{0.3f, 0.4f, 0.55f, 1};

class HemisphereScene : public RenderTest {
 protected:
  Camera* camera = nullptr;

  void SetUp() override {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    RenderSettings::fog = false;
    RenderSettings::ambientLight = kAmbient;
    GameObject* cam = GameObject::Create("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    MaterialRef mat = MakeMaterial("Grey", kAlbedo);
    auto add = [&](const char* name, MeshRef mesh, Vector3 at, Vector3 euler) {
      GameObject* g = GameObject::Create(name);
      g->transform.SetPositionAndRotation(at, Quaternion::Euler(euler.x, euler.y, euler.z));
      g->AddComponent<MeshRenderer>(mesh, mat);
    };
    add("Floor", Meshes::Plane(3, 40), {-1.5f, -2, 20}, {0, 0, 0});
    add("Ceiling", Meshes::Plane(3, 40), {-1.5f, 2, 20}, {0, 0, 180});
    add("Facing", Meshes::Quad(1, 1), {-1.5f, 0, 12}, {0, 0, 0});
    add("Side", Meshes::Quad(30, 3), {2, 0, 20}, {0, 90, 0});
  }

  Color Pixel(const Picture& p, Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world, kWidth, kHeight);
    return At(p, s.x, s.y);
  }
  Color Floor(const Picture& p) const { return Pixel(p, {-1.5f, -2, 10}); }
  Color Ceiling(const Picture& p) const { return Pixel(p, {-1.5f, 2, 10}); }
  Color Facing(const Picture& p) const { return Pixel(p, {-1.5f, 0, 12}); }
  Color Side(const Picture& p) const { return Pixel(p, {2, 0, 25}); }
};

// Whole-size frames and software frames drawn at half scale and stretched on
// the CPU must light the same way.
TEST_F(HemisphereScene, UpAndDownFacesTakeSkyAndGroundLightOnlyWhenItIsOn) {
  // The hemisphere's colours are set in every case: only the switch may bring them in.
  RenderSettings::skyLight = kSkyLight;
  RenderSettings::groundLight = kGroundLight;
  struct Case {
    bool hemisphere;
    Color floor, ceiling;
  };
  const Case cases[] = {
      {false, Mul(kAlbedo, kAmbient), Mul(kAlbedo, kAmbient)},
      {true, Mul(kAlbedo, kSkyLight), Mul(kAlbedo, kGroundLight)},
  };
  for (float scale : {1.f, 0.5f})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", hemisphere " << c.hemisphere);
      renderer.SetRenderScale(scale);
      RenderSettings::hemisphereLight = c.hemisphere;
      const Picture p = Frame(c.hemisphere ? "hemisphere" : "ambient");
      EXPECT_LT(ColorDistance(Floor(p), c.floor), 0.02f);
      EXPECT_LT(ColorDistance(Ceiling(p), c.ceiling), 0.02f);
      // A wall standing upright takes the middle of the two.
      const Color side =
          c.hemisphere ? Mul(kAlbedo, Color::Lerp(kGroundLight, kSkyLight, 0.5f)) : Mul(kAlbedo, kAmbient);
      EXPECT_LT(ColorDistance(Facing(p), side), 0.02f);
    }
}

TEST_F(HemisphereScene, RimLightBrightensOnlySidesSeenEdgeOn) {
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    renderer.SetRenderScale(scale);
    RenderSettings::rimLight = {0, 0, 0, 1};
    const Picture off = Frame("no-rim");
    RenderSettings::rimLight = {0.4f, 0.4f, 0.4f, 1};
    const Picture on = Frame("rim");
    // The ground seen at a grazing angle stays as it was, and so does a face turned to the view.
    EXPECT_LT(ColorDistance(Floor(on), Floor(off)), 0.01f);
    EXPECT_LT(ColorDistance(Facing(on), Facing(off)), 0.02f);
    // The side wall seen nearly edge-on: most of the rim's strength, never more.
    const Color a = Side(off), b = Side(on);
    EXPECT_GT(b.r - a.r, 0.15f) << a.r << " -> " << b.r;
    EXPECT_LE(b.r - a.r, kAlbedo.r * 0.4f + 0.01f) << a.r << " -> " << b.r;
  }
}

}  // namespace
}  // namespace zk::test

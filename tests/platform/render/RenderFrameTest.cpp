// A lane of boxes receding into fog under the curved-world bend, drawn by the
// real renderer: the frame must show sky above, lit ground below, fog colour
// in the distance, and the bend must move distant pixels, not near ones.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/Sky.h"

namespace zk::test {
namespace {

const Color kSky{0.25f, 0.50f, 0.95f, 1};
const Color kFog{0.95f, 0.60f, 0.80f, 1};
const Color kGround{0.20f, 0.75f, 0.25f, 1};
const Color kBox{0.90f, 0.25f, 0.15f, 1};
const Color kMarker{1, 1, 0, 1};
const Color kAmbient{0.4f, 0.4f, 0.4f, 1};
const Color kSun{0.8f, 0.8f, 0.8f, 1};

class LaneScene : public RenderTest {
 protected:
  Camera* camera = nullptr;
  Light* sun = nullptr;
  GameObject* marker = nullptr;

  void SetUp() override {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    // One colour above and below the horizon, so any uncovered pixel must be exactly the sky.
    RenderSettings::skybox = Sky::MakeMaterial(kSky, kSky, kSky);
    RenderSettings::fogColor = kFog;
    RenderSettings::fogStartDistance = 30;
    RenderSettings::fogEndDistance = 90;
    RenderSettings::ambientLight = kAmbient;

    GameObject* cam = GameObject::Create("MainCamera");
    cam->transform.SetPositionAndRotation({0, 3, -6}, Quaternion::Euler(10, 0, 0));
    camera = cam->AddComponent<Camera>();
    camera->farClipPlane = 600;
    GameObject* light = GameObject::Create("Sun");
    light->transform.SetRotation(Quaternion::Euler(60, 0, 0));
    sun = light->AddComponent<Light>();
    sun->color = kSun;

    // Vertices every 2 units across and 4 along, so fog and bend follow the ground smoothly.
    GameObject* ground = GameObject::Create("Ground");
    ground->transform.SetPosition({0, 0, 290});
    ground->AddComponent<MeshRenderer>(Meshes::Plane(60, 600, 30, 150), MakeMaterial("Ground", kGround));
    MeshRef box = Meshes::Box({1.5f, 1.5f, 1.5f});
    MaterialRef boxMat = MakeMaterial("Box", kBox);
    for (int i = 0; i < 16; ++i) {
      GameObject* b = GameObject::Create("Box");
      b->transform.SetPosition({0, 0.75f, 8.f + 12.f * static_cast<float>(i)});
      b->AddComponent<MeshRenderer>(box, boxMat);
    }
    // A bright, unlit marker floating beside the lane (clear of the ground, which
    // hides what sinks behind the bent horizon), whose image the bend must move.
    auto markerMat = MakeMaterial("Marker", kMarker);
    markerMat->unlit = true;
    markerMat->fog = false;
    marker = GameObject::Create("Marker");
    marker->transform.SetPosition({-3, 3, 40});
    marker->AddComponent<MeshRenderer>(Meshes::Box({1.2f, 1.2f, 1.2f}), markerMat);
  }

  Vector3 Screen(Vector3 world) const { return camera->WorldToScreenPoint(world, kWidth, kHeight); }
  float GroundLight() const { return -sun->Direction().y; }  // sun on an upward face

  // Mean position of the marker's pixels; count is how many there are.
  static Vector2 Centroid(const Picture& p, Color c, int& count) {
    double sx = 0, sy = 0;
    count = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (ColorDistance(p.GetPixel(x, y), c) < 0.05f) {
          sx += x;
          sy += p.height - 1 - y;
          ++count;
        }
    return count ? Vector2{static_cast<float>(sx / count), static_cast<float>(sy / count)} : Vector2{-1, -1};
  }
};

// At half scale the scene is drawn at a quarter of the pixels and stretched over
// the frame: everything stays where it belongs, only edges soften.
TEST_F(LaneScene, SkyGroundBoxesAndFogAreWhereTheyBelong) {
  RenderSettings::fog = true;
  Picture full;
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    renderer.SetRenderScale(scale);
    Picture frame = Frame(scale < 1 ? "half-scale" : "frame");
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    EXPECT_EQ(renderer.Stats().sceneWidth, static_cast<int>(kWidth * scale));
    EXPECT_EQ(renderer.Stats().sceneHeight, static_cast<int>(kHeight * scale));

    // Not blank: the frame holds many distinct colours.
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < frame.rgba.size(); i += 4 * 7)
      seen.push_back(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_GT(seen.size(), 50u);

    // The top rows look over the horizon: pure sky colour right across.
    for (int x = 0; x < kWidth; x += 10)
      EXPECT_LT(ColorDistance(At(frame, x, kHeight - 2), kSky), 0.02f) << x;

    // The bottom rows are near ground, lit by ambient plus the sun, before the fog starts.
    const Color nearGround = Lit(kGround, kAmbient, kSun, GroundLight());
    EXPECT_LT(ColorDistance(At(frame, 10, 2), nearGround), 0.03f);
    EXPECT_LT(ColorDistance(At(frame, kWidth - 10, 2), nearGround), 0.03f);

    // The first box, lit on its front face, in the middle of the lane.
    Vector3 boxFront = Screen({0, 0.75f, 7.25f});
    const float frontLight = Vector3::Dot({0, 0, -1}, -sun->Direction());
    EXPECT_LT(ColorDistance(At(frame, boxFront.x, boxFront.y), Lit(kBox, kAmbient, kSun, frontLight)), 0.03f);

    // Ground beyond the fog's end distance is only fog colour; halfway, half of each.
    Vector3 far = Screen({-12, 0, 160});
    ASSERT_GT(far.y, 0);
    EXPECT_LT(ColorDistance(At(frame, far.x, far.y), kFog), 0.03f);
    const Vector3 midWorld{-10, 0, 55};
    Vector3 mid = Screen(midWorld);
    const float k = Mathf::Clamp01((90 - Vector3::Distance(midWorld, {0, 3, -6})) / 60);
    EXPECT_LT(ColorDistance(At(frame, mid.x, mid.y), Color::Lerp(kFog, nearGround, k)), 0.04f);

    // Far boxes fade too: a box past the fog end is fog-coloured, not red.
    Vector3 lastBox = Screen({0, 0.75f, 8.f + 12.f * 13});
    EXPECT_LT(ColorDistance(At(frame, lastBox.x, lastBox.y), kFog), 0.05f);

    if (scale == 1) {
      full = frame;
      continue;
    }
    // Away from edges the stretched frame is the whole-size one.
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (ColorDistance(frame.GetPixel(x, y), full.GetPixel(x, y)) > 0.1f) ++differ;
    EXPECT_LT(differ, kWidth * kHeight / 50);
  }
}

TEST_F(LaneScene, TheBendMovesDistantPixelsAndLeavesNearOnesAlone) {
  RenderSettings::fog = false;  // so the marker keeps one colour at any distance
  Picture straight = Frame("straight");

  CurvedWorld::horizontalBend = 4;
  CurvedWorld::verticalBend = -1.5f;
  CurvedWorld::horizontalBias = 10;
  CurvedWorld::verticalBias = 10;
  Picture curved = Frame("curved");

  int before = 0, after = 0;
  Vector2 a = Centroid(straight, kMarker, before), b = Centroid(curved, kMarker, after);
  ASSERT_GT(before, 20);
  ASSERT_GT(after, 20);
  // Where the bend puts the marker's centre, by the same formula the shader uses.
  Vector3 expectedStraight = Screen({-3, 3, 40}), expectedCurved = Screen(CurvedWorld::Bend({-3, 3, 40}));
  EXPECT_NEAR(a.x, expectedStraight.x, 2.5f);
  EXPECT_NEAR(a.y, expectedStraight.y, 2.5f);
  EXPECT_NEAR(b.x, expectedCurved.x, 2.5f);
  EXPECT_NEAR(b.y, expectedCurved.y, 2.5f);
  EXPECT_GT(b.x - a.x, 15);  // to the right
  EXPECT_LT(b.y - a.y, -5);  // and down

  // Inside the bias (the bottom of the view sees the ground a few units ahead) nothing moves.
  Vector3 edge = Screen({0, 0, 9});
  int changed = 0;
  for (int y = 0; y < static_cast<int>(edge.y) - 4; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (ColorDistance(At(straight, x, y), At(curved, x, y)) > 0.01f) ++changed;
  EXPECT_EQ(changed, 0);

  // Switching the curve off draws the straight frame again.
  CurvedWorld::enabled = false;
  Picture off = Frame("disabled");
  EXPECT_EQ(off.rgba, straight.rgba);
}

// A stretched software frame is finished while the next one's scene is drawn,
// yet whoever reads the frame gets the one drawn last, whatever came between.
TEST_F(LaneScene, ACaptureShowsTheFrameDrawnLast) {
  RenderSettings::fog = false;
  renderer.SetRenderScale(0.5f);
  auto markerAt = [&](float x) {
    marker->transform.SetPosition({x, 3, 40});
    renderer.Render(kWidth, kHeight);
  };
  auto expectMarkerAt = [&](float x, const char* when) {
    int count = 0;
    const Vector2 c = Centroid(renderer.Capture(), kMarker, count);
    ASSERT_GT(count, 5) << when;
    EXPECT_NEAR(c.x, Screen({x, 3, 40}).x, 3) << when;
  };
  markerAt(-3);
  expectMarkerAt(-3, "the first frame");
  markerAt(3);
  markerAt(-1);
  expectMarkerAt(-1, "after two frames");
  expectMarkerAt(-1, "read twice");
  markerAt(2);
  renderer.Finish();
  expectMarkerAt(2, "after waiting for the frame");
  // A new size drops a frame not yet written: the next frame is whole, at the new size.
  markerAt(-2);
  std::string error;
  ASSERT_TRUE(renderer.UseOffscreen(kWidth, kHeight + 2, error)) << error;
  ASSERT_TRUE(renderer.UseOffscreen(kWidth, kHeight, error)) << error;
  markerAt(1);
  expectMarkerAt(1, "after a change of size");
  // Drawn whole-size, the frame goes straight into the target again.
  renderer.SetRenderScale(1);
  markerAt(-3);
  expectMarkerAt(-3, "whole-size after stretched frames");
}

}  // namespace
}  // namespace zk::test

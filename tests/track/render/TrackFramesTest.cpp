// Each place of the track, drawn from the runner's camera during a run: the
// frames are kept for review, and checked to show the place's sky above a
// track that reads as lanes, with every scene looking like itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "content/track/SegmentBuilder.h"
#include "content/track/TrackEnvironment.h"
#include "content/track/TrackLook.h"
#include "content/track/TrackStage.h"
#include "platform/GameObject.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettings.h"
#include "support/StandaloneTrack.h"
#include "support/TestFrames.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackFixture.h"

namespace zk::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Mean {
  float r = 0, g = 0, b = 0;
};

Mean MeanOf(const Picture& p, int x0, int y0, int x1, int y1) {
  Mean m;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color c = p.GetPixel(x, y);
      m.r += c.r, m.g += c.g, m.b += c.b;
      ++n;
    }
  m.r /= static_cast<float>(n), m.g /= static_cast<float>(n), m.b /= static_cast<float>(n);
  return m;
}

float Distance(Mean a, Mean b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

/// How much the picture varies inside a region (edges of rails, windows, wagons).
float Detail(const Picture& p, int x0, int y0, int x1, int y1) {
  float sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0 + 1; x < x1; ++x) {
      const Color a = p.GetPixel(x - 1, y), b = p.GetPixel(x, y);
      sum += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
      ++n;
    }
  return sum / static_cast<float>(n);
}

/// How a frame reads, in 0-255 units: mean brightness ((R + G + B) / 3) of the
/// whole frame and of its lower half, Hasler and Suesstrunk's colourfulness, and
/// the share of clipped-white pixels. scripts/measure-frame.py computes the same.
struct Reading {
  double mean = 0, lower = 0, colour = 0, white = 0;
};

Reading Read(const Picture& p) {
  Reading r;
  double lower = 0, sRg = 0, sYb = 0, qRg = 0, qYb = 0;
  int white = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Color c = p.GetPixel(x, y);
      const double R = c.r * 255.0, G = c.g * 255.0, B = c.b * 255.0;
      const double v = (R + G + B) / 3;
      r.mean += v;
      // Pixel rows run from the top: the lower half is the ground in front of the camera.
      if (y >= p.height / 2) lower += v;
      const double rg = R - G, yb = 0.5 * (R + G) - B;
      sRg += rg, sYb += yb, qRg += rg * rg, qYb += yb * yb;
      if (R >= 249.5 && G >= 249.5 && B >= 249.5) ++white;
    }
  const double n = static_cast<double>(p.width) * p.height;
  r.mean /= n;
  r.lower = lower / (static_cast<double>(p.width) * (p.height - p.height / 2));
  const double mRg = sRg / n, mYb = sYb / n;
  r.colour = std::hypot(std::sqrt(std::max(qRg / n - mRg * mRg, 0.0)),
                        std::sqrt(std::max(qYb / n - mYb * mYb, 0.0))) +
             0.3 * std::hypot(mRg, mYb);
  r.white = white / n;
  return r;
}

std::ostream& operator<<(std::ostream& o, const Reading& r) {
  return o << "mean " << r.mean << ", lower half " << r.lower << ", colourfulness " << r.colour
           << ", clipped white " << r.white * 100 << "%";
}

/// A sunny, saturated world: light enough overall and where the runner runs,
/// colourful, and with no large clipped-white areas.
void ExpectBrightAndColourful(const Picture& p, const std::string& name) {
  const Reading r = Read(p);
  EXPECT_GE(r.mean, 115) << name << ": " << r;
  EXPECT_GE(r.lower, 100) << name << ": " << r;
  EXPECT_GE(r.colour, 55) << name << ": " << r;
  EXPECT_LT(r.white, 0.01) << name << ": " << r;
}

class TrackFrames : public TrackFixture {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(offscreen.Open(kWidth, kHeight, error)) << error;
    RenderSettings::Reset();
    CurvedWorld::Reset();
    CurvedWorld::verticalBend = -1.2f;
    CurvedWorld::verticalBias = 12;
    CurvedWorld::horizontalBend = 0.6f;
    CurvedWorld::horizontalBias = 20;

    content = TrackStage::GameContent();
    stage = StandaloneTrack::Build(engine, content, 0.02f);
    GameObject* cam = GameObject::Create("ViewCamera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition({0, 9.5f, -12.f});
    cam->transform.SetEulerAngles({17, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 62;
    camera->farClipPlane = 400;
    GameObject* sunObject = GameObject::Create("Sun");
    sunObject->transform.SetEulerAngles({48, -35, 0});
    auto* sun = sunObject->AddComponent<Light>();
    auto* env = cam->AddComponent<TrackEnvironment>();
    env->track = stage.track;
    env->sun = sun;
    env->SetScenes(content);
  }
  void TearDown() override {
    RenderSettings::Reset();
    CurvedWorld::Reset();
  }

  /// Runs the scene for a few seconds of play, then draws and keeps the frame.
  Picture Run(int scene, int code, const std::string& name) {
    Modules::indexTypeTerrain = scene;
    Modules::indexRunTerrain = code;  // past the gentle first codes
    Modules::pointRunTerrain = 0;
    Modules::listCodeTerrain.clear();
    stage.track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Frames(150);
    renderer.Render(kWidth, kHeight);
    Picture p = renderer.Capture();
    std::string error;
    EXPECT_TRUE(KeepTestFrame(p, "track-" + name, error)) << error;
    return p;
  }

  OffscreenRenderer offscreen;
  Renderer& renderer = offscreen.renderer;
  TrackContent content;
  StandaloneTrack stage;
};

TEST_F(TrackFrames, EachPlaceShowsItsSkyOverDetailedLanes) {
  struct Place {
    int scene, code;
    std::string name;
  };
  const std::vector<Place> scenes = {{0, 4, "yard"}, {1, 6, "city"}, {2, 4, "harbour"}};
  std::vector<Mean> tracks;
  for (const auto& [index, code, name] : scenes) {
    const Picture p = Run(index, code, name);
    const TrackLook& look = LookByName(content.scenes[static_cast<size_t>(index)].look);
    // Top rows: the place's sky (blended with its horizon and fog).
    const Mean sky = MeanOf(p, 200, 10, 340, 40);
    const Mean want{(look.skyTop.r + look.skyHorizon.r) * 0.5f, (look.skyTop.g + look.skyHorizon.g) * 0.5f,
                    (look.skyTop.b + look.skyHorizon.b) * 0.5f};
    EXPECT_LT(Distance(sky, want), 0.6f) << name;
    // Bottom third: lanes with rails, sleepers or markings, not a flat colour.
    const Mean lanes = MeanOf(p, 120, 700, 420, 940);
    EXPECT_GT(Detail(p, 120, 700, 420, 940), 0.008f) << name;
    EXPECT_GT(Distance(lanes, sky), 0.15f) << name << ": the ground must not read as sky";
    ExpectBrightAndColourful(p, name);
    tracks.push_back(MeanOf(p, 0, 300, kWidth, kHeight));
  }
  EXPECT_GT(Distance(tracks[0], tracks[1]), 0.1f) << "yard and city look alike";
  EXPECT_GT(Distance(tracks[1], tracks[2]), 0.1f) << "city and harbour look alike";
  EXPECT_GT(Distance(tracks[0], tracks[2]), 0.05f) << "yard and harbour look alike";
}

TEST_F(TrackFrames, TheHighRoadIsDrawnAboveTheClouds) {
  stage.track->ResetTerrain();
  // The runner hovers over the road in the bonus state while the scene is brought in.
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::useBonus = true;
  stage.track->SetBonusScene();
  for (int i = 0; i < 600 && !Modules::startBonusRoad; ++i) engine.Step(1.f / 60.f);
  Modules::statusGame = StatusGame::play;
  Frames(60);
  renderer.Render(kWidth, kHeight);
  const Picture p = renderer.Capture();
  std::string error;
  EXPECT_TRUE(KeepTestFrame(p, "track-bonus", error)) << error;
  EXPECT_GT(Detail(p, 120, 700, 420, 940), 0.01f);
  ExpectBrightAndColourful(p, content.scenes[static_cast<size_t>(stage.track->indexScenesNow)].name);
}

TEST_F(TrackFrames, TheWorldHasASunEvenWhenNoneIsGiven) {
  // The main screen gives its environment no sun: without one only the ambient
  // light is left, every face of a box reads the same and the world looks dim.
  GameObject* holder = GameObject::Create("Environment");
  auto* env = holder->AddComponent<TrackEnvironment>();
  const TrackLook& look = LookByName("city");
  env->Apply(look);
  Light* sun = env->sun;
  ASSERT_NE(sun, nullptr);
  EXPECT_NE(std::find(Light::All().begin(), Light::All().end(), sun), Light::All().end());
  EXPECT_EQ(sun->color, look.sun);
  EXPECT_FLOAT_EQ(sun->intensity, look.sunIntensity);
  // From above and behind the runner's camera: the sides the player sees are lit.
  const Vector3 d = sun->Direction();
  EXPECT_LT(d.y, -0.3f);
  EXPECT_GT(d.z, 0.3f);
  // A second look moves the same sun rather than adding another.
  env->Apply(LookByName("harbour"));
  EXPECT_EQ(static_cast<Light*>(env->sun), sun);
  EXPECT_EQ(sun->color, LookByName("harbour").sun);
}

// Faces turned up (the ground) take the sky's light, the sides of figures half
// the ground's bounce: that bounce must be darker, or figures melt into the
// ground; the rim only lifts outlines, never floods them.
TEST_F(TrackFrames, EveryLookLightsFiguresApartFromTheGround) {
  auto* env = GameObject::Create("Environment")->AddComponent<TrackEnvironment>();
  auto luma = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  for (const TrackLook& look : AllLooks()) {
    SCOPED_TRACE(look.name);
    RenderSettings::hemisphereLight = false;
    env->Apply(look);
    EXPECT_TRUE(RenderSettings::hemisphereLight);
    EXPECT_EQ(RenderSettings::skyLight, look.ambient);
    EXPECT_EQ(RenderSettings::groundLight, look.groundLight);
    EXPECT_EQ(RenderSettings::rimLight, look.rim);
    EXPECT_LT(luma(look.groundLight), 0.9f * luma(look.ambient));
    EXPECT_GT(luma(look.rim), 0.05f);
    EXPECT_LT(std::max({look.rim.r, look.rim.g, look.rim.b}), 0.25f);
  }
}

TEST_F(TrackFrames, CopiesOfASegmentKindShareTheirMeshes) {
  const PrefabRef prefab = SegmentBuilder::MakeTemplate(content.segments.front());
  GameObject* a = Instantiate(prefab);
  GameObject* b = Instantiate(prefab);
  auto* ra = a->transform.Find("Ground")->gameObject().GetComponent<MeshRenderer>();
  auto* rb = b->transform.Find("Ground")->gameObject().GetComponent<MeshRenderer>();
  ASSERT_TRUE(ra && rb && ra->mesh);
  EXPECT_EQ(ra->mesh, rb->mesh);  // the pool holds many copies of each kind: one set of meshes
}

}  // namespace
}  // namespace zk::test

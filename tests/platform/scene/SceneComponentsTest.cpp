// Scene components and settings as game code uses them, without drawing.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/Light.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/Overlay.h"
#include "platform/scene/Sky.h"

namespace zk::test {
namespace {

bool Listed(const MeshRenderer* r) {
  const auto& all = MeshRenderer::All();
  return std::find(all.begin(), all.end(), r) != all.end();
}

TEST(CurvedWorldBend, FollowsTheSquareOfTheDistancePastTheBias) {
  CurvedWorld::Reset();
  CurvedWorld::horizontalBend = 2;
  CurvedWorld::verticalBend = -3;
  CurvedWorld::horizontalBias = 10;
  CurvedWorld::verticalBias = 0;
  CurvedWorld::pivot = {0, 0, -5};
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{1, 2, -5}, {1, 2, -5}},                                        // at the pivot: untouched
      {{0, 0, -20}, {0, 0, -20}},                                      // behind the pivot: untouched
      {{0, 0, 5}, {0, -3 * 100 * 0.001f, 5}},                          // inside the horizontal bias
      {{1, 1, 25}, {1 + 2 * 400 * 0.001f, 1 - 3 * 900 * 0.001f, 25}},  // both bent
  };
  for (const Case& c : cases) {
    Vector3 got = CurvedWorld::Bend(c.in);
    EXPECT_NEAR(got.x, c.out.x, 1e-4f) << c.in.z;
    EXPECT_NEAR(got.y, c.out.y, 1e-4f) << c.in.z;
    EXPECT_EQ(got.z, c.out.z);
  }
  CurvedWorld::enabled = false;
  EXPECT_EQ(CurvedWorld::Bend({1, 1, 25}), (Vector3{1, 1, 25}));
  CurvedWorld::Reset();
  EXPECT_EQ(CurvedWorld::Bend({1, 1, 25}), (Vector3{1, 1, 25}));
}

TEST(CameraProjection, ScreenPointsFollowTheCameraPlacement) {
  Engine engine;
  GameObject* o = engine.CreateObject("Cam");
  o->transform.SetPosition({0, 2, -10});
  auto* cam = o->AddComponent<Camera>();
  // Straight ahead lands in the middle; right is right, up is up.
  Vector3 centre = cam->WorldToScreenPoint({0, 2, 0}, 400, 800);
  EXPECT_NEAR(centre.x, 200, 1e-3f);
  EXPECT_NEAR(centre.y, 400, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  EXPECT_GT(cam->WorldToScreenPoint({1, 2, 0}, 400, 800).x, 200);
  EXPECT_GT(cam->WorldToScreenPoint({0, 3, 0}, 400, 800).y, 400);
  EXPECT_LT(cam->WorldToScreenPoint({0, 2, -20}, 400, 800).z, 0);  // behind
  // The top edge of the view is half the field of view above the axis.
  const float top = 10 * std::tan(30 * Mathf::Deg2Rad);
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 2 + top, 0}, 400, 800).y, 800, 0.01f);
  // Turned 90 degrees to the right, +x is straight ahead.
  o->transform.SetRotation(Quaternion::Euler(0, 90, 0));
  Vector3 ahead = cam->WorldToScreenPoint({10, 2, -10}, 400, 800);
  EXPECT_NEAR(ahead.x, 200, 1e-3f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
}

TEST(SceneRegistries, ListOnlyEnabledComponentsOfActiveObjects) {
  Engine engine;
  GameObject* parent = engine.CreateObject("Parent");
  GameObject* child = engine.CreateObject("Child", &parent->transform);
  auto* r = child->AddComponent<MeshRenderer>(Meshes::Box({1, 1, 1}), MakeMaterial("M"));
  EXPECT_TRUE(Listed(r));
  r->SetEnabled(false);
  EXPECT_FALSE(Listed(r));
  r->SetEnabled(true);
  parent->SetActive(false);
  EXPECT_FALSE(Listed(r));
  parent->SetActive(true);
  EXPECT_TRUE(Listed(r));
  engine.Destroy(parent);
  engine.Step(0.02f);
  EXPECT_TRUE(MeshRenderer::All().empty());

  // Objects built inside a build scope appear when it closes.
  MeshRenderer* built = nullptr;
  {
    Engine::BuildScope scope(engine);
    built = engine.CreateObject("Built")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(Listed(built));
  }
  EXPECT_TRUE(Listed(built));
}

TEST(SceneRegistries, CamerasComeInDepthOrderAndMainIsByTag) {
  Engine engine;
  auto add = [&](const char* name, float depth, const char* tag) {
    GameObject* o = engine.CreateObject(name);
    o->tag = tag;
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
  };
  Camera* ui = add("UiCamera", 5, "Untagged");
  Camera* main = add("MainCamera", 0, "MainCamera");
  Camera* back = add("Back", -1, "Untagged");
  EXPECT_EQ(Camera::AllByDepth(), (std::vector<Camera*>{back, main, ui}));
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllByDepth().size(), 2u);
}

TEST(SceneRegistries, EngineTeardownEmptiesEveryList) {
  {
    Engine engine;
    engine.CreateObject("R")->AddComponent<MeshRenderer>();
    engine.CreateObject("C")->AddComponent<Camera>();
    engine.CreateObject("L")->AddComponent<Light>();
  }
  EXPECT_TRUE(MeshRenderer::All().empty());
  EXPECT_TRUE(Camera::All().empty());
  EXPECT_TRUE(Light::All().empty());
}

TEST(MaterialProperties, NamedValuesFallBackUntilSet) {
  MaterialRef sky = Sky::MakeMaterial({0, 0, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(sky->GetFloat(Sky::kRotation, -1), 0);
  sky->SetFloat(Sky::kRotation, 42);
  sky->SetFloat(Sky::kRotation, 43);
  EXPECT_EQ(sky->GetFloat(Sky::kRotation), 43);
  EXPECT_EQ(sky->GetColor(Sky::kSkyColor), (Color{0, 0, 1, 1}));
  EXPECT_EQ(sky->GetFloat("_Missing", 7), 7);
  EXPECT_FALSE(sky->HasProperty("_Missing"));
  EXPECT_TRUE(sky->unlit);
  EXPECT_FALSE(sky->curved);
}

TEST(SkyClouds, SameSeedSameCloudsAndTheyTileSideways) {
  PictureRef a = Sky::MakeClouds(128, 32, 5), b = Sky::MakeClouds(128, 32, 5),
             c = Sky::MakeClouds(128, 32, 6);
  EXPECT_EQ(a->rgba, b->rgba);
  EXPECT_NE(a->rgba, c->rgba);
  // The left and right edges continue each other: neighbours across the seam differ
  // no more than neighbours inside the picture.
  float seam = 0, inside = 0;
  for (int y = 0; y < 32; ++y) {
    seam = std::max(seam, std::fabs(a->GetPixel(127, y).a - a->GetPixel(0, y).a));
    inside = std::max(inside, std::fabs(a->GetPixel(64, y).a - a->GetPixel(65, y).a));
  }
  EXPECT_LE(seam, inside + 0.05f);
  // The top and bottom rows are clear, so the ring fades into the gradient.
  for (int x = 0; x < 128; ++x) {
    EXPECT_LT(a->GetPixel(x, 0).a, 0.05f);
    EXPECT_LT(a->GetPixel(x, 31).a, 0.05f);
  }
}

TEST(OverlayList, TextureAndClipChangesStartCommandsAndBadTrianglesAreDropped) {
  OverlayDrawList list;
  PictureRef icon = Picture::Solid("Icon", 2, 2, Color::White());
  list.AddQuad({0, 0, 10, 10}, Color::White());
  list.AddQuad({10, 0, 10, 10}, Color::Red());  // same texture: same command
  list.AddQuad({0, 10, 10, 10}, Color::White(), icon);
  list.SetClip(ScreenRect{0, 0, 5, 5});
  list.AddQuad({0, 0, 10, 10}, Color::White(), icon);
  list.SetClip(std::nullopt);
  list.AddTriangles(
      {{{0, 0}, {0, 0}, Color::White()}, {{1, 0}, {1, 0}, Color::White()}, {{0, 1}, {0, 1}, Color::White()}},
      {0, 1, 2, 0, 1, 9}, icon);
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(list.Commands()[0].indexCount, 12u);
  EXPECT_EQ(list.Commands()[1].texture, icon);
  EXPECT_FALSE(list.Commands()[1].clip);
  EXPECT_TRUE(list.Commands()[2].clip);
  EXPECT_EQ(list.Commands()[3].indexCount, 3u);  // the triangle with index 9 is left out
  EXPECT_EQ(list.Commands()[3].firstIndex, 24u);
  for (uint32_t i : list.Indices()) EXPECT_LT(i, list.Vertices().size());
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(list.Commands().empty());
}

// Triangles that read a single colour of their texture are drawn as plain
// colour (tinted by it); the rest, and any after an edit breaks the colour, keep it.
TEST(OverlayList, TrianglesReadingOneTexelColourBecomePlainColour) {
  // Red everywhere but a white last column, as the rim of a panel would be.
  PictureRef panel = Picture::Solid("Panel", 8, 8, Color::Red());
  for (int y = 0; y < 8; ++y) panel->SetPixel(7, y, Color::White());
  auto triangle = [](float u0, float u1) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    return std::vector<OverlayVertex>{{{0, 0}, {u0, 0.25f}, grey}, {{1, 0}, {u1, 0.25f}, grey},
                                      {{0, 1}, {u0, 0.75f}, grey}};
  };
  struct Case {
    const char* what;
    float u0, u1;
    bool plain;
  };
  const Case cases[] = {
      {"inside the red", 0.25f, 0.5f, true},
      {"reaching the white rim", 0.5f, 1.0f, false},
      // Filtering near the rim reads the white column too.
      {"a texel short of the rim", 0.5f, 0.85f, false},
  };
  for (const Case& c : cases) {
    OverlayDrawList list;
    list.AddTriangles(triangle(c.u0, c.u1), {0, 1, 2}, panel);
    ASSERT_EQ(list.Commands().size(), 1u) << c.what;
    EXPECT_EQ(list.Commands()[0].texture == nullptr, c.plain) << c.what;
    if (c.plain)
      for (uint32_t i : list.Indices()) {
        const Color got = list.Vertices()[i].color;
        EXPECT_FLOAT_EQ(got.r, 0.5f) << c.what;
        EXPECT_FLOAT_EQ(got.g, 0.f) << c.what;
      }
  }

  OverlayDrawList list;
  list.AddTriangles(triangle(0.25f, 0.5f), {0, 1, 2}, panel);
  list.Clear();
  panel->SetPixel(2, 4, Color::White());
  ++panel->version;
  list.AddTriangles(triangle(0.25f, 0.5f), {0, 1, 2}, panel);
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].texture, panel) << "an edited picture is looked at again";
}

}  // namespace
}  // namespace zk::test

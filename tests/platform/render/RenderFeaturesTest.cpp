// The renderer's features one at a time, each in a small scene looked at from
// a known camera: layers and camera order, textures, edits, blob shadows,
// billboards, the overlay, the sky, and bad content.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Billboard.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/ParticleRenderer.h"
#include "platform/scene/Sky.h"

namespace zk::test {
namespace {

const Color kBack{0.1f, 0.1f, 0.2f, 1};

MaterialRef Flat(Color c) {
  auto m = MakeMaterial("Flat", c);
  m->unlit = true;
  m->fog = false;
  return m;
}

class Features : public RenderTest {
 protected:
  Camera* camera = nullptr;
  void SetUp() override {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    GameObject* cam = GameObject::Create("MainCamera");
    cam->transform.SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = kBack;
  }
  MeshRenderer* Card(Vector3 at, Color c, float size = 2, int layer = 0) {
    GameObject* o = GameObject::Create("Card");
    o->layer = layer;
    o->transform.SetPosition(at);
    return o->AddComponent<MeshRenderer>(Meshes::Quad(size, size), Flat(c));
  }
  Color ColorAt(const Picture& p, Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world, kWidth, kHeight);
    return At(p, s.x, s.y);
  }
};

TEST_F(Features, CamerasDrawTheirLayersInDepthOrder) {
  const int night = LayerMask::NameToLayer("KVL-Night");
  Card({-2, 0, 0}, Color::Red());
  MeshRenderer* figure = Card({2, 0, 0}, {0, 1, 0, 1}, 2, night);
  camera->cullingMask = LayerMask::Everything() & ~(1u << night);
  Picture main = Frame("main-only");
  EXPECT_LT(ColorDistance(ColorAt(main, {-2, 0, 0}), Color::Red()), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(main, {2, 0, 0}), kBack), 0.01f);

  // A second camera over the first, for that layer only, keeping the first one's colours.
  GameObject* o = GameObject::Create("FigureCamera");
  o->transform.SetPosition({0, 0, -10});
  auto* overlayCam = o->AddComponent<Camera>();
  overlayCam->depth = 1;
  overlayCam->clearFlags = CameraClear::DepthOnly;
  overlayCam->cullingMask = 1u << night;
  Picture both = Frame("both");
  EXPECT_LT(ColorDistance(ColorAt(both, {-2, 0, 0}), Color::Red()), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(both, {2, 0, 0}), {0, 1, 0, 1}), 0.01f);

  // Drawn first, the same camera would be cleared over by the main one.
  overlayCam->depth = -1;
  Picture under = Frame("under");
  EXPECT_LT(ColorDistance(ColorAt(under, {2, 0, 0}), kBack), 0.01f);

  // A disabled renderer or an inactive object draws nothing.
  overlayCam->depth = 1;
  figure->SetEnabled(false);
  EXPECT_LT(ColorDistance(ColorAt(Frame("disabled"), {2, 0, 0}), kBack), 0.01f);
}

TEST_F(Features, TexturesKeepTheirTopUpAndEditsReachTheScreen) {
  // Top half red, bottom half blue (pictures store the top row first).
  auto pic = Picture::Solid("TwoTone", 8, 8, {0, 0, 1, 1});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) pic->SetPixel(x, y, Color::Red());
  MeshRenderer* card = Card({0, 0, 0}, Color::White(), 4);
  card->material->texture = pic;
  Picture f = Frame("texture");
  EXPECT_LT(ColorDistance(ColorAt(f, {0, 1.2f, 0}), Color::Red()), 0.02f);
  EXPECT_LT(ColorDistance(ColorAt(f, {0, -1.2f, 0}), {0, 0, 1, 1}), 0.02f);

  // Editing the picture and the mesh shows on the next frame.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pic->SetPixel(x, y, Color::White());
  pic->version++;
  card->mesh->Fill({0, 1, 0, 1});
  Picture edited = Frame("edited");
  EXPECT_LT(ColorDistance(ColorAt(edited, {0, 1.2f, 0}), {0, 1, 0, 1}), 0.02f);

  // A new mesh handed to the renderer replaces the old one.
  card->mesh = Meshes::Quad(1, 1);
  Picture smaller = Frame("smaller");
  EXPECT_LT(ColorDistance(ColorAt(smaller, {0, 1.2f, 0}), kBack), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(smaller, {0, 0, 0}), Color::White()), 0.02f);
}

// A picture edited again and again (a glyph atlas taking glyphs) sends only the
// rows that changed, and the screen shows the whole picture as it is now.
TEST_F(Features, EditedPicturesSendOnlyTheirChangedRows) {
  auto pic = Picture::Solid("Sheet", 32, 32, {0, 0, 1, 1});
  MeshRenderer* card = Card({0, 0, 0}, Color::White(), 4);
  card->material->texture = pic;
  auto paintRows = [&](int first, int end, Color c) {
    for (int y = first; y < end; ++y)
      for (int x = 0; x < 32; ++x) pic->SetPixel(x, y, c);
    pic->version++;
  };
  // The card's colour at a height in picture rows from its top (filtering
  // blends neighbouring rows, so the checks look at the middle of each band).
  auto rowColor = [&](const Picture& f, float rows) { return ColorAt(f, {0, 2 - rows * 4 / 32, 0}); };
  struct Step {
    int first, end;  // rows painted before the frame (none when equal)
    Color color;
    int sent;  // rows the frame sends
  } steps[] = {
      {0, 0, {}, 32},               // the first upload
      {0, 32, Color::Red(), 32},    // the first edit: all of it, and a copy is kept from now on
      {8, 11, {0, 1, 0, 1}, 3},     // three rows
      {30, 32, Color::White(), 2},  // the last two
      {0, 0, {}, 0},                // a version bump without changes
  };
  Color expected[32];
  for (Color& c : expected) c = {0, 0, 1, 1};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "rows " << s.first << ".." << s.end);
    if (s.first < s.end) {
      paintRows(s.first, s.end, s.color);
      for (int y = s.first; y < s.end; ++y) expected[y] = s.color;
    } else if (s.sent == 0) {
      pic->version++;
    }
    Picture f = Frame();
    EXPECT_EQ(renderer.Stats().textureRows, s.sent);
    for (float rows : {4.f, 9.5f, 20.f, 31.f})
      EXPECT_LT(ColorDistance(rowColor(f, rows), expected[static_cast<int>(rows)]), 0.02f) << rows;
  }
}

TEST_F(Features, TransparentPartsBlendOverWhatIsBehindThemInDistanceOrder) {
  Card({0, 0, 5}, Color::Red(), 6);
  MeshRenderer* near = Card({0, 0, 0}, {0, 0, 1, 0.5f}, 2);
  near->material->blend = BlendMode::Transparent;
  MeshRenderer* nearer = Card({0.5f, 0, -1}, {0, 1, 0, 0.5f}, 1);
  nearer->material->blend = BlendMode::Transparent;
  Picture f = Frame();
  EXPECT_LT(ColorDistance(ColorAt(f, {-0.5f, 0, 0}), {0.5f, 0, 0.5f, 1}), 0.02f);
  // Green over (blue over red), whatever the order the renderers were made in.
  EXPECT_LT(ColorDistance(ColorAt(f, {0.5f, 0, -1}), {0.25f, 0.5f, 0.25f, 1}), 0.03f);
}

TEST_F(Features, BlobShadowsDarkenTheGroundUnderCastersAndFadeWithHeight) {
  camera->transform().SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshRenderer>(Meshes::Plane(20, 20), Flat({0.8f, 0.8f, 0.8f, 1}));
  // The caster itself is invisible, so only its shadow shows from above.
  GameObject* caster = GameObject::Create("Caster");
  caster->transform.SetPosition({0, 0.6f, 0});
  auto* r = caster->AddComponent<MeshRenderer>(Meshes::Box({2, 1, 2}), Flat({1, 1, 1, 0}));
  r->material->blend = BlendMode::Transparent;
  RenderSettings::blobShadowStrength = 0.5f;

  Picture none = Frame("no-shadow");
  EXPECT_LT(ColorDistance(ColorAt(none, {0, 0, 0}), {0.8f, 0.8f, 0.8f, 1}), 0.01f);
  r->castBlobShadow = true;
  Picture low = Frame("low");
  const float lowCentre = ColorAt(low, {0, 0, 0}).r;
  EXPECT_NEAR(lowCentre, 0.8f * (1 - 0.5f * (1 - 0.1f / 5)), 0.04f);
  EXPECT_LT(ColorDistance(ColorAt(low, {2.5f, 0, 4}), {0.8f, 0.8f, 0.8f, 1}), 0.01f);  // beside it: untouched

  caster->transform.SetPosition({0, 3, 0});
  const float high = ColorAt(Frame("high"), {0, 0, 0}).r;
  EXPECT_GT(high, lowCentre + 0.1f);
  caster->transform.SetPosition({0, 8, 0});
  EXPECT_LT(ColorDistance(ColorAt(Frame("gone"), {0, 0, 0}), {0.8f, 0.8f, 0.8f, 1}), 0.01f);
}

class Sparkles : public BillboardSource {
 public:
  Sparkles(std::vector<Billboard> list, int layer) : list_(std::move(list)), layer_(layer) {
    material_ = MakeMaterial("Sparkle");
    material_->blend = BlendMode::Transparent;
    material_->unlit = true;
    material_->fog = false;
    RegisterBillboards();
  }
  void CollectBillboards(std::vector<Billboard>& out) const override {
    out.insert(out.end(), list_.begin(), list_.end());
  }
  MaterialRef BillboardMaterial() const override { return material_; }
  int BillboardLayer() const override { return layer_; }

 private:
  std::vector<Billboard> list_;
  MaterialRef material_;
  int layer_;
};

TEST_F(Features, BillboardsFaceTheCameraAtTheirPositions) {
  // Seen from the side, a flat card would vanish; a billboard still faces the camera.
  camera->transform().SetPositionAndRotation({-10, 0, 5}, Quaternion::Euler(0, 90, 0));
  Billboard b;
  b.position = {0, 1, 5};
  b.size = {2, 2};
  b.color = {1, 0, 1, 1};
  auto sparkles = std::make_unique<Sparkles>(std::vector<Billboard>{b}, 0);
  Picture f = Frame();
  EXPECT_LT(ColorDistance(ColorAt(f, {0, 1, 5}), {1, 0, 1, 1}), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(f, {0, 1, 5.8f}), {1, 0, 1, 1}), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(f, {0, 1, 6.5f}), kBack), 0.01f);
  EXPECT_EQ(renderer.Stats().billboards, 1);

  // A source on a layer the camera leaves out, or gone, draws nothing.
  camera->cullingMask = 1u << 3;
  EXPECT_LT(ColorDistance(ColorAt(Frame("masked"), {0, 1, 5}), kBack), 0.01f);
  camera->cullingMask = LayerMask::Everything();
  sparkles.reset();
  EXPECT_LT(ColorDistance(ColorAt(Frame("gone"), {0, 1, 5}), kBack), 0.01f);
}

TEST_F(Features, ParticleEffectsShowThroughTheirRenderer) {
  GameObject* o = GameObject::Create("Sparks");
  o->transform.SetPosition({1, 1, 0});
  auto* system = o->AddComponent<ParticleSystem>();
  system->playOnAwake = false;
  system->startSpeed = 0;
  system->startSize = 1.5f;
  system->startColor = {1, 0, 1, 1};
  system->Emit(1);
  EXPECT_LT(ColorDistance(ColorAt(Frame("no-renderer"), {1, 1, 0}), kBack), 0.01f);
  o->AddComponent<ParticleRenderer>();
  Picture f = Frame("renderer");
  // The soft dot is solid in the middle and clear at its rim.
  EXPECT_LT(ColorDistance(ColorAt(f, {1, 1, 0}), {1, 0, 1, 1}), 0.05f);
  EXPECT_LT(ColorDistance(ColorAt(f, {1.8f, 1, 0}), kBack), 0.02f);
  // Moving the effect moves its local-space particles with it.
  o->transform.SetPosition({-1, -1, 0});
  Picture moved = Frame("moved");
  EXPECT_LT(ColorDistance(ColorAt(moved, {-1, -1, 0}), {1, 0, 1, 1}), 0.05f);
  EXPECT_LT(ColorDistance(ColorAt(moved, {1, 1, 0}), kBack), 0.01f);
}

TEST_F(Features, OverlayDrawsGradientsAndClipsInScreenPixels) {
  renderer.SetOverlaySource([](OverlayDrawList& list, int w, int h) {
    const Color corners[4] = {Color::Red(), Color::Red(), {0, 0, 1, 1}, {0, 0, 1, 1}};
    list.AddQuad({0, 0, static_cast<float>(w) / 2, static_cast<float>(h)}, corners);
    list.SetClip(ScreenRect{static_cast<float>(w) / 2, 0, 20, 20});
    list.AddQuad({static_cast<float>(w) / 2, 0, static_cast<float>(w) / 2, static_cast<float>(h)},
                 {0, 1, 0, 0.5f});
  });
  Picture f = Frame();
  renderer.SetOverlaySource(nullptr);
  EXPECT_LT(ColorDistance(At(f, 5, 1), Color::Red()), 0.02f);                    // bottom: red
  EXPECT_LT(ColorDistance(At(f, 5, kHeight - 2), {0, 0, 1, 1}), 0.02f);          // top: blue
  EXPECT_LT(ColorDistance(At(f, 5, kHeight / 2.f), {0.5f, 0, 0.5f, 1}), 0.03f);  // between
  // Half-transparent green inside the clip, nothing outside it.
  EXPECT_LT(ColorDistance(At(f, kWidth / 2.f + 5, 5), Color::Lerp(kBack, {0, 1, 0, 1}, 0.5f)), 0.02f);
  EXPECT_LT(ColorDistance(At(f, kWidth / 2.f + 5, 40), kBack), 0.01f);
  EXPECT_GT(renderer.Stats().overlayTriangles, 0);
}

TEST_F(Features, SkyShowsItsGradientAndItsTextureTurnsWithRotation) {
  camera->clearFlags = CameraClear::Skybox;
  // Looking level: the horizon crosses the middle of the frame.
  const Color top{0.1f, 0.3f, 0.9f, 1}, horizon{0.9f, 0.9f, 0.7f, 1}, below{0.3f, 0.3f, 0.3f, 1};
  RenderSettings::skybox = Sky::MakeMaterial(top, horizon, below);
  Picture plain = Frame("gradient");
  // The shader's gradient for the pixel row y, from the view ray's elevation.
  auto expected = [&](float y) {
    const float ndc = (std::floor(y) + 0.5f) / kHeight * 2 - 1;
    const float e = std::sin(std::atan(ndc * std::tan(30 * Mathf::Deg2Rad)));
    return e >= 0 ? Color::Lerp(horizon, top, e * (2 - e))
                  : Color::Lerp(horizon, below, std::min(-e * 6, 1.f));
  };
  for (float y : {3.f, kHeight * 0.4f, kHeight * 0.5f + 1, kHeight * 0.75f, kHeight - 2.f})
    EXPECT_LT(ColorDistance(At(plain, kWidth / 2.f, y), expected(y)), 0.02f) << y;
  EXPECT_LT(ColorDistance(At(plain, kWidth / 2.f, 3), below), 0.01f);

  // Opaque vertical stripes, eight around the horizon.
  auto stripes = Picture::Solid("Stripes", 64, 4, Color::Black());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x / 4) % 2) stripes->SetPixel(x, y, Color::White());
  RenderSettings::skybox->texture = stripes;
  RenderSettings::skybox->SetFloat(Sky::kTextureTop, 60);
  Picture a = Frame("stripes");
  RenderSettings::skybox->SetFloat(Sky::kRotation, 360.f / 16);  // half a stripe pair
  Picture b = Frame("turned");
  const float y = kHeight / 2.f + 20;
  int flipped = 0, total = 0;
  for (int x = 0; x < kWidth; x += 3) {
    float va = At(a, x, y).r, vb = At(b, x, y).r;
    if (va < 0.1f || va > 0.9f) {
      ++total;
      if (std::fabs(va - vb) > 0.8f) ++flipped;
    }
  }
  ASSERT_GT(total, 20);
  EXPECT_GT(flipped, total * 3 / 4);
  // Under the horizon the texture is absent.
  EXPECT_LT(ColorDistance(At(b, kWidth / 2.f, 3), below), 0.03f);

  // A see-through texture lies over the gradient by its alpha, up to its top
  // elevation; above that the gradient alone.
  RenderSettings::skybox->texture = Picture::Solid("Haze", 4, 4, {1, 1, 1, 0.5f});
  RenderSettings::skybox->SetFloat(Sky::kTextureTop, 15);
  Picture haze = Frame("haze");
  auto row = [&](float degrees) {
    return (std::tan(degrees * Mathf::Deg2Rad) / std::tan(30 * Mathf::Deg2Rad) + 1) / 2 * kHeight;
  };
  for (float degrees : {2.f, 8.f, 13.f}) {
    const float y = row(degrees);
    EXPECT_LT(ColorDistance(At(haze, kWidth / 2.f, y), Color::Lerp(expected(y), Color::White(), 0.5f)), 0.02f)
        << degrees;
  }
  for (float degrees : {17.f, 25.f})
    EXPECT_LT(ColorDistance(At(haze, kWidth / 2.f, row(degrees)), expected(row(degrees))), 0.02f) << degrees;
}

// Culling must follow the bend: a part that is out of view straight ahead but
// bent into view is drawn, and one bent out of view is left out.
TEST_F(Features, CullingFollowsTheBendAndTheFogsEnd) {
  camera->clearFlags = CameraClear::SolidColor;
  camera->farClipPlane = 400;
  CurvedWorld::horizontalBend = 6;
  CurvedWorld::horizontalBias = 0;
  // Straight ahead it sits far to the left, out of view; bent it comes to the middle.
  const Vector3 bentIn{-CurvedWorld::Bend({0, 0, 80}).x, 0, 80};
  MeshRenderer* in = Card(bentIn, Color::Red(), 4);
  // Straight ahead it is in the middle; bent it goes far out to the right.
  MeshRenderer* out = Card({0, 0, 120}, {0, 1, 0, 1}, 4);
  Picture p = Frame("bent");
  const Vector3 at = camera->WorldToScreenPoint(CurvedWorld::Bend(bentIn), kWidth, kHeight);
  EXPECT_LT(ColorDistance(At(p, at.x, at.y), Color::Red()), 0.05f);
  EXPECT_EQ(renderer.Stats().culled, 1);

  // Past the fog's end a part is left out only where the world asks for it.
  CurvedWorld::Reset();
  in->gameObject().SetActive(false);
  out->gameObject().SetActive(false);
  MeshRenderer* far = Card({0, 0, 200}, Color::White(), 4);
  far->material->fog = true;
  RenderSettings::fogEndDistance = 150;
  struct Case {
    bool fogCulling;
    float fogEnd;
    int culled;
  };
  for (const Case& c : {Case{false, 150, 0}, Case{true, 150, 1}, Case{true, 260, 0}}) {
    RenderSettings::fogCulling = c.fogCulling;
    RenderSettings::fogEndDistance = c.fogEnd;
    Frame("fog");
    EXPECT_EQ(renderer.Stats().culled, c.culled) << c.fogCulling << " " << c.fogEnd;
  }

  // Far enough ahead along z a part draws its far mesh; an empty one draws nothing.
  RenderSettings::fogCulling = false;
  const float ahead = 200 - camera->transform().Position().z;
  struct FarCase {
    MeshRef farMesh;
    float farAhead;
    int triangles, culled;
  };
  const MeshRef box = Meshes::Box({1, 1, 1}), none = std::make_shared<Mesh>();
  for (const FarCase& c : {FarCase{nullptr, 0, 2, 0}, FarCase{box, ahead - 1, 12, 0},
                           FarCase{box, ahead + 1, 2, 0}, FarCase{none, ahead - 1, 0, 1}}) {
    far->farMesh = c.farMesh;
    far->farAhead = c.farAhead;
    Frame("far mesh");
    EXPECT_EQ(renderer.Stats().triangles, c.triangles) << c.farAhead;
    EXPECT_EQ(renderer.Stats().culled, c.culled) << c.farAhead;
  }
}

TEST_F(Features, BadContentIsReportedOnceAndTheRestStillDraws) {
  std::vector<std::string> warnings;
  auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  // Two triangles; the second points past the vertices.
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "BrokenSign";
  mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 7};
  mesh->MarkChanged();
  GameObject* o = GameObject::Create("Sign");
  o->AddComponent<MeshRenderer>(mesh, Flat(Color::Red()));
  Card({3, 0, 0}, {0, 1, 0, 1}, 1);
  // A picture whose pixels do not match its size is drawn white.
  MeshRenderer* bad = Card({-3, 0, 0}, Color::White(), 1);
  bad->material->texture = std::make_shared<Picture>();
  bad->material->texture->name = "Truncated";
  bad->material->texture->width = bad->material->texture->height = 16;
  Picture f = Frame();
  Frame();
  Log::SetSink(previous);

  EXPECT_LT(ColorDistance(ColorAt(f, {-0.5f, 0.5f, 0}), Color::Red()), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(f, {3, 0, 0}), {0, 1, 0, 1}), 0.01f);
  EXPECT_LT(ColorDistance(ColorAt(f, {-3, 0, 0}), Color::White()), 0.01f);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("BrokenSign"), std::string::npos);
  EXPECT_NE(warnings[1].find("Truncated"), std::string::npos);
}

TEST_F(Features, WithoutACameraTheFrameIsBlackAndSaysSoOnce) {
  camera->SetEnabled(false);
  int warnings = 0;
  auto previous =
      Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Picture f = Frame();
  Frame();
  Log::SetSink(previous);
  EXPECT_EQ(At(f, kWidth / 2.f, kHeight / 2.f), Color::Black());
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace zk::test

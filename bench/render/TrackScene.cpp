/*
 * Builds a running-game scene from generated meshes, flat colours and two painted patterns, and
 * can draw a mock interface of 50 quads over it. BuildTrackScene sets the shared render and bend
 * settings first, then makes the materials and meshes once and places them in 22 segments, which
 * ScrollTrack moves as the engine steps. Its returned TrackScene carries the renderer and shadow
 * totals, and two matching lists that SetTextures later uses to strip or restore pictures.
 * FillTrackOverlay uses none of this state and depends only on the frame size.
 */
#include "TrackScene.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Sky.h"

namespace zk::bench {

namespace {

constexpr float kLaneWidth = 2.6f;
constexpr float kSegmentLength = 10;
// 22 segments of 10 units make a chain 220 long, which is also the distance a passed segment
// jumps. The fog and far plane set in BuildTrackScene are matched to that length, so change them
// together.
constexpr int kSegments = 22;

// Moves the track's segments towards the runner and sends passed ones to the far end.
struct ScrollTrack : Behaviour {
  float speed = 18;
  void Update() override {
    // Treats every direct child as a segment, so nothing that should stand still may be parented
    // to the track.
    for (Transform* seg : transform().Children()) {
      Vector3 p = seg->LocalPosition();
      p.z -= speed * Time::DeltaTime();
      // The jump is the whole chain length, so spacing stays exact: a segment at -20.1 goes to
      // 199.9, 10 units behind the one at 189.9. It shifts at most once per frame, which is enough
      // while a frame moves less than 220 units.
      if (p.z < -2 * kSegmentLength) p.z += kSegments * kSegmentLength;
      seg->SetLocalPosition(p);
    }
  }
};

struct Palette {
  MaterialRef bed, rail, sleeper, grass, wall, coin, runner, skin;
  MaterialRef barrier, trains[3], houses[5], roofs[3];
};

// Diagonal bands: x + y picks the band. With 6 stripes, x + y = 10 gives 60 / 64 = 0 (colour a)
// and 11 gives 66 / 64 = 1 (colour b). Going 64 texels along adds exactly `stripes` bands, so an
// even count repeats without a seam.
PictureRef Stripes(Color a, Color b, int stripes) {
  auto p = Picture::Solid("Stripes", 64, 64, a);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (((x + y) * stripes / 64) % 2) p->SetPixel(x, y, b);
  return p;
}

PictureRef Windows() {
  auto p = Picture::Solid("Windows", 64, 64, Color::White());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Each 16-texel cell holds one 8 x 8 window (x 5 to 12, y 4 to 11), giving a 4 x 4 grid with
      // a white border that also tiles.
      bool window = (x % 16) > 4 && (x % 16) < 13 && (y % 16) > 3 && (y % 16) < 12;
      if (window) p->SetPixel(x, y, {0.55f, 0.75f, 0.95f, 1});
    }
  return p;
}

// Adds one renderer and raises count by one, so the totals stay right only if drawn parts go
// through here. Shadows are not counted: a caller passing shadow = true must raise blobShadows
// itself.
GameObject* Part(Transform* parent, const char* name, MeshRef mesh, MaterialRef mat, Vector3 pos, int& count,
                 bool shadow = false) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform.SetLocalPosition(pos);
  auto* r = o->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
  r->castBlobShadow = shadow;
  ++count;
  return o;
}

}  // namespace

TrackScene BuildTrackScene(Engine& engine) {
  TrackScene info;
  // The Create calls below name no engine; this scope does, and stays open until the function
  // returns.
  Engine::BuildScope scope(engine);

  // These settings are shared, not part of the scene, so values left by an earlier scene are
  // cleared before new ones are set. fogColor must be set before the sky material, which reads it.
  RenderSettings::Reset();
  RenderSettings::fogColor = {0.80f, 0.90f, 1.0f, 1};
  RenderSettings::fogStartDistance = 60;
  // A recycled segment reappears near z = 200, beyond the fog's end at 185 and within the far
  // plane at 260. Raising the fog end past that would let segments pop into view.
  RenderSettings::fogEndDistance = 185;
  RenderSettings::ambientLight = {0.52f, 0.55f, 0.68f, 1};
  RenderSettings::skybox = Sky::MakeMaterial({0.20f, 0.48f, 0.92f, 1}, RenderSettings::fogColor,
                                             RenderSettings::fogColor, Sky::MakeClouds(1024, 256, 7, 0.5f));
  CurvedWorld::Reset();
  CurvedWorld::horizontalBend = 2.2f;
  CurvedWorld::verticalBend = -2.6f;
  CurvedWorld::horizontalBias = 8;
  CurvedWorld::verticalBias = 8;

  GameObject* cam = GameObject::Create("MainCamera");
  cam->tag = "MainCamera";
  cam->transform.SetPositionAndRotation({0, 4.4f, -6.8f}, Quaternion::Euler(13, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 60;
  camera->farClipPlane = 260;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform.SetRotation(Quaternion::Euler(48, -35, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = {1.0f, 0.95f, 0.85f, 1};
  light->intensity = 0.75f;

  Palette pal;
  pal.bed = MakeMaterial("Bed", {0.62f, 0.56f, 0.50f, 1});
  pal.rail = MakeMaterial("Rail", {0.80f, 0.82f, 0.88f, 1});
  pal.sleeper = MakeMaterial("Sleeper", {0.45f, 0.30f, 0.20f, 1});
  pal.grass = MakeMaterial("Grass", {0.42f, 0.76f, 0.30f, 1});
  pal.wall = MakeMaterial("Wall", {0.95f, 0.80f, 0.45f, 1});
  pal.coin = MakeMaterial("Coin", {1.0f, 0.80f, 0.10f, 1});
  pal.runner = MakeMaterial("Runner", {1.0f, 0.45f, 0.15f, 1});
  pal.skin = MakeMaterial("Skin", {0.98f, 0.78f, 0.62f, 1});
  pal.barrier = MakeMaterial("Barrier");
  pal.barrier->texture = Stripes({0.95f, 0.15f, 0.20f, 1}, Color::White(), 6);
  const Color trainColors[3] = {{0.20f, 0.45f, 0.95f, 1}, {0.95f, 0.30f, 0.30f, 1}, {0.15f, 0.75f, 0.55f, 1}};
  for (int i = 0; i < 3; ++i) {
    pal.trains[i] = MakeMaterial("Train", trainColors[i]);
    // Windows() paints a new picture per call, so the trains and houses hold eight separate
    // textures, not one shared one.
    pal.trains[i]->texture = Windows();
  }
  const Color houseColors[5] = {{1.0f, 0.62f, 0.70f, 1},
                                {0.45f, 0.82f, 0.90f, 1},
                                {1.0f, 0.85f, 0.40f, 1},
                                {0.72f, 0.62f, 0.95f, 1},
                                {0.98f, 0.98f, 0.95f, 1}};
  for (int i = 0; i < 5; ++i) {
    pal.houses[i] = MakeMaterial("House", houseColors[i]);
    pal.houses[i]->texture = Windows();
    pal.houses[i]->textureScale = {2, 3};
  }
  const Color roofColors[3] = {{0.85f, 0.35f, 0.28f, 1}, {0.30f, 0.45f, 0.70f, 1}, {0.40f, 0.62f, 0.35f, 1}};
  for (int i = 0; i < 3; ++i) pal.roofs[i] = MakeMaterial("Roof", roofColors[i]);

  // Each mesh is made once and shared by all segments; only the positions, and the scale of the
  // houses, differ.
  MeshRef bed = Meshes::Box({kLaneWidth - 0.2f, 0.3f, kSegmentLength}, 4);
  MeshRef rail = Meshes::Box({0.12f, 0.18f, kSegmentLength}, 4);
  MeshRef grass = Meshes::Box({30, 0.2f, kSegmentLength}, 4);
  MeshRef wall = Meshes::Box({0.3f, 0.9f, kSegmentLength}, 4);
  // Sleepers of one segment are a single mesh: many small parts, one draw.
  auto sleepers = std::make_shared<Mesh>();
  // 30 sleepers, ten per lane, at z -4.5 to 4.5. The next segment's first lies at 5.5, so the
  // one-unit spacing carries across the joint.
  MeshRef sleeper = Meshes::Box({kLaneWidth - 0.5f, 0.12f, 0.35f});
  for (int lane = -1; lane <= 1; ++lane)
    for (int k = 0; k < 10; ++k)
      sleepers->Append(*sleeper, Matrix4x4::TRS({lane * kLaneWidth, 0.2f, -kSegmentLength / 2 + 0.5f + k}, {},
                                                Vector3::One()));
  sleepers->MarkChanged();
  MeshRef barrier = Meshes::RoundedBox({2.0f, 1.1f, 0.35f}, 0.08f, 2);
  MeshRef train = Meshes::RoundedBox({2.2f, 2.8f, 9.0f}, 0.35f, 3, 6);
  MeshRef coin = Meshes::Cylinder(0.38f, 0.1f, 20);
  MeshRef house = Meshes::Box({6, 1, 7}, 2);
  MeshRef roof = Meshes::Wedge({7.4f, 2.0f, 6.4f}, 2);

  info.world = GameObject::Create("World");
  GameObject* track = GameObject::Create("Track", &info.world->transform);
  track->AddComponent<ScrollTrack>();
  // Every segment adds 21 renderers before obstacles. With 7 trains, 26 barriers and the runner's
  // 3 parts the total is 498.
  for (int s = 0; s < kSegments; ++s) {
    GameObject* seg = GameObject::Create("Segment", &track->transform);
    seg->transform.SetLocalPosition({0, 0, -kSegmentLength + s * kSegmentLength});
    Transform* t = &seg->transform;
    for (int lane = -1; lane <= 1; ++lane) {
      const float x = lane * kLaneWidth;
      Part(t, "Bed", bed, pal.bed, {x, 0, 0}, info.renderers);
      Part(t, "RailL", rail, pal.rail, {x - 0.6f, 0.32f, 0}, info.renderers);
      Part(t, "RailR", rail, pal.rail, {x + 0.6f, 0.32f, 0}, info.renderers);
    }
    Part(t, "Sleepers", sleepers, pal.sleeper, {0, 0, 0}, info.renderers);
    // The grass is 30 wide, so a centre 15 beyond 4.2 puts its inner edge at 4.2, under the wall.
    Part(t, "GrassL", grass, pal.grass, {-4.2f - 15, -0.1f, 0}, info.renderers);
    Part(t, "GrassR", grass, pal.grass, {4.2f + 15, -0.1f, 0}, info.renderers);
    Part(t, "WallL", wall, pal.wall, {-4.1f, 0.45f, 0}, info.renderers);
    Part(t, "WallR", wall, pal.wall, {4.1f, 0.45f, 0}, info.renderers);

    // Obstacles and pickups: a fixed pattern, so every run measures the same frame mix.
    if (s % 3 == 2) {
      Part(t, "Train", train, pal.trains[s % 3], {(s % 2 ? -1.f : 1.f) * kLaneWidth, 1.6f, 0}, info.renderers,
           true);
      info.blobShadows++;
    } else if (s > 1) {
      // Gives lane -1, 0 or 1. The second barrier takes the next lane, wrapping from 1 to -1: for
      // s = 4, 28 % 3 - 1 = 0, and the second stands in lane 1. Segments 0 and 1 get no obstacles,
      // which leaves the runner's start clear.
      const int lane = (s * 7) % 3 - 1;
      Part(t, "Barrier", barrier, pal.barrier, {lane * kLaneWidth, 0.9f, -2}, info.renderers, true);
      Part(t, "Barrier", barrier, pal.barrier, {((lane + 2) % 3 - 1) * kLaneWidth, 0.9f, 3}, info.renderers,
           true);
      info.blobShadows += 2;
    }
    const int coinLane = (s * 5 + 1) % 3 - 1;
    for (int k = 0; k < 3; ++k) {
      GameObject* c = Part(t, "Coin", coin, pal.coin, {coinLane * kLaneWidth, 1.0f, -4.0f + k * 3.0f},
                           info.renderers, true);
      // The quarter turn stands the coin on its edge, its flat face along the track.
      c->transform.SetLocalRotation(Quaternion::Euler(90, 0, 0));
      info.blobShadows++;
    }
    for (int side = -1; side <= 1; side += 2) {
      const int kind = (s * 3 + (side > 0 ? 2 : 0)) % 5;
      // The + 20 keeps the remainder from going negative: s = 0 on the left gives 17 % 5 = 2 and a
      // height of 6.8. Heights run from 4 to 9.6.
      const float height = 4 + static_cast<float>((s * 7 + side * 3 + 20) % 5) * 1.4f;
      GameObject* h =
          Part(t, "House", house, pal.houses[kind], {side * 11.0f, height / 2, 0}, info.renderers);
      // The house mesh is 1 unit tall, so scaling by height and centring at height / 2 stands it
      // on the ground. The roof is a child of the segment, not the house, so this scale does not
      // stretch it.
      h->transform.SetLocalScale({1, height, 1});
      // The slope faces the track.
      Part(t, "Roof", roof, pal.roofs[s % 3], {side * 11.0f, height + 1.0f, 0}, info.renderers)
          ->transform.SetLocalEulerAngles({0, side > 0 ? 90.f : -90.f, 0});
    }
  }

  // The runner: a body, a head and a cap.
  GameObject* runner = GameObject::Create("Avatar");
  runner->transform.SetPosition({0, 0.35f, 0});
  int count = 0;
  Part(&runner->transform, "Body", Meshes::Capsule(0.38f, 1.3f, 20, 10), pal.runner, {0, 0.9f, 0}, count,
       true);
  Part(&runner->transform, "Head", Meshes::Sphere(0.3f, 20, 12), pal.skin, {0, 1.85f, 0}, count);
  // The cap shares the first train's material, so SetTextures changes it too.
  Part(&runner->transform, "Cap", Meshes::Cylinder(0.32f, 0.16f, 20), pal.trains[0], {0, 2.08f, 0}, count);
  info.renderers += count;
  info.blobShadows += 1;
  for (const MaterialRef& m : {pal.barrier, pal.trains[0], pal.trains[1], pal.trains[2], pal.houses[0],
                               pal.houses[1], pal.houses[2], pal.houses[3], pal.houses[4]}) {
    // Both lists are filled in step, because SetTextures pairs them by index. Only materials that
    // have a picture belong here.
    info.textured.push_back(m);
    info.textures.push_back(m->texture);
  }
  return info;
}

// Can be called repeatedly in either direction: scene.textures keeps the pictures while the
// materials have none.
void SetTextures(TrackScene& scene, bool on) {
  for (size_t i = 0; i < scene.textured.size(); ++i)
    scene.textured[i]->texture = on ? scene.textures[i] : nullptr;
}

void FillTrackOverlay(OverlayDrawList& list, int width, int height) {
  const float s = static_cast<float>(width) / 480.f;  // reference width 480
  const float top = static_cast<float>(height);
  auto rect = [&](float x, float y, float w, float h) {
    // Layout is written from the top left with y down, then flipped to measure from the bottom. At
    // 1080 x 1920 the scale is 2.25, so the pause button at (12, 12), 48 square, gets x 27, y 1785
    // and side 108. Only width sets the scale, so the letters row, ending at 790, needs a height
    // of at least about 1.65 times the width.
    return ScreenRect{x * s, top - (y + h) * s, w * s, h * s};
  };
  // Score panel with a gradient, and its six digits.
  const Color panel[4] = {{0.10f, 0.15f, 0.35f, 0.85f},
                          {0.10f, 0.15f, 0.35f, 0.85f},
                          {0.25f, 0.45f, 0.85f, 0.85f},
                          {0.25f, 0.45f, 0.85f, 0.85f}};
  list.AddQuad(rect(300, 12, 168, 44), panel);
  for (int i = 0; i < 6; ++i) list.AddQuad(rect(312 + i * 25, 20, 20, 28), {1, 1, 1, 0.95f});
  // Coin counter.
  list.AddQuad(rect(300, 62, 168, 36), panel);
  list.AddQuad(rect(308, 66, 28, 28), {1, 0.8f, 0.1f, 1});
  for (int i = 0; i < 4; ++i) list.AddQuad(rect(350 + i * 22, 68, 18, 24), {1, 0.95f, 0.6f, 1});
  // Power-up countdown bars with fill.
  for (int i = 0; i < 3; ++i) {
    list.AddQuad(rect(12, 120 + i * 40, 150, 28), {0, 0, 0, 0.45f});
    // The full inner width is 142, a margin of 4 on each side; the three fills are 30, 55 and 80
    // percent of it. Each is added after its backing so that it lies on top.
    list.AddQuad(rect(16, 124 + i * 40, 142 * (0.3f + 0.25f * i), 20), {0.3f, 0.9f, 0.4f, 0.95f});
    list.AddQuad(rect(166, 118 + i * 40, 32, 32), {1, 1, 1, 0.9f});
  }
  // Pause button and the in-run stock buttons.
  list.AddQuad(rect(12, 12, 48, 48), {1, 1, 1, 0.85f});
  list.AddQuad(rect(26, 22, 8, 28), {0.2f, 0.2f, 0.3f, 1});
  list.AddQuad(rect(38, 22, 8, 28), {0.2f, 0.2f, 0.3f, 1});
  for (int i = 0; i < 2; ++i) {
    list.AddQuad(rect(380, 650 + i * 64, 88, 56), panel);
    list.AddQuad(rect(390, 658 + i * 64, 40, 40), {1, 0.5f, 0.2f, 1});
  }
  // Opponent target: picture, name and points.
  list.AddQuad(rect(140, 12, 150, 60), {0, 0, 0, 0.35f});
  list.AddQuad(rect(146, 18, 48, 48), {0.9f, 0.9f, 0.9f, 1});
  for (int i = 0; i < 6; ++i) list.AddQuad(rect(200 + i * 14, 24, 11, 16), {1, 1, 1, 0.9f});
  for (int i = 0; i < 5; ++i) list.AddQuad(rect(200 + i * 14, 46, 11, 14), {1, 0.85f, 0.3f, 0.9f});
  // Challenge letters collected so far.
  for (int i = 0; i < 8; ++i)
    list.AddQuad(rect(96 + i * 36, 760, 30, 30), i < 3 ? Color{1, 0.85f, 0.2f, 1} : Color{1, 1, 1, 0.4f});
}

}  // namespace zk::bench

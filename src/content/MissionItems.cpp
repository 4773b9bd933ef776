#include "content/MissionItems.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/track/ShapeList.h"
#include "content/track/TrackMeshes.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "track/TrackHooks.h"

namespace zk::MissionItems {

namespace {

// Icons are drawn by signed distance (negative inside) with a soft edge and a
// darker rim, so they read on the dark dialog and on the sky alike.
template <class Distance>
PictureRef Icon(const char* name, int size, Color fill, Distance d) {
  auto p = std::make_shared<Picture>();
  p->name = name;
  p->width = p->height = size;
  p->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  const float s = static_cast<float>(size);
  const Color rim = Color(fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // -1..1 with y up.
      const float u = (static_cast<float>(x) + 0.5f) / s * 2.f - 1.f;
      const float v = 1.f - (static_cast<float>(y) + 0.5f) / s * 2.f;
      const float dist = d(u, v) * s / 2.f;  // in pixels
      const float cover = std::clamp(0.5f - dist, 0.f, 1.f);
      if (cover <= 0) continue;
      const float inner = std::clamp(-dist - s * 0.06f, 0.f, 1.f);  // a rim of 6 % of the size
      const float shine = std::clamp(0.25f * (v + u * 0.3f), 0.f, 0.25f);
      Color c = Color(rim.r + (fill.r - rim.r) * inner + shine * inner,
                      rim.g + (fill.g - rim.g) * inner + shine * inner,
                      rim.b + (fill.b - rim.b) * inner + shine * inner, cover);
      p->SetPixel(x, y, c);
    }
  return p;
}

float Gem(float u, float v) {
  // A cut stone: a wide crown over a pointed pavilion.
  if (v > 0.3f) return std::max({std::fabs(u) - 0.8f + (v - 0.3f) * 0.7f, v - 0.62f, -v + 0.3f - 0.001f});
  return std::max(std::fabs(u) * 0.8f + (0.3f - v) * 0.62f - 0.64f, -v - 0.9f);
}

float Star(float u, float v) {
  // A five-pointed star: the radius swings between the points and the notches.
  const float r = std::sqrt(u * u + v * v);
  const float a = std::atan2(u, v);
  const float sector = 2.f * 3.14159265f / 5.f;
  const float t =
      std::fabs(std::fmod(a + 10.f * sector + sector / 2.f, sector) - sector / 2.f) / (sector / 2.f);
  return r - (0.42f + 0.5f * (1.f - t));
}

float Heart(float u, float v) {
  // Two lobes over a point.
  const float l = std::sqrt((u + 0.4f) * (u + 0.4f) + (v - 0.3f) * (v - 0.3f)) - 0.45f;
  const float r = std::sqrt((u - 0.4f) * (u - 0.4f) + (v - 0.3f) * (v - 0.3f)) - 0.45f;
  const float point = std::max(std::fabs(u) * 0.9f + (0.35f - v) * 0.72f - 0.62f, v - 0.4f);
  return std::min({l, r, point});
}

PrefabRef Model(const std::string& name, ShapeList shapes) {
  const TrackVisual visual = TrackMeshes::Make(std::make_shared<const ShapeList>(std::move(shapes)));
  return MakePrefab(name, [visual, name] {
    GameObject* root = GameObject::Create(name);
    TrackMeshes::Attach(*root, visual);
    return root;
  });
}

ShapeList GemShapes() {
  const Color cyan = Color::FromBytes(60, 220, 255);
  ShapeList s;
  s.Ellipsoid({0, 0.9f, 0}, {1.1f, 1.5f, 1.1f}, cyan, true)
      .Cylinder({0, 1.2f, 0}, 1.15f, 0.12f, Color::FromBytes(230, 250, 255), true)
      .Sphere({0.2f, 1.35f, -0.45f}, 0.25f, Color::White(), true);
  return s;
}

ShapeList StarShapes() {
  const Color gold = Color::FromBytes(255, 205, 40);
  ShapeList s;
  s.CylinderZ({0, 1.0f, 0}, 1.0f, 0.3f, gold, true);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 2.f * 3.14159265f / 5.f;
    s.Sphere({0.62f * std::sin(a), 1.0f + 0.62f * std::cos(a), 0}, 0.42f, gold, true);
  }
  return s;
}

ShapeList HeartShapes() {
  const Color red = Color::FromBytes(255, 60, 110);
  ShapeList s;
  s.Sphere({-0.32f, 1.2f, 0}, 0.8f, red, true)
      .Sphere({0.32f, 1.2f, 0}, 0.8f, red, true)
      .Ellipsoid({0, 0.75f, 0}, {0.9f, 0.9f, 0.6f}, red, true)
      .Sphere({0, 0.38f, 0}, 0.3f, red, true);
  return s;
}

// 5 x 7 capitals, top row first, the leftmost column in the highest bit.
constexpr unsigned char kGlyphs[26][7] = {
    {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
    {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
    {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
    {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
    {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
    {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
    {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
    {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
    {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};

// A letter of glowing blocks on a dark plate, standing across the lane and facing
// the runner, so it reads from far down the track.
ShapeList LetterShapes(char letter) {
  const unsigned char* rows = kGlyphs[letter - 'A'];
  constexpr float cell = 0.3f;
  ShapeList s;
  s.Box({0, 1.2f, 0.12f}, {cell * 6.2f, cell * 8.2f, 0.12f}, Color::FromBytes(20, 40, 70));
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col)
      if (rows[row] & (16 >> col))
        // Column 0 on the runner's left: the camera looks along +z with +x to its right.
        s.Box({(static_cast<float>(col) - 2.f) * cell, 1.2f + (3.f - static_cast<float>(row)) * cell, 0},
              {cell * 0.92f, cell * 0.92f, 0.2f}, Color::FromBytes(255, 190, 40), true);
  return s;
}

}  // namespace

void Fill() {
  if (!Modules::listMissions.empty()) return;
  Modules::listMissions = {
      {Icon("IconGem", 96, Color::FromBytes(60, 220, 255), Gem), Model("MissionGem", GemShapes())},
      {Icon("IconStar", 96, Color::FromBytes(255, 205, 40), Star), Model("MissionStar", StarShapes())},
      {Icon("IconHeart", 96, Color::FromBytes(255, 60, 110), Heart), Model("MissionHeart", HeartShapes())},
  };
  for (char c = 'A'; c <= 'Z'; ++c)
    Modules::listChallenge.push_back({std::string(1, c), Model(std::string("Letter") + c, LetterShapes(c))});
}

void HookTrack() {
  TrackHooks::missionModel = []() -> PrefabRef {
    const int i = Modules::indexItemMissions;
    return i >= 0 && static_cast<size_t>(i) < Modules::listMissions.size()
               ? Modules::listMissions[static_cast<size_t>(i)].model
               : nullptr;
  };
  TrackHooks::challengeModel = [](const std::string& letter) -> PrefabRef {
    for (const ListChallengeClass& entry : Modules::listChallenge)
      if (entry.value == letter) return entry.model;
    return nullptr;
  };
}

}  // namespace zk::MissionItems

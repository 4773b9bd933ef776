#include "content/characters/FigureLook.h"

#include <utility>
#include <vector>

#include "content/Rgb.h"
#include "platform/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"

namespace zk {

namespace {

/// One shared unit mesh per shape; parts scale it to their size.
MeshRef UnitMesh(PartShape shape) {
  static MeshRef meshes[5];
  MeshRef& m = meshes[static_cast<int>(shape)];
  if (!m) {
    switch (shape) {
      case PartShape::box: m = Meshes::Box({1, 1, 1}); break;
      case PartShape::roundedBox: m = Meshes::RoundedBox({1, 1, 1}, 0.25f, 2); break;
      // Facets enough for a figure a fifth of the screen tall; every triangle
      // counts on a software rasteriser, and two figures are always in view.
      case PartShape::sphere: m = Meshes::Sphere(0.5f, 12, 8); break;
      case PartShape::capsule: m = Meshes::Capsule(0.5f, 2.0f, 10, 5); break;
      case PartShape::cylinder: m = Meshes::Cylinder(0.5f, 1.0f, 12); break;
    }
  }
  return m;
}

/// Materials are shared by colour: a figure has a handful of them.
MaterialRef PartMaterial(Color c, bool glow) {
  static std::vector<std::pair<std::pair<Color, bool>, MaterialRef>> cache;
  for (auto& [key, m] : cache)
    if (key.first == c && key.second == glow) return m;
  MaterialRef m = MakeMaterial(glow ? "FigureGlow" : "Figure", c);
  m->unlit = glow;
  cache.push_back({{c, glow}, m});
  return m;
}

}  // namespace

GameObject& AddPart(GameObject& bone, const std::string& name, PartShape shape, Vector3 center, Vector3 size,
                    Color color, Vector3 euler, bool glow) {
  GameObject* part = GameObject::Create(name, &bone.transform);
  // The part's scale is its size: one unit mesh per shape serves every part.
  // The unit capsule is twice as tall as it is wide.
  const Vector3 scale = shape == PartShape::capsule ? Vector3{size.x, size.y * 0.5f, size.z} : size;
  part->transform.SetLocalPlacement(center, Quaternion::Euler(euler), scale);
  auto* look = part->AddComponent<PartLook>();
  look->shape = shape;
  look->size = size;
  look->color = color;
  look->glow = glow;
  part->AddComponent<MeshRenderer>(UnitMesh(shape), PartMaterial(color, glow));
  return *part;
}

namespace {

std::vector<FigureStyle> MakeFigures() {
  std::vector<FigureStyle> v;
  {
    // A parkour kid: red hoodie, jeans, cap turned back, a spray can for the wall.
    FigureStyle s;
    s.look = "max";
    s.height = 1.0f;
    s.skin = Rgb(241, 194, 158);
    s.hair = Rgb(110, 66, 36);
    s.top = Rgb(214, 48, 49);
    // Light denim and a red top: nothing like the chaser's dark navy uniform.
    // Whites stay under 240 so the sun does not clip them.
    s.topAccent = Rgb(236, 236, 230);
    s.bottom = Rgb(72, 128, 214);
    s.shoes = Rgb(236, 236, 230);
    s.accent = Rgb(40, 40, 48);
    s.hairKind = HairKind::shortCut;
    s.headwear = Headwear::cap;
    s.prop = HandProp::sprayCan;
    s.backpack = true;
    s.armSwing = 48, s.stride = 44, s.lean = 12, s.bounce = 0.10f;
    s.flair = 0;
    v.push_back(s);
  }
  {
    // A dancer: ponytail, magenta top, headphones, phone in hand.
    FigureStyle s;
    s.look = "stella";
    s.height = 0.97f, s.build = 0.9f, s.head = 1.02f;
    s.skin = Rgb(214, 160, 118);
    s.hair = Rgb(46, 28, 20);
    s.top = Rgb(222, 52, 150);
    s.topAccent = Rgb(255, 214, 64);
    s.bottom = Rgb(34, 34, 44);
    s.shoes = Rgb(255, 120, 190);
    s.accent = Rgb(255, 214, 64);
    s.hairKind = HairKind::ponytail;
    s.headwear = Headwear::headphones;
    s.prop = HandProp::phone;
    s.armSwing = 55, s.stride = 40, s.lean = 9, s.bounce = 0.12f;
    s.flair = 1;
    v.push_back(s);
  }
  {
    // Long braids, a feather, a teal tunic with an orange band.
    FigureStyle s;
    s.look = "tadita";
    s.height = 1.02f, s.build = 0.92f;
    s.skin = Rgb(176, 112, 78);
    s.hair = Rgb(20, 16, 16);
    s.top = Rgb(24, 150, 146);
    s.topAccent = Rgb(240, 130, 40);
    s.bottom = Rgb(120, 78, 46);
    s.shoes = Rgb(196, 150, 100);
    s.accent = Rgb(250, 240, 220);
    s.hairKind = HairKind::braids;
    s.headwear = Headwear::feather;
    s.prop = HandProp::staff;
    s.armSwing = 42, s.stride = 46, s.lean = 14, s.bounce = 0.08f;
    s.flair = 2;
    v.push_back(s);
  }
  {
    // A martial artist: white jacket, black belt, red headband, tight arms.
    FigureStyle s;
    s.look = "akio";
    s.height = 0.95f, s.build = 0.95f;
    s.skin = Rgb(236, 200, 160);
    s.hair = Rgb(14, 14, 18);
    s.top = Rgb(240, 240, 236);
    s.topAccent = Rgb(20, 20, 24);
    s.bottom = Rgb(26, 26, 30);
    s.shoes = Rgb(60, 60, 70);
    s.accent = Rgb(210, 30, 36);
    s.hairKind = HairKind::bowl;
    s.headwear = Headwear::headband;
    s.armSwing = 36, s.stride = 48, s.lean = 17, s.bounce = 0.07f;
    s.flair = 3;
    v.push_back(s);
  }
  {
    // A jackal-headed mystic: black head with tall ears, gold collar, white kilt, a staff.
    FigureStyle s;
    s.look = "runubis";
    s.height = 1.03f, s.build = 1.05f, s.head = 1.05f;
    s.skin = Rgb(150, 104, 70);
    s.hair = Rgb(24, 22, 30);
    s.top = Rgb(214, 172, 54);
    s.topAccent = Rgb(40, 90, 190);
    s.bottom = Rgb(244, 238, 220);
    s.shoes = Rgb(214, 172, 54);
    s.accent = Rgb(214, 172, 54);
    s.hairKind = HairKind::jackal;
    s.headwear = Headwear::crown;
    s.prop = HandProp::staff;
    s.armSwing = 40, s.stride = 40, s.lean = 8, s.bounce = 0.06f;
    s.flair = 4;
    v.push_back(s);
  }
  {
    // A rocker: green mohawk, black jacket, shades, boots.
    FigureStyle s;
    s.look = "rockstar";
    s.height = 0.97f, s.build = 1.0f;
    s.skin = Rgb(232, 186, 150);
    s.hair = Rgb(90, 220, 60);
    s.top = Rgb(30, 30, 34);
    s.topAccent = Rgb(220, 40, 40);
    s.bottom = Rgb(120, 124, 132);
    s.shoes = Rgb(60, 40, 30);
    s.accent = Rgb(200, 200, 210);
    s.hairKind = HairKind::mohawk;
    s.headwear = Headwear::shades;
    s.prop = HandProp::guitarNeck;
    s.armSwing = 52, s.stride = 44, s.lean = 15, s.bounce = 0.11f;
    s.flair = 5;
    v.push_back(s);
  }
  {
    // A party girl: pink buns, purple top, neon shoes, a glow stick.
    FigureStyle s;
    s.look = "kiki";
    s.height = 1.0f, s.build = 0.9f, s.head = 1.03f;
    s.skin = Rgb(120, 78, 56);
    s.hair = Rgb(255, 110, 180);
    s.top = Rgb(130, 60, 200);
    s.topAccent = Rgb(180, 255, 60);
    s.bottom = Rgb(245, 245, 250);
    s.shoes = Rgb(180, 255, 60);
    s.accent = Rgb(60, 230, 255);
    s.hairKind = HairKind::buns;
    s.headwear = Headwear::none;
    s.prop = HandProp::glowStick;
    s.armSwing = 58, s.stride = 42, s.lean = 10, s.bounce = 0.13f;
    s.flair = 6;
    v.push_back(s);
  }
  return v;
}

std::vector<BoardStyle> MakeBoards() {
  using Nose = BoardStyle::Nose;
  auto board = [](std::string look, float length, float width, Color deck, Color stripe, Color under,
                  Color glow, Nose nose, int jets, bool fins) {
    BoardStyle b;
    b.look = std::move(look);
    b.length = length, b.width = width;
    b.deck = deck, b.stripe = stripe, b.under = under, b.glowColor = glow;
    b.nose = nose, b.jets = jets, b.fins = fins;
    return b;
  };
  // Lengths and widths follow the boards' descriptions: 0.5 units per 25 cm.
  // Whites are the runner's off-white: no clipping in the sun, and one material with it.
  return {
      board("tourister", 1.50f, 0.48f, Rgb(40, 110, 220), Rgb(236, 236, 230), Rgb(30, 40, 70),
            Rgb(90, 200, 255), Nose::round, 1, false),
      board("outspace", 1.40f, 0.44f, Rgb(190, 196, 210), Rgb(40, 230, 255), Rgb(60, 64, 80),
            Rgb(40, 230, 255), Nose::pointed, 2, false),
      board("splitex", 1.30f, 0.40f, Rgb(250, 130, 30), Rgb(25, 25, 30), Rgb(60, 30, 10), Rgb(255, 200, 60),
            Nose::split, 1, true),
      board("speedster", 1.60f, 0.52f, Rgb(220, 30, 40), Rgb(255, 210, 40), Rgb(50, 10, 14),
            Rgb(255, 150, 40), Nose::pointed, 3, false),
      board("impedus", 1.64f, 0.60f, Rgb(70, 30, 110), Rgb(230, 190, 60), Rgb(30, 14, 50), Rgb(200, 120, 255),
            Nose::wide, 2, true),
      board("hunny", 1.56f, 0.50f, Rgb(255, 150, 200), Rgb(236, 236, 230), Rgb(120, 60, 90),
            Rgb(255, 200, 230), Nose::round, 1, true),
      board("rockguitar", 1.76f, 0.46f, Rgb(24, 24, 28), Rgb(210, 30, 30), Rgb(90, 20, 20), Rgb(255, 60, 60),
            Nose::split, 2, false),
      board("horus", 1.60f, 0.56f, Rgb(220, 176, 50), Rgb(30, 80, 200), Rgb(110, 80, 20), Rgb(255, 230, 120),
            Nose::wings, 2, false),
      board("kareta", 1.50f, 0.80f, Rgb(40, 160, 70), Rgb(240, 240, 120), Rgb(20, 60, 30), Rgb(160, 255, 120),
            Nose::wide, 2, false),
      board("turbo", 1.60f, 1.00f, Rgb(236, 236, 230), Rgb(220, 30, 40), Rgb(40, 40, 50), Rgb(255, 80, 60),
            Nose::wide, 3, true),
  };
}

const std::vector<FigureStyle>& Figures() {
  static const std::vector<FigureStyle> list = MakeFigures();
  return list;
}

const std::vector<BoardStyle>& Boards() {
  static const std::vector<BoardStyle> list = MakeBoards();
  return list;
}

}  // namespace

const FigureStyle* FindFigureStyle(const std::string& look) {
  for (const FigureStyle& s : Figures())
    if (s.look == look) return &s;
  return nullptr;
}

const std::vector<std::string>& FigureStyleNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const FigureStyle& s : Figures()) n.push_back(s.look);
    return n;
  }();
  return names;
}

const BoardStyle* FindBoardStyle(const std::string& look) {
  for (const BoardStyle& s : Boards())
    if (s.look == look) return &s;
  return nullptr;
}

const std::vector<std::string>& BoardStyleNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const BoardStyle& s : Boards()) n.push_back(s.look);
    return n;
  }();
  return names;
}

}  // namespace zk

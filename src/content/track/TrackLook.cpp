#include "content/track/TrackLook.h"

#include "content/Rgb.h"

namespace zk {

namespace {

std::vector<TrackLook> MakeLooks() {
  std::vector<TrackLook> looks;

  TrackLook yard;  // a rail yard on a bright day
  yard.name = "yard";
  yard.skyTop = Rgb(78, 150, 230);
  yard.skyHorizon = Rgb(196, 226, 250);
  yard.fog = Rgb(200, 224, 240);
  yard.sun = Rgb(255, 246, 220);
  yard.ground = Rgb(142, 132, 118);
  yard.groundSide = Rgb(120, 140, 84);
  yard.sleeper = Rgb(96, 66, 44);
  yard.rail = Rgb(170, 174, 182);
  yard.laneMark = Rgb(118, 108, 96);
  yard.kerb = Rgb(160, 152, 140);
  yard.trainBodies = {Rgb(176, 58, 38), Rgb(38, 92, 170), Rgb(52, 130, 74), Rgb(232, 180, 40),
                      Rgb(120, 72, 150)};
  yard.trainRoof = Rgb(92, 96, 104);
  yard.trainWindow = Rgb(40, 52, 66);
  yard.trainTrim = Rgb(236, 236, 228);
  yard.barrierA = Rgb(220, 40, 36);
  yard.barrierB = Rgb(246, 246, 240);
  yard.gantry = Rgb(90, 96, 108);
  yard.sign = Rgb(250, 196, 30);
  yard.signMark = Rgb(30, 30, 34);
  yard.blocks = {Rgb(112, 82, 58), Rgb(88, 94, 100), Rgb(150, 112, 70)};
  yard.soft = Rgb(212, 176, 92);
  yard.wall = Rgb(150, 146, 138);
  yard.wallTop = Rgb(120, 116, 110);
  yard.buildings = {Rgb(178, 72, 56), Rgb(70, 112, 158), Rgb(204, 196, 180), Rgb(98, 136, 96),
                    Rgb(220, 160, 80)};
  yard.windowLit = Rgb(240, 236, 200);
  yard.windowDark = Rgb(52, 66, 84);
  yard.neonA = Rgb(250, 80, 60);
  yard.neonB = Rgb(80, 230, 120);
  yard.foliage = Rgb(70, 138, 60);
  yard.trunk = Rgb(100, 74, 50);
  yard.water = Rgb(60, 120, 170);
  yard.metal = Rgb(130, 136, 146);
  yard.accent = Rgb(250, 210, 60);
  looks.push_back(yard);

  TrackLook city;  // a city street at dusk: warm windows, neon, street lamps
  city.name = "city";
  city.skyTop = Rgb(44, 40, 96);
  city.skyHorizon = Rgb(244, 138, 88);
  city.fog = Rgb(150, 100, 120);
  city.sun = Rgb(255, 170, 110);
  city.fogStart = 60;
  city.fogEnd = 125;
  city.ground = Rgb(54, 54, 62);
  city.groundSide = Rgb(128, 122, 118);
  city.sleeper = Rgb(40, 40, 46);
  city.rail = Rgb(150, 150, 160);
  city.laneMark = Rgb(236, 232, 210);
  city.kerb = Rgb(176, 170, 160);
  city.trainBodies = {Rgb(200, 40, 48), Rgb(236, 200, 60), Rgb(40, 150, 170), Rgb(230, 120, 40)};
  city.trainRoof = Rgb(210, 208, 200);
  city.trainWindow = Rgb(255, 226, 150);
  city.trainTrim = Rgb(246, 240, 226);
  city.barrierA = Rgb(250, 120, 20);
  city.barrierB = Rgb(250, 250, 246);
  city.gantry = Rgb(70, 74, 84);
  city.sign = Rgb(22, 120, 70);
  city.signMark = Rgb(240, 244, 240);
  city.blocks = {Rgb(232, 120, 30), Rgb(60, 110, 180), Rgb(180, 40, 60)};
  city.soft = Rgb(240, 110, 30);
  city.wall = Rgb(120, 110, 118);
  city.wallTop = Rgb(90, 84, 92);
  city.buildings = {Rgb(118, 88, 110), Rgb(150, 90, 70), Rgb(70, 92, 120), Rgb(96, 110, 104),
                    Rgb(170, 140, 120)};
  city.windowLit = Rgb(255, 214, 120);
  city.windowDark = Rgb(40, 40, 60);
  city.neonA = Rgb(255, 60, 170);
  city.neonB = Rgb(60, 230, 250);
  city.foliage = Rgb(48, 96, 64);
  city.trunk = Rgb(70, 54, 44);
  city.water = Rgb(40, 60, 100);
  city.metal = Rgb(90, 94, 104);
  city.accent = Rgb(255, 200, 90);
  city.lampsLit = true;
  looks.push_back(city);

  TrackLook harbour;  // a container harbour: quays, cranes, ships, sea
  harbour.name = "harbour";
  harbour.skyTop = Rgb(100, 170, 220);
  harbour.skyHorizon = Rgb(220, 236, 240);
  harbour.fog = Rgb(210, 226, 232);
  harbour.sun = Rgb(255, 250, 236);
  harbour.ground = Rgb(150, 150, 146);
  harbour.groundSide = Rgb(150, 150, 144);
  harbour.sleeper = Rgb(120, 120, 116);
  harbour.rail = Rgb(110, 112, 118);
  harbour.laneMark = Rgb(246, 200, 30);
  harbour.kerb = Rgb(230, 190, 40);
  harbour.trainBodies = {Rgb(30, 110, 180), Rgb(200, 60, 40), Rgb(236, 150, 30), Rgb(60, 150, 90),
                         Rgb(230, 230, 226)};
  harbour.trainRoof = Rgb(140, 140, 140);
  harbour.trainWindow = Rgb(30, 40, 56);
  harbour.trainTrim = Rgb(40, 40, 44);
  harbour.barrierA = Rgb(240, 200, 20);
  harbour.barrierB = Rgb(30, 30, 30);
  harbour.gantry = Rgb(230, 110, 20);
  harbour.sign = Rgb(30, 80, 160);
  harbour.signMark = Rgb(250, 250, 250);
  harbour.blocks = {Rgb(30, 110, 180), Rgb(200, 60, 40), Rgb(236, 150, 30), Rgb(60, 150, 90),
                    Rgb(120, 60, 130)};
  harbour.soft = Rgb(160, 120, 70);
  harbour.wall = Rgb(130, 130, 124);
  harbour.wallTop = Rgb(230, 190, 40);
  harbour.buildings = {Rgb(30, 110, 180), Rgb(200, 60, 40),   Rgb(236, 150, 30),
                       Rgb(60, 150, 90),  Rgb(200, 200, 196), Rgb(120, 60, 130)};
  harbour.windowLit = Rgb(246, 246, 230);
  harbour.windowDark = Rgb(40, 56, 72);
  harbour.neonA = Rgb(250, 60, 40);
  harbour.neonB = Rgb(60, 200, 90);
  harbour.foliage = Rgb(80, 140, 80);
  harbour.trunk = Rgb(90, 70, 50);
  harbour.water = Rgb(28, 96, 140);
  harbour.metal = Rgb(230, 110, 20);
  harbour.accent = Rgb(246, 200, 30);
  looks.push_back(harbour);

  TrackLook sky;  // the high road above the clouds, by day
  sky.name = "sky";
  sky.skyTop = Rgb(90, 160, 250);
  sky.skyHorizon = Rgb(236, 246, 255);
  sky.fog = Rgb(236, 244, 255);
  sky.sun = Rgb(255, 250, 230);
  sky.ground = Rgb(246, 218, 120);
  sky.groundSide = Rgb(255, 255, 255);
  sky.sleeper = Rgb(226, 180, 70);
  sky.rail = Rgb(255, 246, 200);
  sky.laneMark = Rgb(255, 255, 240);
  sky.kerb = Rgb(255, 236, 160);
  sky.trainBodies = {Rgb(250, 250, 250)};
  sky.trainRoof = Rgb(250, 250, 250);
  sky.trainWindow = Rgb(200, 220, 255);
  sky.trainTrim = Rgb(255, 220, 110);
  sky.barrierA = Rgb(255, 210, 80);
  sky.barrierB = Rgb(255, 255, 255);
  sky.gantry = Rgb(255, 240, 200);
  sky.sign = Rgb(255, 120, 160);
  sky.signMark = Rgb(255, 255, 255);
  sky.blocks = {Rgb(255, 250, 240)};
  sky.soft = Rgb(255, 255, 255);
  sky.wall = Rgb(255, 250, 236);
  sky.wallTop = Rgb(255, 220, 110);
  sky.buildings = {Rgb(255, 255, 255), Rgb(236, 244, 255), Rgb(250, 240, 250)};
  sky.windowLit = Rgb(255, 240, 170);
  sky.windowDark = Rgb(220, 230, 250);
  sky.neonA = Rgb(255, 120, 170);
  sky.neonB = Rgb(120, 220, 255);
  sky.foliage = Rgb(150, 220, 130);
  sky.trunk = Rgb(200, 170, 120);
  sky.water = Rgb(200, 230, 255);
  sky.metal = Rgb(255, 230, 150);
  sky.accent = Rgb(255, 200, 60);
  looks.push_back(sky);

  TrackLook skydusk = sky;  // the high road in a sunset
  skydusk.name = "skydusk";
  skydusk.skyTop = Rgb(80, 50, 140);
  skydusk.skyHorizon = Rgb(255, 150, 120);
  skydusk.fog = Rgb(240, 160, 170);
  skydusk.sun = Rgb(255, 180, 120);
  skydusk.ground = Rgb(250, 190, 120);
  skydusk.sleeper = Rgb(220, 130, 90);
  skydusk.groundSide = Rgb(255, 210, 220);
  skydusk.buildings = {Rgb(255, 200, 210), Rgb(250, 170, 190), Rgb(220, 180, 240)};
  skydusk.lampsLit = true;
  looks.push_back(skydusk);
  return looks;
}

}  // namespace

const std::vector<TrackLook>& AllLooks() {
  static const std::vector<TrackLook> looks = MakeLooks();
  return looks;
}

const TrackLook& LookByName(std::string_view name) {
  for (const TrackLook& l : AllLooks())
    if (l.name == name) return l;
  return AllLooks().front();
}

float Vary(std::string_view key, int index) {
  // FNV-1a over the key, then a final mix with the index.
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  h ^= static_cast<uint32_t>(index) * 0x9E3779B9u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.f;
}

int VaryPick(std::string_view key, int index, int count) {
  if (count <= 1) return 0;
  const int i = static_cast<int>(Vary(key, index) * static_cast<float>(count));
  return i < count ? i : count - 1;
}

}  // namespace zk

/*
 * Holds one finished set of colours and light settings per place, and supplies the repeatable
 * numbers that content layout varies by. MakeLooks builds the sets by value, AllLooks keeps its
 * result for the rest of the run, and LookByName searches that table, so callers share references
 * to the same constant entries. Vary and VaryPick touch none of this: they compute their result
 * from their arguments alone, without a stored generator state, so calls may come in any order.
 */
#include "content/track/TrackLook.h"

#include "content/Rgb.h"

namespace zk {

namespace {

// Fields that a block leaves unassigned keep the defaults from TrackLook. push_back stores a copy,
// so an assignment to a look after its push_back would not reach the table. The order matters too:
// the look pushed first is the one LookByName falls back to.
std::vector<TrackLook> MakeLooks() {
  std::vector<TrackLook> looks;

  // Every place is seen by day or in the warm light before sunset: a light,
  // warm ground the figures and darker or saturated obstacles stand out from,
  // saturated buildings and trains with hues of their own per place. Lit top
  // faces get about ambient + 0.8 x sun, so the lightest colours stay below
  // 215 or they clip to white. The ground light is about 0.55 x ambient plus a
  // fifth of the ground's colour (its bounce); the rim about a sixth of the
  // horizon's colour.
  TrackLook yard;  // a rail yard at noon: sand-coloured ballast, brick, bright wagons
  yard.name = "yard";
  yard.skyTop = Rgb(46, 136, 236);
  yard.skyHorizon = Rgb(170, 218, 255);
  yard.fog = Rgb(186, 222, 250);
  yard.sun = Rgb(255, 244, 222);
  yard.ambient = Rgb(150, 150, 160);
  // Worked for red: 0.55 x 150 ambient + 0.2 x 186 ground = 119.7, stored as 120. The value is not
  // computed at run time, so a change to ambient or ground needs it worked out again by hand, here
  // and in the other looks.
  yard.groundLight = Rgb(120, 114, 111);
  // Close to 0.16 x skyHorizon: 170, 218 and 255 give 27, 35 and 41. It has to follow by hand when
  // the horizon changes.
  yard.rim = Rgb(27, 35, 41);
  yard.ground = Rgb(186, 156, 116);
  yard.groundSide = Rgb(112, 186, 72);
  yard.sleeper = Rgb(150, 100, 64);
  yard.rail = Rgb(214, 160, 108);
  yard.laneMark = Rgb(170, 146, 112);
  yard.kerb = Rgb(214, 200, 176);
  // The colour lists differ in length from look to look (five train bodies here, three in the
  // sky), so an index must be chosen from the size of the list in use, never from a fixed count.
  yard.trainBodies = {Rgb(226, 56, 44), Rgb(36, 112, 222), Rgb(30, 170, 90), Rgb(246, 186, 24),
                      Rgb(150, 70, 200)};
  yard.trainRoof = Rgb(170, 176, 190);
  yard.trainWindow = Rgb(50, 80, 124);
  yard.trainTrim = Rgb(236, 232, 218);
  yard.barrierA = Rgb(232, 40, 36);
  yard.barrierB = Rgb(236, 232, 220);
  yard.gantry = Rgb(60, 84, 132);
  yard.sign = Rgb(252, 196, 24);
  yard.signMark = Rgb(30, 30, 34);
  yard.blocks = {Rgb(176, 86, 44), Rgb(60, 104, 170), Rgb(210, 136, 40)};
  yard.soft = Rgb(240, 176, 52);
  yard.wall = Rgb(204, 120, 84);
  yard.wallTop = Rgb(170, 84, 60);
  yard.buildings = {Rgb(222, 86, 62),  Rgb(64, 136, 220), Rgb(246, 196, 84),
                    Rgb(84, 176, 104), Rgb(240, 128, 52), Rgb(176, 96, 196)};
  yard.windowLit = Rgb(246, 236, 196);
  yard.windowDark = Rgb(56, 92, 140);
  yard.neonA = Rgb(250, 80, 60);
  yard.neonB = Rgb(80, 230, 120);
  yard.foliage = Rgb(64, 168, 56);
  yard.trunk = Rgb(130, 88, 52);
  yard.water = Rgb(50, 150, 220);
  yard.metal = Rgb(150, 158, 176);
  yard.accent = Rgb(255, 206, 40);
  looks.push_back(yard);

  TrackLook city;  // a city street in the golden hour: warm light, candy facades, neon
  city.name = "city";
  city.skyTop = Rgb(64, 118, 224);
  city.skyHorizon = Rgb(255, 196, 136);
  city.fog = Rgb(250, 204, 164);
  city.sun = Rgb(255, 208, 150);
  city.ambient = Rgb(156, 146, 156);
  city.groundLight = Rgb(116, 108, 117);
  city.rim = Rgb(41, 31, 22);
  // Lower than the default 52 degrees and, with the azimuth below, turned further aside than the
  // default -28.
  city.sunElevation = 40;
  city.sunAzimuth = -34;
  city.fogStart = 60;
  city.fogEnd = 125;
  city.ground = Rgb(150, 140, 156);
  city.groundSide = Rgb(206, 190, 172);
  city.sleeper = Rgb(108, 98, 116);
  city.rail = Rgb(222, 176, 124);
  city.laneMark = Rgb(250, 236, 196);
  city.kerb = Rgb(214, 200, 186);
  city.trainBodies = {Rgb(228, 44, 64), Rgb(248, 196, 32), Rgb(20, 168, 190), Rgb(246, 124, 30)};
  city.trainRoof = Rgb(214, 210, 200);
  city.trainWindow = Rgb(90, 150, 210);
  city.trainTrim = Rgb(240, 232, 214);
  city.barrierA = Rgb(250, 120, 20);
  city.barrierB = Rgb(240, 236, 228);
  city.gantry = Rgb(70, 74, 110);
  city.sign = Rgb(22, 140, 80);
  city.signMark = Rgb(240, 244, 240);
  city.blocks = {Rgb(236, 120, 30), Rgb(50, 110, 200), Rgb(200, 40, 70)};
  city.soft = Rgb(246, 110, 30);
  city.wall = Rgb(190, 110, 130);
  city.wallTop = Rgb(150, 80, 100);
  city.buildings = {Rgb(232, 120, 150), Rgb(244, 156, 80),  Rgb(84, 146, 214),
                    Rgb(112, 190, 160), Rgb(246, 206, 120), Rgb(170, 120, 210)};
  city.windowLit = Rgb(255, 220, 130);
  city.windowDark = Rgb(70, 84, 130);
  city.neonA = Rgb(255, 60, 170);
  city.neonB = Rgb(60, 230, 250);
  city.foliage = Rgb(70, 160, 76);
  city.trunk = Rgb(120, 84, 60);
  city.water = Rgb(60, 120, 200);
  city.metal = Rgb(120, 126, 150);
  city.accent = Rgb(255, 200, 90);
  city.lampsLit = true;
  looks.push_back(city);

  TrackLook harbour;  // a container harbour in the morning: pale quays, cranes, deep blue sea
  harbour.name = "harbour";
  harbour.skyTop = Rgb(30, 130, 232);
  harbour.skyHorizon = Rgb(184, 230, 252);
  harbour.fog = Rgb(196, 230, 248);
  harbour.sun = Rgb(255, 248, 232);
  harbour.ambient = Rgb(146, 152, 166);
  harbour.groundLight = Rgb(116, 118, 121);
  harbour.rim = Rgb(29, 37, 40);
  harbour.sunAzimuth = -20;
  harbour.ground = Rgb(180, 170, 148);
  harbour.groundSide = Rgb(176, 170, 152);
  harbour.sleeper = Rgb(146, 130, 110);
  harbour.rail = Rgb(206, 150, 96);
  harbour.laneMark = Rgb(250, 196, 24);
  harbour.kerb = Rgb(244, 192, 30);
  harbour.trainBodies = {Rgb(24, 110, 210), Rgb(220, 54, 36), Rgb(244, 150, 20), Rgb(40, 164, 90),
                         Rgb(224, 220, 210)};
  harbour.trainRoof = Rgb(160, 164, 170);
  harbour.trainWindow = Rgb(36, 56, 84);
  harbour.trainTrim = Rgb(40, 40, 44);
  harbour.barrierA = Rgb(244, 196, 16);
  harbour.barrierB = Rgb(34, 34, 36);
  harbour.gantry = Rgb(236, 106, 16);
  harbour.sign = Rgb(24, 84, 180);
  harbour.signMark = Rgb(240, 240, 236);
  // The first four colours also open trainBodies and buildings, so a new tint for the containers
  // has to be made in all three lists.
  harbour.blocks = {Rgb(24, 110, 210), Rgb(220, 54, 36), Rgb(244, 150, 20), Rgb(40, 164, 90),
                    Rgb(140, 60, 160)};
  harbour.soft = Rgb(196, 130, 60);
  harbour.wall = Rgb(170, 166, 156);
  harbour.wallTop = Rgb(244, 192, 30);
  harbour.buildings = {Rgb(24, 110, 210), Rgb(220, 54, 36),   Rgb(244, 150, 20),
                       Rgb(40, 164, 90),  Rgb(214, 210, 200), Rgb(140, 60, 160)};
  harbour.windowLit = Rgb(240, 240, 224);
  harbour.windowDark = Rgb(40, 70, 110);
  harbour.neonA = Rgb(250, 60, 40);
  harbour.neonB = Rgb(60, 200, 90);
  harbour.foliage = Rgb(70, 160, 70);
  harbour.trunk = Rgb(110, 80, 50);
  harbour.water = Rgb(20, 110, 190);
  harbour.metal = Rgb(236, 106, 16);
  harbour.accent = Rgb(250, 196, 24);
  looks.push_back(harbour);

  TrackLook sky;  // the high road above the clouds at noon: candy colours on pale clouds
  sky.name = "sky";
  sky.skyTop = Rgb(60, 140, 246);
  sky.skyHorizon = Rgb(196, 230, 255);
  sky.fog = Rgb(206, 232, 252);
  sky.sun = Rgb(255, 246, 226);
  sky.ambient = Rgb(150, 152, 166);
  sky.groundLight = Rgb(130, 119, 108);
  sky.rim = Rgb(31, 37, 41);
  sky.ground = Rgb(236, 176, 84);
  sky.groundSide = Rgb(204, 214, 236);
  sky.sleeper = Rgb(214, 120, 80);
  sky.rail = Rgb(236, 200, 120);
  sky.laneMark = Rgb(246, 236, 210);
  sky.kerb = Rgb(240, 150, 170);
  sky.trainBodies = {Rgb(236, 96, 150), Rgb(90, 170, 240), Rgb(150, 210, 90)};
  sky.trainRoof = Rgb(220, 220, 230);
  sky.trainWindow = Rgb(90, 140, 220);
  sky.trainTrim = Rgb(250, 210, 90);
  sky.barrierA = Rgb(250, 196, 50);
  sky.barrierB = Rgb(230, 228, 236);
  sky.gantry = Rgb(200, 110, 200);
  sky.sign = Rgb(250, 110, 150);
  sky.signMark = Rgb(240, 240, 244);
  sky.blocks = {Rgb(150, 120, 230), Rgb(250, 140, 90)};
  sky.soft = Rgb(220, 226, 242);
  sky.wall = Rgb(226, 216, 236);
  sky.wallTop = Rgb(250, 206, 100);
  sky.buildings = {Rgb(214, 222, 240), Rgb(200, 214, 246), Rgb(230, 210, 236)};
  sky.windowLit = Rgb(255, 236, 160);
  sky.windowDark = Rgb(150, 176, 230);
  sky.neonA = Rgb(255, 110, 170);
  sky.neonB = Rgb(110, 210, 255);
  sky.foliage = Rgb(130, 210, 110);
  sky.trunk = Rgb(190, 150, 100);
  sky.water = Rgb(150, 200, 250);
  sky.metal = Rgb(240, 200, 120);
  sky.accent = Rgb(255, 196, 50);
  looks.push_back(sky);

  // Starts as a full copy, so whatever is not reassigned below, such as blocks, barriers and
  // trains, follows later edits of sky. The copy must come after the last sky assignment.
  TrackLook skydusk = sky;  // the high road at sunset: a low sun, pink clouds, violet overhead
  // Without a name of its own this entry could not be found, as the search would stop at sky.
  skydusk.name = "skydusk";
  skydusk.skyTop = Rgb(96, 70, 186);
  skydusk.skyHorizon = Rgb(255, 164, 120);
  skydusk.fog = Rgb(250, 176, 166);
  skydusk.sun = Rgb(255, 190, 130);
  skydusk.ambient = Rgb(164, 140, 164);
  // Ambient, ground and horizon all differ from sky, so this and the rim are worked out anew: 0.55
  // x 164 + 0.2 x 244 = 139 for red.
  skydusk.groundLight = Rgb(139, 111, 110);
  skydusk.rim = Rgb(41, 26, 19);
  skydusk.sunElevation = 34;
  skydusk.ground = Rgb(244, 170, 100);
  skydusk.sleeper = Rgb(200, 100, 90);
  skydusk.groundSide = Rgb(236, 180, 200);
  skydusk.buildings = {Rgb(240, 170, 196), Rgb(236, 150, 176), Rgb(200, 160, 236)};
  skydusk.lampsLit = true;
  looks.push_back(skydusk);
  return looks;
}

}  // namespace

const std::vector<TrackLook>& AllLooks() {
  // Built on the first call, and only once even if several threads arrive together. The vector is
  // const and never grows, so references to its entries stay valid until static objects are
  // destroyed at exit.
  static const std::vector<TrackLook> looks = MakeLooks();
  return looks;
}

const TrackLook& LookByName(std::string_view name) {
  // The match is exact, including case, and the first entry wins if two share a name.
  for (const TrackLook& l : AllLooks())
    if (l.name == name) return l;
  // front() needs a table that is not empty, which MakeLooks ensures.
  return AllLooks().front();
}

// Changing a constant or a step here rearranges every layout that draws on these values.
float Vary(std::string_view key, int index) {
  // FNV-1a over the key, then a final mix with the index.
  uint32_t h = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would give
  // other hashes on other platforms. The unsigned product wraps by definition.
  for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  // The multiplier is odd, so different indices under one key give different hashes; a negative
  // index simply wraps.
  h ^= static_cast<uint32_t>(index) * 0x9E3779B9u;
  // Multiplication carries only towards higher bits, so the shifts between the products bring the
  // high bits back down and neighbouring indices end up far apart.
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  // Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 / 16777216,
  // still below 1. Converting all 32 bits could round up to 1.
  return static_cast<float>(h >> 8) / 16777216.f;
}

// Picks with the same key and index share one fraction and so are linked: 0.5 gives entry 1 of 3
// and entry 2 of 5. Use another index or key for independent choices.
int VaryPick(std::string_view key, int index, int count) {
  // Also returns 0 for a count of zero or less, so a caller with an empty list must check before
  // indexing.
  if (count <= 1) return 0;
  const int i = static_cast<int>(Vary(key, index) * static_cast<float>(count));
  // Holds the result within the list even if float rounding reaches count.
  return i < count ? i : count - 1;
}

}  // namespace zk

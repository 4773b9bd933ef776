// Side scenery of each place: what makes a stretch of track read as a rail
// yard, a city street at dusk, a harbour or a road above the clouds.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/track/TrackGeometry.h"

namespace zk {

namespace {

Color Shade(Color c, float k) {
  return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a};
}

template <class T>
const T& PickOf(const std::vector<T>& list, std::string_view key, int index) {
  return list[static_cast<size_t>(VaryPick(key, index, static_cast<int>(list.size())))];
}

/// Stretches of the segment open to the sides (not in a tunnel or on a bridge).
std::vector<std::pair<float, float>> OpenStretches(const SegmentDef& s) {
  std::vector<std::pair<float, float>> covered;
  for (const StructureDef& d : s.structures) covered.push_back({d.z, d.z + d.length});
  return FreeStretches(0, s.length, covered);
}

bool InTunnel(const SegmentDef& s, float z) {
  return std::any_of(s.structures.begin(), s.structures.end(),
                     [&](const StructureDef& d) { return d.tunnel && z >= d.z && z <= d.z + d.length; });
}

/// Lays buildings of varying width along one side of a stretch; each gets its z range.
template <class Fn>
void Row(const SegmentDef& s, float a, float b, float minW, float maxW, float gap, int salt, Fn&& building) {
  float z = a + 0.5f * gap;
  int i = 0;
  while (z < b - minW * 0.6f) {
    const float w = std::min(minW + (maxW - minW) * Vary(s.code, salt + i), b - z);
    if (w >= minW * 0.6f) building(z, z + w, i);
    z += w + gap;
    ++i;
  }
}

/// The spinning decorations of a segment: their rotors into spinners and their
/// stands into stands (either may be null). One per open stretch long enough: a
/// wind turbine over the sheds and the container stacks, a turning sign on a pole
/// by the pavement in town. Few triangles each: every pooled segment has them.
void LaySpinners(const SegmentDef& s, const TrackLook& look, std::vector<TrackGeometry::Spinner>* spinners,
                 ShapeList* stands) {
  if (look.name == "sky" || look.name == "skydusk") return;
  const bool city = look.name == "city", harbour = look.name == "harbour";
  const float half = s.length * 0.5f;
  const std::string& k = s.code;
  ShapeListRef rotor;
  if (spinners) {
    auto r = std::make_shared<ShapeList>();
    if (city) {
      // Seen from the track it shows one face, then the other.
      r->Box({0, 0.06f, 0}, {2.4f, 0.08f, 1.3f}, look.neonA, true);
      r->Box({0, -0.06f, 0}, {2.4f, 0.08f, 1.3f}, look.neonB, true);
      r->Box({0, 0, -0.72f}, {2.5f, 0.2f, 0.14f}, look.metal);
    } else {
      const Color blade = Color::FromBytes(238, 240, 244);
      r->Box({0, 0, 0}, {9.f, 0.6f, 0.2f}, blade);
      r->Box({0, 0, 0}, {0.6f, 9.f, 0.2f}, blade);
      r->Box({0, 0, 0.35f}, {1.1f, 1.1f, 0.7f}, look.metal);
    }
    rotor = r;
  }
  int i = 0;
  for (auto [a, b] : OpenStretches(s)) {
    if (b - a < 16.f) continue;
    const float z = a + (b - a) * (0.3f + 0.4f * Vary(k, 700 + i)) - half;
    const float side = harbour || Vary(k, 710 + i) < 0.5f ? 1.f : -1.f;
    ++i;
    TrackGeometry::Spinner sp;
    sp.rotor = rotor;
    sp.speed = (city ? 70.f : 50.f) + 40.f * Vary(k, 720 + i);
    if (city) {
      sp.at = {side * 11.9f, 9.9f, z};
      sp.upright = true;
      if (stands) stands->Box({side * 11.9f, 4.6f, z}, {0.25f, 9.2f, 0.25f}, look.metal);
    } else {
      // Above the sheds' roofs and the stacks' gantry, clear of the overhead line.
      const float x = side * (harbour ? 24.f : 22.f), hub = harbour ? 26.f : 22.f;
      sp.at = {x, hub, z};
      if (stands) {
        stands->Box({x, hub * 0.5f, z + 1.f}, {0.7f, hub, 0.7f}, look.metal);
        stands->Box({x, hub, z + 1.2f}, {1.2f, 1.2f, 2.2f}, Shade(look.metal, 1.2f));
      }
    }
    if (spinners) spinners->push_back(sp);
  }
}

}  // namespace

std::vector<TrackGeometry::Spinner> TrackGeometry::Spinners(const SegmentDef& s, const TrackLook& look) {
  std::vector<Spinner> out;
  LaySpinners(s, look, &out, nullptr);
  return out;
}

ShapeListRef TrackGeometry::Surroundings(const SegmentDef& s, const TrackLook& look) {
  auto out = std::make_shared<ShapeList>();
  if (look.name == "city")
    CitySides(*out, s, look);
  else if (look.name == "harbour")
    HarbourSides(*out, s, look);
  else if (look.name == "sky" || look.name == "skydusk")
    SkySides(*out, s, look);
  else
    YardSides(*out, s, look);
  LaySpinners(s, look, nullptr, out.get());
  return out;
}

// ------------------------------------------------------------------ rail yard by day

void TrackGeometry::YardSides(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const float half = s.length * 0.5f;
  const std::string& k = s.code;
  // Overhead line: masts, cross beams and a wire along each row of masts. Nothing runs
  // along a lane up there: the camera of a flight climbs through this height over the
  // runner's lane, and a wire along it would stand in the middle of the screen.
  if (s.structures.empty() ||
      !std::all_of(s.structures.begin(), s.structures.end(), [](auto& d) { return d.tunnel; }))
    for (float side : {-1.f, 1.f})
      out.Box({side * 12.9f, 13.4f, 0}, {0.06f, 0.06f, s.length}, Shade(look.metal, 0.5f));
  // High enough to pass over the camera that follows a runner on a wagon roof.
  for (float z = 10.f; z < s.length; z += 20.f) {
    if (InTunnel(s, z)) continue;
    for (float side : {-1.f, 1.f}) out.Box({side * 12.9f, 7.1f, z - half}, {0.4f, 14.2f, 0.4f}, look.metal);
    out.Box({0, 14.f, z - half}, {26.2f, 0.35f, 0.35f}, look.metal);
  }
  for (auto [a, b] : OpenStretches(s)) {
    const float cz = (a + b) * 0.5f - half, len = b - a;
    for (float side : {-1.f, 1.f}) {
      const int salt = side < 0 ? 0 : 100;
      out.Box({side * 40.f, -0.12f, cz}, {62.f, 0.2f, len}, look.groundSide);
      // A siding with its own rails and, now and then, a parked wagon.
      out.Box({side * 15.5f, -0.05f, cz}, {4.f, 0.1f, len}, look.ground);
      for (float r : {-1.1f, 1.1f}) out.Box({side * 15.5f + r, 0.15f, cz}, {0.16f, 0.2f, len}, look.rail);
      for (float z = a + 1.f; z < b; z += 2.f)
        out.Box({side * 15.5f, 0.05f, z - half}, {3.2f, 0.1f, 0.45f}, look.sleeper);
      Row(s, a, b, 10.f, 13.f, 4.f, salt + 7, [&](float z0, float z1, int i) {
        if (Vary(k, salt + 40 + i) < 0.45f) return;
        const Color c = PickOf(look.trainBodies, k, salt + 60 + i);
        out.Box({side * 15.5f, 3.0f, (z0 + z1) * 0.5f - half}, {3.8f, 4.4f, z1 - z0}, Shade(c, 0.85f));
        out.Box({side * 15.5f, 5.3f, (z0 + z1) * 0.5f - half}, {3.6f, 0.3f, z1 - z0 - 0.3f}, look.trainRoof);
      });
      // Sheds and warehouses with big doors to the tracks, and a yard light.
      Row(s, a, b, 14.f, 26.f, 5.f, salt + 20, [&](float z0, float z1, int i) {
        const float depth = 10.f + 8.f * Vary(k, salt + 80 + i), h = 7.f + 8.f * Vary(k, salt + 90 + i);
        const float x = side * (18.f + depth * 0.5f), face = side * 18.f, zc = (z0 + z1) * 0.5f - half,
                    w = z1 - z0;
        const Color c = PickOf(look.buildings, k, salt + 30 + i);
        out.Box({x, h * 0.5f, zc}, {depth, h, w}, c);
        out.Box({x, h + 0.6f, zc}, {depth + 0.8f, 1.2f, w + 0.8f}, Shade(c, 0.6f));
        for (float z = z0 + 1.f; z < z1 - 0.5f; z += 1.6f)
          out.Box({face - side * 0.05f, h * 0.5f, z - half}, {0.1f, h - 0.4f, 0.25f}, Shade(c, 0.82f));
        out.Box({face - side * 0.1f, 2.6f, zc}, {0.1f, 5.2f, std::min(6.f, w - 2.f)},
                Shade(look.trainRoof, 0.7f));
        out.Box({face - side * 0.1f, h - 1.2f, zc}, {0.1f, 1.0f, w * 0.6f}, look.accent);
      });
      for (float z = a + 6.f; z < b; z += 30.f) {
        out.Box({side * 13.2f, 5.f, z - half}, {0.3f, 10.f, 0.3f}, look.metal);
        out.Box({side * 13.2f, 10.2f, z - half}, {1.4f, 0.5f, 0.8f}, look.windowLit);
        out.Sphere({side * 12.8f, 3.5f, z - half + 2.f}, 0.35f,
                   Vary(k, static_cast<int>(z)) < 0.5f ? look.neonA : look.neonB, true);
        out.Box({side * 12.8f, 1.8f, z - half + 2.f}, {0.15f, 3.4f, 0.15f}, Shade(look.metal, 0.5f));
      }
      // Trees behind the sheds.
      for (float z = a + 3.f; z < b; z += 7.f + 4.f * Vary(k, static_cast<int>(z) + salt)) {
        const float x = side * (42.f + 14.f * Vary(k, static_cast<int>(z) + 300 + salt));
        const float h = 4.f + 3.f * Vary(k, static_cast<int>(z) + 400);
        out.Cylinder({x, h * 0.5f, z - half}, 0.7f, h, look.trunk);
        out.Ellipsoid({x, h + 1.8f, z - half}, {6.f, 5.f, 6.f}, look.foliage);
        out.Ellipsoid({x + 1.2f, h + 0.6f, z - half + 1.f}, {4.f, 3.5f, 4.f}, Shade(look.foliage, 1.15f));
      }
    }
  }
}

// ------------------------------------------------------------------ city street at dusk

void TrackGeometry::CitySides(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const float half = s.length * 0.5f;
  const std::string& k = s.code;
  for (auto [a, b] : OpenStretches(s)) {
    const float cz = (a + b) * 0.5f - half, len = b - a;
    for (float side : {-1.f, 1.f}) {
      const int salt = side < 0 ? 0 : 100;
      out.Box({side * 13.f, 0.15f, cz}, {1.f, 0.3f, len}, look.groundSide);
      out.Box({side * 30.f, -0.1f, cz}, {34.f, 0.2f, len}, Shade(look.ground, 1.2f));
      // A row of houses: lit windows, a shop with a neon band, something on the roof.
      Row(s, a, b, 9.f, 17.f, 0.6f, salt, [&](float z0, float z1, int i) {
        const float h = 14.f + 28.f * Vary(k, salt + 10 + i), depth = 14.f;
        const float face = side * 13.5f, x = side * (13.5f + depth * 0.5f), zc = (z0 + z1) * 0.5f - half,
                    w = z1 - z0;
        const Color c = PickOf(look.buildings, k, salt + 20 + i);
        out.Box({x, h * 0.5f, zc}, {depth, h, w}, c);
        out.Box({x, h + 0.3f, zc}, {depth + 0.4f, 0.6f, w + 0.4f}, Shade(c, 0.7f));
        const float fx = face - side * 0.06f;
        out.Box({fx, 1.9f, zc}, {0.08f, 2.4f, w - 1.4f}, look.windowLit, true);  // shop window
        out.Box({fx - side * 0.05f, 3.7f, zc}, {0.08f, 0.5f, w - 1.f},
                Vary(k, salt + 30 + i) < 0.5f ? look.neonA : look.neonB, true);
        int n = 0;
        for (float y = 6.f; y < h - 1.5f; y += 3.2f)
          for (float z = z0 + 1.5f; z < z1 - 1.f; z += 2.6f, ++n) {
            const bool lit = Vary(k, salt * 7 + i * 131 + n) < 0.55f;
            out.Box({fx, y, z - half}, {0.08f, 1.7f, 1.3f}, lit ? look.windowLit : look.windowDark, lit);
          }
        const float roof = Vary(k, salt + 40 + i);
        if (roof < 0.3f) {
          out.Cylinder({x, h + 2.4f, zc}, 3.f, 3.2f, Shade(look.trunk, 1.3f));
          for (float dx : {-1.f, 1.f}) out.Box({x + dx, h + 0.9f, zc}, {0.2f, 1.8f, 0.2f}, look.metal);
        } else if (roof < 0.55f) {
          out.Box({x, h + 4.f, zc}, {0.15f, 8.f, 0.15f}, look.metal);
          out.Sphere({x, h + 8.1f, zc}, 0.4f, look.neonA, true);
        }
      });
      // Street lamps and trees along the pavement.
      for (float z = a + 8.f; z < b; z += 16.f) {
        out.Box({side * 12.9f, 3.8f, z - half}, {0.25f, 7.6f, 0.25f}, look.metal);
        out.Box({side * 12.3f, 7.55f, z - half}, {1.4f, 0.18f, 0.2f}, look.metal);
        out.Ellipsoid({side * 11.7f, 7.35f, z - half}, {0.8f, 0.4f, 0.8f}, look.windowLit, true);
      }
      for (float z = a + 14.f; z < b - 2.f; z += 24.f) {
        out.Cylinder({side * 13.f, 1.6f, z - half}, 0.4f, 3.2f, look.trunk);
        out.Ellipsoid({side * 13.f, 4.4f, z - half}, {3.4f, 3.8f, 3.4f}, look.foliage);
      }
      // Far towers, dark against the evening sky with a few lit floors.
      Row(s, a, b, 8.f, 14.f, 6.f, salt + 50, [&](float z0, float z1, int i) {
        const float h = 40.f + 40.f * Vary(k, salt + 60 + i),
                    x = side * (52.f + 16.f * Vary(k, salt + 70 + i));
        const float zc = (z0 + z1) * 0.5f - half;
        out.Box({x, h * 0.5f, zc}, {12.f, h, z1 - z0}, Shade(look.buildings[0], 0.55f));
        for (int f = 0; f < 5; ++f)
          out.Box({x - side * 6.05f, h * (0.3f + 0.12f * static_cast<float>(f)), zc},
                  {0.1f, 0.8f, (z1 - z0) * 0.7f}, look.windowLit, true);
      });
    }
  }
}

// ------------------------------------------------------------------ harbour

void TrackGeometry::HarbourSides(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const float half = s.length * 0.5f;
  const std::string& k = s.code;
  for (auto [a, b] : OpenStretches(s)) {
    const float cz = (a + b) * 0.5f - half, len = b - a;
    // Sea side: quay edge, bollards, water, a moored ship or a quay crane.
    // The quay edge lies beyond the outer lane.
    out.Box({-13.1f, -1.4f, cz}, {1.2f, 2.8f, len}, look.wall);
    out.Box({-13.1f, 0.02f, cz}, {1.2f, 0.05f, len}, look.kerb);
    out.Box({-78.7f, -2.6f, cz}, {130.f, 0.2f, len}, look.water);
    for (float z = a + 4.f; z < b; z += 8.f)
      out.Cylinder({-13.f, 0.4f, z - half}, 0.7f, 0.8f, Shade(look.trainTrim, 1.f));
    if (len >= 36.f) {
      const float hull = std::min(len - 4.f, 70.f), hz = cz;
      const Color hc = PickOf(look.trainBodies, k, 1);
      out.Box({-34.f, 1.5f, hz}, {16.f, 8.f, hull}, hc);
      out.Box({-34.f, -1.7f, hz}, {16.2f, 1.6f, hull + 0.1f}, Color::FromBytes(170, 40, 36));
      out.Box({-34.f, 5.7f, hz}, {15.f, 0.4f, hull - 1.f}, Shade(look.trainTrim, 1.2f));
      out.Box({-34.f, 10.f, hz + hull * 0.38f}, {12.f, 8.f, hull * 0.2f}, Color::FromBytes(245, 245, 240));
      for (float y = 7.5f; y < 13.f; y += 2.2f)
        out.Box({-27.9f, y, hz + hull * 0.38f}, {0.1f, 0.9f, hull * 0.16f}, look.windowDark);
      out.Cylinder({-34.f, 16.5f, hz + hull * 0.42f}, 2.4f, 5.f, look.accent);
      for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 3; ++r)
          out.Box({-40.f + 3.f * static_cast<float>(r),
                   7.2f + 2.6f * static_cast<float>(VaryPick(k, c * 3 + r, 2)),
                   hz - hull * 0.35f + 6.4f * static_cast<float>(c)},
                  {2.6f, 2.5f, 6.f}, PickOf(look.blocks, k, 500 + c * 3 + r));
    } else {
      // A ship-to-shore crane whose boom reaches over the lanes.
      for (float x : {-14.5f, -23.5f})
        for (float dz : {-5.f, 5.f}) out.Box({x, 15.f, cz + dz}, {1.f, 30.f, 1.f}, look.metal);
      out.Box({-19.f, 28.f, cz}, {10.f, 1.2f, 11.f}, look.metal);
      out.Box({-25.5f, 32.f, cz}, {70.f, 2.f, 2.5f}, look.metal);
      out.Box({-15.5f, 29.5f, cz + 2.f}, {3.f, 2.5f, 2.5f}, Color::FromBytes(240, 240, 236));
      for (float x = -53.5f; x < 8.5f; x += 6.f)
        out.Box({x, 33.6f, cz}, {0.3f, 1.2f, 2.4f}, Shade(look.metal, 0.8f));
    }
    // Land side: the container yard.
    out.Box({40.f, -0.1f, cz}, {62.f, 0.2f, len}, look.groundSide);
    for (int row = 0; row < 6; ++row) {
      const float x = 12.5f + 3.f * static_cast<float>(row) + (row >= 3 ? 2.f : 0.f);
      int n = 0;
      for (float z = a + 0.4f; z + 6.f <= b; z += 6.4f, ++n) {
        const int high = VaryPick(k, row * 97 + n, 5);
        for (int level = 0; level < high; ++level) {
          const Color c = PickOf(look.blocks, k, row * 31 + n * 7 + level);
          out.Box({x, 1.3f + 2.62f * static_cast<float>(level), z + 3.f - half}, {2.5f, 2.6f, 6.f}, c);
          out.Box({x - 1.26f, 1.3f + 2.62f * static_cast<float>(level), z + 3.f - half}, {0.03f, 2.2f, 5.6f},
                  Shade(c, 0.7f));
        }
      }
    }
    // A yard gantry over the stacks and a light mast.
    const float gz = cz + (Vary(k, 9) - 0.5f) * len * 0.5f;
    for (float x : {12.f, 31.f}) out.Box({x, 9.f, gz}, {1.f, 18.f, 1.f}, look.gantry);
    out.Box({21.f, 18.5f, gz}, {21.f, 1.4f, 1.6f}, look.gantry);
    out.Box({21.f, 17.f, gz}, {3.f, 2.f, 2.4f}, Color::FromBytes(240, 240, 236));
    for (float z = a + 10.f; z < b; z += 35.f) {
      out.Box({11.f, 9.f, z - half}, {0.4f, 18.f, 0.4f}, look.trainTrim);
      out.Box({11.f, 18.2f, z - half}, {2.4f, 0.6f, 1.f}, look.windowLit, true);
    }
  }
}

// ------------------------------------------------------------------ road above the clouds

void TrackGeometry::SkySides(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const float half = s.length * 0.5f;
  const std::string& k = s.code;
  const Color cloud = look.groundSide, shadow = Shade(look.groundSide, 0.85f);
  for (float z = 4.f; z < s.length; z += 9.f) {
    for (float side : {-1.f, 1.f}) {
      const int i = static_cast<int>(z) + (side < 0 ? 0 : 1000);
      const float x = side * (14.f + 30.f * Vary(k, i)), y = -10.f + 12.f * Vary(k, i + 1), zc = z - half;
      const float size = 5.f + 6.f * Vary(k, i + 2);
      out.Ellipsoid({x, y, zc}, {size * 1.6f, size, size * 1.4f}, cloud);
      out.Ellipsoid({x + side * size * 0.6f, y - size * 0.2f, zc + size * 0.5f},
                    {size * 1.2f, size * 0.8f, size}, shadow);
      out.Ellipsoid({x - side * size * 0.5f, y + size * 0.25f, zc - size * 0.4f}, {size, size * 0.9f, size},
                    cloud);
    }
    // The sea of clouds far below the road.
    out.Ellipsoid({(Vary(k, static_cast<int>(z) + 50) - 0.5f) * 30.f, -30.f, z - half}, {40.f, 8.f, 14.f},
                  shadow);
  }
  // Now and then a rainbow arch far over the road.
  if (Vary(k, 77) < 0.3f) {
    const Color bands[] = {Color::FromBytes(255, 80, 80),  Color::FromBytes(255, 170, 60),
                           Color::FromBytes(255, 240, 90), Color::FromBytes(90, 220, 110),
                           Color::FromBytes(80, 160, 255), Color::FromBytes(170, 100, 240)};
    for (int band = 0; band < 6; ++band) {
      const float r = 34.f - 0.9f * static_cast<float>(band);
      for (int step = 0; step <= 48; ++step) {
        const float t = 3.14159265f * static_cast<float>(step) / 48.f;
        out.Box({std::cos(t) * r, std::sin(t) * r - 12.f, 0}, {2.3f, 0.9f, 0.6f}, bands[band], true);
      }
    }
  }
  // Floating islands on the horizon.
  for (float side : {-1.f, 1.f}) {
    const float x = side * (60.f + 20.f * Vary(k, side < 0 ? 5 : 6)), zc = (Vary(k, 8) - 0.5f) * s.length;
    out.Ellipsoid({x, -6.f, zc}, {24.f, 10.f, 20.f}, Shade(look.trunk, 0.9f));
    out.Ellipsoid({x, -1.f, zc}, {24.f, 3.f, 20.f}, look.foliage);
    out.Cylinder({x + 4.f, 3.f, zc}, 1.f, 6.f, look.trunk);
    out.Ellipsoid({x + 4.f, 7.f, zc}, {6.f, 5.f, 6.f}, Shade(look.foliage, 1.2f));
  }
}

}  // namespace zk

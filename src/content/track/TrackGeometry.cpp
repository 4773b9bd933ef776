/*
 * Generates the shapes of the track from its definitions: ground, road pieces, tunnels and
 * bridges, obstacles, walls and pickups, with solids beside those that stop or carry the runner. A
 * maker such as Obstacle fills a new ShapeList in the object's local space and returns it as a
 * shared pointer. Deck lays the lanes between the gaps and then has Rails and Structures add to
 * the same list. Segment definitions measure z from the segment's start, so half the length is
 * subtracted to centre them. CollectGround turns shapes back into boxes measured from the start,
 * for the hole check.
 */
#include "content/track/TrackGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zk {

namespace {

// Alpha is kept, and channels stop at 1: a red of 0.95 shaded by 1.1 gives 1, not 1.045.
Color Shade(Color c, float k) {
  return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a};
}

float LaneX(int lane) { return static_cast<float>(lane) * TrackGeometry::kLaneWidth; }

// The ranges run from the segment's start and come out in the order of the definition, so they may
// be unsorted or overlap.
std::vector<std::pair<float, float>> GapsOf(const SegmentDef& s, int lane) {
  std::vector<std::pair<float, float>> out;
  for (const GapDef& g : s.gaps)
    if (std::find(g.lanes.begin(), g.lanes.end(), lane) != g.lanes.end())
      out.push_back({g.z, g.z + g.length});
  return out;
}

}  // namespace

// Walks from one end to the other and returns what the covered ranges leave free. Take 0 to 60
// with 10-20, 15-30 and 50-70 covered: 0-10 goes out, at moves to 20 and then 30, 30-50 goes out,
// at reaches 70 and the loop stops, leaving 0-10 and 30-50.
std::vector<std::pair<float, float>> FreeStretches(float from, float to,
                                                   std::vector<std::pair<float, float>> covered) {
  // The single pass works only on ranges in order of their start; the list is a copy, so the
  // caller's stays as it was.
  std::sort(covered.begin(), covered.end());
  std::vector<std::pair<float, float>> out;
  float at = from;
  for (auto [a, b] : covered) {
    // The min matters for a range that begins past the end, which must not stretch the free part
    // beyond to.
    if (a > at) out.push_back({at, std::min(a, to)});
    at = std::max(at, b);
    if (at >= to) break;
  }
  if (at < to) out.push_back({at, to});
  return out;
}

// ------------------------------------------------------------------ ground

ShapeListRef TrackGeometry::Deck(const SegmentDef& s, const TrackLook& look) {
  auto out = std::make_shared<ShapeList>();
  if (s.ground == GroundKind::sky) {
    // The pieces are objects of their own; the deck keeps the glowing rails along the road's edges.
    for (float side : {-1.f, 1.f}) {
      out->Box({side * 8.0f, 0.5f, 0}, {0.3f, 0.3f, s.length}, look.kerb, true);
      for (float z = 2.5f; z < s.length; z += 5.f)
        out->Box({side * 8.0f, 0.1f, z - s.length * 0.5f}, {0.2f, 0.8f, 0.2f}, look.rail);
    }
    // Leaves before any solid, ground rail or structure is added: on the high road the pieces from
    // RoadPieces carry the runner.
    return out;
  }
  const float half = s.length * 0.5f;
  for (int lane = -1; lane <= 1; ++lane) {
    const float x = LaneX(lane);
    // One floor per free stretch, so a gap gets neither floor nor solid. In a segment of 60 with a
    // gap from 20 to 26, the first stretch is centred at 10 - 30 = -20 and the second at 43 - 30 =
    // 13, with lengths 20 and 34.
    for (auto [a, b] : FreeStretches(0, s.length, GapsOf(s, lane))) {
      const float cz = (a + b) * 0.5f - half, len = b - a;
      // The solid's top is at -0.5 + 0.5 = 0, level with the top of the drawn ground.
      out->Solid({x, -0.5f, cz}, {kLaneWidth, 1.0f, len});
      if (s.ground != GroundKind::rails) out->Box({x, -0.3f, cz}, {kLaneWidth, 0.6f, len}, look.ground);
      if (s.ground == GroundKind::rails) {
        // Ballast ridge under the sleepers, a shade lighter than the gravel between tracks.
        // It goes down the ground's full depth between two strips of gravel: a ground
        // top under it would cost the rasteriser most of the lane and never show.
        constexpr float kBallast = 3.8f, kGravel = 0.5f * (kLaneWidth - kBallast);
        // With a lane 5 wide, each strip is 0.6 wide and centred 2.2 from the middle, so it covers
        // 1.9 to 2.5 and meets the ballast's edge at 1.9.
        for (float side : {-1.f, 1.f})
          out->Box({x + side * 0.5f * (kLaneWidth - kGravel), -0.3f, cz}, {kGravel, 0.6f, len}, look.ground);
        out->Box({x, -0.28f, cz}, {kBallast, 0.64f, len}, Shade(look.ground, 1.1f));
        for (float z = a + 0.8f; z < b - 0.2f; z += 1.6f)
          out->Box({x, 0.08f, z - half}, {3.4f, 0.12f, 0.5f},
                   Shade(look.sleeper, 0.9f + 0.2f * Vary(s.code, static_cast<int>(z))));
      } else if (s.ground == GroundKind::quay) {
        // The joints lie on the ground with their top 0.01 above it, since two faces at the same
        // height would flicker.
        for (float z = a + 3.f; z < b; z += 6.f)
          out->Box({x, 0.005f, z - half}, {kLaneWidth, 0.01f, 0.12f}, Shade(look.ground, 0.8f));
      }
    }
    // Over a gap the rails run on bare girders: the runner falls between them.
    for (auto [a, b] : GapsOf(s, lane)) {
      // Nothing in this loop adds a solid, which is what lets the runner fall.
      const float cz = (a + b) * 0.5f - half, len = b - a;
      for (float side : {-1.1f, 1.1f}) out->Box({x + side, -0.7f, cz}, {0.5f, 1.4f, len}, look.metal);
      for (float z = a + 1.5f; z < b; z += 3.f)
        out->Box({x, -1.2f, z - half}, {2.6f, 0.3f, 0.3f}, Shade(look.metal, 0.8f));
      out->Box({x, -9.f, cz}, {kLaneWidth, 0.2f, len}, look.water);
    }
  }
  // Shoulders, the outer lanes beyond them, and lane separators. A swipe outwards from
  // lane -1 or +1 takes the runner to x = -10 or +10, still inside the world: the outer
  // lanes are solid along the whole segment (gaps and bridges included), like the ground
  // drawn there.
  for (float side : {-1.f, 1.f}) {
    const float x = side * (1.5f * kLaneWidth + 0.5f);
    out->Box({x, -0.25f, 0}, {1.0f, 0.5f, s.length},
             s.ground == GroundKind::street ? look.kerb : Shade(look.ground, 0.9f));
    // With a lane 5 wide the solid covers x 7.5 to 12.5, while the drawn box is 4 wide and centred
    // at 10.5, from 8.5 to 12.5; the shoulder fills the strip from 7.5 to 8.5.
    const float outer = side * 2.f * kLaneWidth;
    out->Solid({outer, -0.5f, 0}, {kLaneWidth, 1.0f, s.length});
    out->Box({outer + side * 0.5f, -0.3f, 0}, {kLaneWidth - 1.f, 0.6f, s.length}, Shade(look.ground, 0.95f));
    if (s.ground == GroundKind::street)
      for (float z = 3.f; z < s.length; z += 6.f)
        out->Box({side * 0.5f * kLaneWidth, 0.01f, z - half}, {0.22f, 0.02f, 3.f}, look.laneMark);
    if (s.ground == GroundKind::quay) {
      out->Box({side * 0.5f * kLaneWidth, 0.01f, 0}, {0.25f, 0.02f, s.length}, look.laneMark);
      out->Box({x, 0.01f, 0}, {0.3f, 0.02f, s.length}, look.kerb);
    }
  }
  Rails(*out, s, look);
  Structures(*out, s, look);
  return out;
}

void TrackGeometry::CollectGround(const ShapeList& shapes, Vector3 offset, float segmentLength,
                                  std::vector<GroundBox>& drawn, std::vector<GroundBox>& solid) {
  // Half the length moves a centred box back to the segment's start: in a segment of 60, a box
  // centred at z -20 and 20 long spans -30 to -10, which becomes 0 to 20. The last value of a
  // GroundBox is the height of its top.
  const float half = 0.5f * segmentLength;
  auto box = [&](Vector3 c, Vector3 size) {
    c = c + offset;
    return GroundBox{c.x - 0.5f * size.x, c.x + 0.5f * size.x, c.z - 0.5f * size.z + half,
                     c.z + 0.5f * size.z + half, c.y + 0.5f * size.y};
  };
  // Round shapes and ramps are props, not ground; a tilted solid carries nothing flat.
  for (const Shape& sh : shapes.shapes)
    if (sh.kind == ShapeKind::box) drawn.push_back(box(sh.center, sh.size));
  for (const SolidBox& b : shapes.solids)
    if (b.pitch == 0) solid.push_back(box(b.center, b.size));
}

// Runs the hole check without making meshes. It has to gather the same shapes as MakeParts does:
// the deck, the road pieces on the high road, and the surroundings where there is scenery.
std::vector<std::string> TrackGeometry::GroundHoles(const SegmentDef& s, const TrackLook& look) {
  std::vector<GroundBox> drawn, solid;
  CollectGround(*Deck(s, look), {}, s.length, drawn, solid);
  if (s.ground == GroundKind::sky)
    for (const auto& [at, piece] : RoadPieces(s, look)) CollectGround(*piece, at, s.length, drawn, solid);
  if (s.scenery) CollectGround(*Surroundings(s, look), {}, s.length, drawn, solid);
  return TrackCheck::GroundHoles(s, drawn, solid);
}

void TrackGeometry::Rails(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const bool tram = s.ground == GroundKind::street;
  for (int lane = -1; lane <= 1; ++lane)
    for (float side : {-1.1f, 1.1f}) {
      if (tram)
        out.Box({LaneX(lane) + side, 0.01f, 0}, {0.14f, 0.03f, s.length}, look.rail);
      else
        out.Box({LaneX(lane) + side, 0.22f, 0}, {0.16f, 0.2f, s.length}, look.rail);
    }
}

std::vector<std::pair<Vector3, ShapeListRef>> TrackGeometry::RoadPieces(const SegmentDef& s,
                                                                        const TrackLook& look) {
  std::vector<std::pair<Vector3, ShapeListRef>> out;
  auto piece = std::make_shared<ShapeList>();
  const float len = kPieceLength - 0.1f;
  piece->Box({0, -0.4f, 0}, {kLaneWidth - 0.2f, 0.8f, len}, look.ground);
  piece->Box({0, 0.01f, 0}, {kLaneWidth - 1.4f, 0.02f, len - 1.2f}, Shade(look.ground, 1.08f));
  piece->Box({0, 0.025f, 0}, {0.5f, 0.02f, 1.2f}, look.sleeper);
  for (float side : {-1.f, 1.f})
    piece->Box({side * (kLaneWidth * 0.5f - 0.3f), 0.06f, 0}, {0.25f, 0.12f, len}, look.kerb, true);
  piece->Box({0, -1.0f, 0}, {kLaneWidth - 1.0f, 0.4f, len - 1.0f}, look.sleeper);
  // The solid matches the first box; the other boxes are only drawn.
  piece->Solid({0, -0.4f, 0}, {kLaneWidth - 0.2f, 0.8f, len});
  const float half = s.length * 0.5f;
  // Only whole pieces are placed: with pieces of 5, a stretch of 12 gets two and its last 2 units
  // stay open. The small tolerance keeps rounding from dropping the last piece of a stretch that
  // fits exactly. All entries share one shape list.
  for (int lane = -1; lane <= 1; ++lane)
    for (auto [a, b] : FreeStretches(0, s.length, GapsOf(s, lane)))
      for (float z = a; z + kPieceLength <= b + 1e-3f; z += kPieceLength)
        out.push_back({{LaneX(lane), 0, z + kPieceLength * 0.5f - half}, piece});
  return out;
}

// Adds drawn boxes only; the floor inside a tunnel or on a bridge is the deck's own.
void TrackGeometry::Structures(ShapeList& out, const SegmentDef& s, const TrackLook& look) {
  const float half = s.length * 0.5f;
  for (const StructureDef& d : s.structures) {
    const float cz = d.z + d.length * 0.5f - half;
    if (d.tunnel) {
      const Color wall = Shade(look.wall, 0.8f);
      // The bore is wide enough for the outer lanes.
      for (float side : {-1.f, 1.f}) {
        // The inner face is at 13.5 - 0.75 = 12.75, just past the outer lane's edge, which is at
        // 12.5 for lanes 5 wide.
        out.Box({side * 13.5f, 6.f, cz}, {1.5f, 12.f, d.length}, wall);
        out.Box({side * 12.6f, 1.0f, cz}, {0.4f, 2.0f, d.length}, look.wallTop);
        for (float z = d.z + 4.f; z < d.z + d.length; z += 8.f)
          out.Box({side * 12.7f, 8.5f, z - half}, {0.3f, 0.5f, 1.6f}, look.windowLit, true);
      }
      // The ceiling's 28.5 equals the distance between the outer faces of the walls, twice 14.25,
      // and its underside at 12 rests on their tops.
      out.Box({0, 12.5f, cz}, {28.5f, 1.f, d.length}, Shade(wall, 0.7f));
      // Portals at both mouths, wider and taller than the bore.
      for (float z : {d.z, d.z + d.length}) {
        out.Box({0, 14.f, z - half}, {32.f, 4.f, 1.4f}, look.wall);
        for (float side : {-1.f, 1.f}) out.Box({side * 15.f, 7.f, z - half}, {3.f, 14.f, 1.4f}, look.wall);
        out.Box({0, 12.3f, z - half - 0.75f}, {28.f, 0.5f, 0.1f}, look.accent, true);
      }
    } else {
      // Railings outside the outer lanes.
      for (float side : {-1.f, 1.f}) {
        out.Box({side * 12.8f, 1.3f, cz}, {0.25f, 0.2f, d.length}, look.metal);
        out.Box({side * 12.8f, 0.6f, cz}, {0.15f, 0.12f, d.length}, look.metal);
        // The tolerance lets the last post stand exactly on the end: a bridge of 12 gets posts at
        // 0, 3, 6, 9 and 12.
        for (float z = d.z; z <= d.z + d.length + 1e-3f; z += 3.f)
          out.Box({side * 12.8f, 0.65f, z - half}, {0.2f, 1.3f, 0.2f}, look.metal);
        // Side girder and the river or harbour water far below.
        out.Box({side * 12.6f, -1.6f, cz}, {0.8f, 2.4f, d.length}, Shade(look.metal, 0.7f));
      }
      out.Box({0, -12.f, cz}, {160.f, 0.2f, d.length}, look.water);
      for (float z = d.z + 5.f; z < d.z + d.length; z += 20.f)
        out.Box({0, -6.5f, z - half}, {6.f, 11.f, 3.f}, Shade(look.wall, 0.9f));
    }
  }
}

// ------------------------------------------------------------------ obstacles

ShapeListRef TrackGeometry::Obstacle(const ObstacleDef& o, const TrackLook& look, int seed) {
  // Shapes are centred along z, with the ground at y = 0 and the side the runner meets at -z. What
  // is drawn and what stops the runner are set separately: a barrier's solid takes the full length
  // even where the drawn part is thinner.
  auto out = std::make_shared<ShapeList>();
  ShapeList& s = *out;
  const float len = o.length, w = kBodyWidth, half = len * 0.5f;
  // Variants count from 1, and 0 or less means none: variant 2 gives pick 1, while without one the
  // seed decides.
  const int pick = o.variant > 0 ? o.variant - 1 : seed;
  // Read for every kind of obstacle, so trainBodies must hold at least one colour. The remainder
  // wraps large picks: 7 with three colours gives entry 1.
  const Color body = look.trainBodies[static_cast<size_t>(pick) % look.trainBodies.size()];
  switch (o.kind) {
    case ObstacleKind::train:
    case ObstacleKind::moving: {
      // Cars of about 12 units, bogies underneath, a flat roof to run on.
      const int cars = std::max(1, static_cast<int>(std::round(len / 12.f)));
      // A length of 30 rounds 2.5 up to 3 cars of 10, and a length of 5 rounds to 0, which the max
      // lifts to 1, so this never divides by zero.
      const float carLen = len / static_cast<float>(cars);
      for (int c = 0; c < cars; ++c) {
        const float cz = -half + carLen * (static_cast<float>(c) + 0.5f);
        const float bodyLen = carLen - 0.5f;
        s.Box({0, 3.05f, cz}, {w, 4.3f, bodyLen}, body);
        s.Box({0, 5.35f, cz}, {w - 0.3f, 0.3f, bodyLen - 0.2f}, look.trainRoof);
        s.Box({0, 0.6f, cz}, {w - 1.0f, 0.6f, bodyLen - 1.f}, Shade(look.trainRoof, 0.5f));
        for (float bz : {-bodyLen * 0.5f + 1.8f, bodyLen * 0.5f - 1.8f}) {
          s.Box({0, 0.55f, cz + bz}, {w - 0.6f, 0.9f, 2.6f}, Shade(look.trainRoof, 0.4f));
          for (float side : {-1.f, 1.f})
            s.CylinderZ({side * 1.2f, 0.5f, cz + bz}, 0.9f, 0.3f, Shade(look.rail, 0.7f));
        }
        // Windows or ribs along both sides, a trim line under them.
        for (float side : {-1.f, 1.f}) {
          s.Box({side * (w * 0.5f + 0.01f), 2.1f, cz}, {0.04f, 0.25f, bodyLen}, look.trainTrim);
          for (float z = -bodyLen * 0.5f + 1.5f; z < bodyLen * 0.5f - 1.f; z += 2.2f)
            s.Box({side * (w * 0.5f + 0.02f), 3.6f, cz + z}, {0.04f, 1.3f, 1.4f}, look.trainWindow,
                  look.lampsLit);
        }
        if (look.name == "city") s.Box({0, 5.9f, cz}, {1.6f, 0.5f, 0.2f}, look.metal);  // tram pantograph
      }
      // The front seen by the runner: a windscreen, and a stripe of colour.
      s.Box({0, 3.9f, -half - 0.02f}, {w - 0.8f, 1.4f, 0.04f}, look.trainWindow,
            o.kind == ObstacleKind::moving);
      s.Box({0, 1.9f, -half - 0.02f}, {w, 0.5f, 0.05f}, look.accent);
      // One solid spans all the cars, so the runner does not drop into the half unit left between
      // their bodies.
      s.Solid({0, kRoofHeight * 0.5f, 0}, {w, kRoofHeight, len});
      break;
    }
    case ObstacleKind::ramp: {
      s.Wedge({0, kRoofHeight * 0.5f, 0}, {w, kRoofHeight, len}, look.metal);
      // The stripes climb with the ramp: (z + half) / len runs from 0 to 1 along it, so at the
      // middle a stripe lies at half the roof height.
      for (float z = -half + 1.f; z < half; z += 2.f)
        s.Box({0, (z + half) / len * kRoofHeight + 0.05f, z}, {w - 0.6f, 0.08f, 0.5f}, look.accent);
      for (float side : {-1.f, 1.f})
        s.Box({side * (w * 0.5f - 0.1f), 1.0f, half - 1.0f}, {0.2f, 2.0f, 2.0f}, Shade(look.metal, 0.6f));
      // A sloped solid: the physics layer tilts this box by its pitch.
      s.Solid({0, kRoofHeight * 0.5f - 0.3f, 0}, {w, 0.6f, std::sqrt(len * len + kRoofHeight * kRoofHeight)});
      // Solid adds an upright box, so the pitch is set on the entry just pushed, before another
      // solid is added. A positive turn about x lowers the +z end, hence the minus sign: a ramp as
      // long as it is high gets -45 degrees.
      s.solids.back().pitch = -std::atan2(kRoofHeight, len) * 180.f / 3.14159265f;
      break;
    }
    case ObstacleKind::low: {
      for (float side : {-1.f, 1.f})
        s.Box({side * (w * 0.5f - 0.2f), 0.8f, 0}, {0.3f, 1.6f, 0.3f}, look.metal);
      const int stripes = 6;
      // Six equal stripes in two alternating colours: with w = 3 each is 0.5 wide and the first is
      // centred at -1.5 + 0.25 = -1.25.
      for (int i = 0; i < stripes; ++i)
        s.Box({-w * 0.5f + w * (static_cast<float>(i) + 0.5f) / stripes, 1.3f, 0},
              {w / stripes, 0.55f, std::min(len, 0.5f)}, i % 2 ? look.barrierB : look.barrierA);
      s.Box({0, 0.5f, 0}, {w, 0.2f, std::min(len, 0.4f)}, look.barrierA);
      if (look.lampsLit)
        for (float side : {-1.f, 1.f}) s.Sphere({side * (w * 0.5f - 0.2f), 1.75f, 0}, 0.3f, look.neonA, true);
      s.Solid({0, 0.8f, 0}, {w, 1.6f, len});
      break;
    }
    case ObstacleKind::high: {
      // A sign board on tall posts: too high to jump, open below for a roll.
      for (float side : {-1.f, 1.f})
        s.Box({side * (w * 0.5f + 0.1f), 3.4f, 0}, {0.3f, 6.8f, 0.3f}, look.gantry);
      s.Box({0, 4.35f, 0}, {w, 4.3f, std::min(len, 0.5f)}, look.sign);
      s.Box({0, 4.35f, -std::min(len, 0.5f) * 0.5f - 0.02f}, {w - 0.6f, 0.5f, 0.04f}, look.signMark,
            look.lampsLit);
      s.Box({0, 3.3f, -std::min(len, 0.5f) * 0.5f - 0.02f}, {w - 1.4f, 0.3f, 0.04f}, look.signMark);
      s.Box({0, 2.3f, 0}, {w, 0.2f, std::min(len, 0.6f)}, look.barrierA);
      // Spans y 2.2 to 6.5, the same as the board, and leaves the room below free.
      s.Solid({0, 4.35f, 0}, {w, 4.3f, len});
      break;
    }
    case ObstacleKind::block: {
      const Color c = look.blocks[static_cast<size_t>(pick) % look.blocks.size()];
      const float h = 8.0f;
      const int levels = 3;
      for (int i = 0; i < levels; ++i) {
        // The middle level takes the next colour of the list, wrapping at its end; the list must
        // not be empty.
        const Color ci = i == 1 ? look.blocks[static_cast<size_t>(pick + 1) % look.blocks.size()] : c;
        s.Box({0, h / levels * (static_cast<float>(i) + 0.5f), 0}, {w + 0.3f, h / levels - 0.08f, len}, ci);
        for (float x = -w * 0.5f + 0.4f; x < w * 0.5f; x += 0.6f)
          s.Box({x, h / levels * (static_cast<float>(i) + 0.5f), -len * 0.5f - 0.02f},
                {0.08f, h / levels - 0.4f, 0.04f}, Shade(ci, 0.75f));
      }
      s.Solid({0, h * 0.5f, 0}, {w, h, len});
      break;
    }
    case ObstacleKind::slow: {
      for (int i = 0; i < 5; ++i) {
        const float x = -w * 0.4f + w * 0.2f * static_cast<float>(i);
        // The scatter along z is keyed by the seed, so obstacles with different seeds can differ,
        // while the sizes are keyed by i alone.
        s.Sphere({x, 0.25f, (Vary(std::to_string(seed), i) - 0.5f) * len * 0.5f},
                 1.1f + 0.4f * Vary("soft", i), look.soft);
      }
      s.Solid({0, 0.3f, 0}, {w, 0.6f, len});
      break;
    }
  }
  return out;
}

ShapeListRef TrackGeometry::Lamps(const ObstacleDef& o, const TrackLook& look) {
  auto out = std::make_shared<ShapeList>();
  // Just in front of the face that Obstacle draws at -z, so that the lamps are not buried in the
  // body.
  const float front = -o.length * 0.5f - 0.08f;
  for (float side : {-1.f, 1.f}) {
    out->Sphere({side * 1.4f, 1.3f, front}, 0.6f, {1.f, 0.97f, 0.8f, 1.f}, true);
    out->Box({side * 1.4f, 5.0f, front}, {0.5f, 0.3f, 0.1f}, look.neonA, true);
  }
  out->Box({0, 1.3f, front - 0.05f}, {3.6f, 1.2f, 0.02f}, {1.f, 0.95f, 0.7f, 0.35f}, true);
  return out;
}

ShapeListRef TrackGeometry::Wall(const WallDef& d, const TrackLook& look) {
  auto out = std::make_shared<ShapeList>();
  const float h = 6.f;
  out->Box({0, h * 0.5f, 0}, {0.8f, h, d.length}, look.wall);
  out->Box({0, h + 0.15f, 0}, {1.0f, 0.3f, d.length}, look.wallTop);
  // A wall that can be ridden carries a band of bright paint along its face.
  if (d.supportSkis) {
    // Paint goes on the side facing the track: a left wall (side -1) gets +0.41 and a right one
    // -0.41, both 0.01 beyond the wall's half thickness of 0.4.
    const float face = -static_cast<float>(d.side) * 0.41f;
    for (float z = -d.length * 0.5f + 2.f; z < d.length * 0.5f - 1.f; z += 4.f)
      out->Box({face, 2.5f, z}, {0.02f, 1.2f + Vary("wall", static_cast<int>(z)), 3.2f},
               Vary("wallc", static_cast<int>(z)) < 0.5f ? look.neonA : look.neonB, look.lampsLit);
  }
  out->Solid({0, h * 0.5f, 0}, {0.8f, h, d.length});
  return out;
}

// ------------------------------------------------------------------ pickups

ShapeListRef TrackGeometry::Coin(const TrackLook&) {
  // A flat disc facing the runner: a bright rim, a deeper face and a raised mark on
  // both sides, so that even a far coin reads as a coin and not as a blob.
  auto out = std::make_shared<ShapeList>();
  // Each layer is narrower and thicker than the one before it, with depths of 0.16, 0.22 and 0.28,
  // so each stands out 0.03 further on both sides.
  out->CylinderZ({0, 0, 0}, 1.3f, 0.16f, Color::FromBytes(255, 214, 60), true);
  out->CylinderZ({0, 0, 0}, 1.0f, 0.22f, Color::FromBytes(232, 150, 20));
  out->Box({0, 0, 0}, {0.2f, 0.6f, 0.28f}, Color::FromBytes(255, 245, 170), true);
  out->Box({0, 0, 0}, {0.42f, 0.14f, 0.28f}, Color::FromBytes(255, 245, 170), true);
  return out;
}

namespace {
/// The glowing disc every power-up hovers over, in its own colour: a power-up stands
/// out from keys and boxes at a glance, and the colour says which one it is.
void Halo(ShapeList& s, Color color) {
  // The discs get smaller and higher, with tops at -1.02, -0.965 and -0.92, so from above the
  // white one shows only as a ring between diameters 1.2 and 1.4.
  s.Cylinder({0, -1.05f, 0}, 2.0f, 0.06f, color, true);
  s.Cylinder({0, -1.0f, 0}, 1.4f, 0.07f, Color::White(), true);
  s.Cylinder({0, -0.96f, 0}, 1.2f, 0.08f, color, true);
}
}  // namespace

// Models are built around the pickup's origin and carry no solids; touching one is left to the
// trigger from AddPickupTrigger. A kind without a case gives an empty list.
ShapeListRef TrackGeometry::Pickup(TypeItems kind, const TrackLook& look) {
  auto out = std::make_shared<ShapeList>();
  ShapeList& s = *out;
  const Color gold = Color::FromBytes(255, 200, 40), white = Color::White();
  switch (kind) {
    case TypeItems::coin: return Coin(look);
    case TypeItems::key:
      s.CylinderZ({0, 0.5f, 0}, 0.9f, 0.2f, gold).Box({0, -0.3f, 0}, {0.22f, 1.2f, 0.2f}, gold);
      s.Box({0.25f, -0.6f, 0}, {0.35f, 0.18f, 0.2f}, gold).Box({0.25f, -0.85f, 0}, {0.3f, 0.18f, 0.2f}, gold);
      break;
    case TypeItems::sneaker: {
      // A high-top shoe on a thick spring sole, with a wing at the heel: the high jump.
      const Color shoe = Color::FromBytes(40, 220, 120);
      s.Box({0, -0.15f, 0.15f}, {0.7f, 0.45f, 1.3f}, shoe);
      s.Box({0, 0.3f, -0.3f}, {0.66f, 0.7f, 0.6f}, shoe);
      s.Box({0, -0.5f, 0.1f}, {0.76f, 0.2f, 1.45f}, white);
      s.Cylinder({0, -0.72f, -0.35f}, 0.35f, 0.3f, Color::FromBytes(255, 230, 60), true);
      for (float side : {-1.f, 1.f}) {
        s.Box({side * 0.42f, 0.45f, -0.55f}, {0.06f, 0.5f, 0.25f}, white);
        s.Box({side * 0.42f, 0.62f, -0.8f}, {0.06f, 0.3f, 0.35f}, white);
      }
      Halo(s, shoe);
      break;
    }
    case TypeItems::magnet:
      for (float side : {-1.f, 1.f}) {
        s.Box({side * 0.45f, 0.1f, 0}, {0.35f, 1.0f, 0.35f}, Color::FromBytes(230, 40, 40));
        s.Box({side * 0.45f, -0.55f, 0}, {0.36f, 0.3f, 0.36f}, Color::FromBytes(210, 210, 220));
      }
      s.Box({0, 0.65f, 0}, {1.25f, 0.35f, 0.35f}, Color::FromBytes(230, 40, 40));
      Halo(s, Color::FromBytes(230, 40, 40));
      break;
    case TypeItems::jetpack:
      for (float side : {-1.f, 1.f}) {
        s.Cylinder({side * 0.35f, 0, 0}, 0.6f, 1.4f, Color::FromBytes(200, 200, 210));
        s.Cylinder({side * 0.35f, -0.8f, 0}, 0.4f, 0.3f, Color::FromBytes(255, 140, 30), true);
      }
      s.Box({0, 0.1f, 0.2f}, {1.2f, 0.9f, 0.3f}, Color::FromBytes(220, 40, 40));
      Halo(s, Color::FromBytes(255, 150, 40));
      break;
    case TypeItems::trampoline:
      s.Cylinder({0, -0.9f, 0}, 3.6f, 0.5f, Color::FromBytes(40, 90, 200));
      s.Cylinder({0, -0.6f, 0}, 3.0f, 0.12f, Color::FromBytes(240, 60, 50));
      for (int i = 0; i < 4; ++i) {
        // Legs stand a quarter turn apart, starting at 45 degrees: the first is at about x 1.13, z
        // 1.13.
        const float a = static_cast<float>(i) * 1.5708f + 0.785f;
        s.Cylinder({std::cos(a) * 1.6f, -1.15f, std::sin(a) * 1.6f}, 0.2f, 0.5f, look.metal);
      }
      break;
    case TypeItems::xpoint: {
      // A purple badge with a big "2" on both faces.
      const Color badge = Color::FromBytes(170, 60, 230);
      s.CylinderZ({0, 0, 0}, 1.7f, 0.25f, badge);
      // The badge's faces are at 0.125, so strokes centred at 0.15 and 0.06 deep stand out 0.055.
      // Three bars, joined at +x above and at -x below, draw the digit.
      for (float face : {-0.15f, 0.15f}) {
        const float z = face;
        s.Box({0, 0.42f, z}, {0.7f, 0.16f, 0.06f}, white, true);
        s.Box({0.27f, 0.22f, z}, {0.16f, 0.4f, 0.06f}, white, true);
        s.Box({0, 0, z}, {0.7f, 0.16f, 0.06f}, white, true);
        s.Box({-0.27f, -0.22f, z}, {0.16f, 0.4f, 0.06f}, white, true);
        s.Box({0, -0.42f, z}, {0.7f, 0.16f, 0.06f}, white, true);
      }
      Halo(s, badge);
      break;
    }
    case TypeItems::hoverboard:
      s.Box({0, 0, 0}, {0.9f, 0.15f, 2.2f}, Color::FromBytes(250, 90, 150));
      s.Box({0, 0.09f, 0}, {0.5f, 0.04f, 1.6f}, Color::FromBytes(255, 240, 80));
      break;
    case TypeItems::scoreBooster:
      s.Sphere({0, 0, 0}, 1.1f, Color::FromBytes(255, 210, 40), true)
          .Box({0, 0, 0}, {1.5f, 0.3f, 0.3f}, white);
      break;
    case TypeItems::headStart:
      s.Cylinder({0, 0, 0}, 0.6f, 1.5f, white).Sphere({0, 0.8f, 0}, 0.6f, Color::FromBytes(230, 40, 40));
      s.Cylinder({0, -0.9f, 0}, 0.4f, 0.3f, Color::FromBytes(255, 150, 30), true);
      break;
    case TypeItems::mysteryBox:
      s.Box({0, 0, 0}, {1.3f, 1.3f, 1.3f}, Color::FromBytes(110, 60, 200));
      // The ribbons are 0.05 larger than the box, so they stand out 0.025 on each side instead of
      // sharing its faces.
      s.Box({0, 0, 0}, {1.35f, 0.25f, 1.35f}, gold).Box({0, 0, 0}, {0.25f, 1.35f, 1.35f}, gold);
      break;
    case TypeItems::hoverbike:
      s.Box({0, 0, 0}, {0.8f, 0.5f, 2.0f}, Color::FromBytes(40, 200, 120));
      s.Box({0, 0.5f, -0.7f}, {0.9f, 0.15f, 0.15f}, look.metal)
          .Sphere({0, 0, 1.0f}, 0.5f, Color::FromBytes(80, 220, 255), true);
      Halo(s, Color::FromBytes(80, 220, 255));
      break;
    case TypeItems::balloon:
      // The envelope is above a runner standing in the basket, which hangs from four ropes.
      s.Sphere({0, 4.2f, 0}, 3.6f, Color::FromBytes(240, 70, 60))
          .Cylinder({0, 4.2f, 0}, 3.66f, 0.35f, gold)
          .Sphere({0, 5.9f, 0}, 0.7f, Color::FromBytes(255, 200, 60));
      for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
          s.Box({x, 1.2f, z}, {0.06f, 2.4f, 0.06f}, Color::FromBytes(90, 60, 40));
      s.Box({0, -0.4f, 0}, {1.2f, 0.9f, 1.2f}, Color::FromBytes(150, 100, 50));
      break;
    case TypeItems::missions:
    case TypeItems::challenge:
      s.Sphere({0, 0, 0}, 0.5f, {1, 1, 1, 0.6f}, true);  // the mission's own model is added on each pass
      break;
    case TypeItems::nextGate:
      // The posts are centred on the edges of the 4.6 wide trigger that AddPickupTrigger gives
      // this kind.
      for (float side : {-1.f, 1.f}) s.Box({side * 2.3f, 2.5f, 0}, {0.4f, 5.f, 0.4f}, look.accent, true);
      s.Box({0, 5.1f, 0}, {5.0f, 0.4f, 0.4f}, look.accent, true);
      break;
    case TypeItems::roadBonus:
      s.Cylinder({0, -1.1f, 0}, 3.8f, 0.2f, Color::FromBytes(255, 220, 80), true);
      s.Cylinder({0, -1.0f, 0}, 2.6f, 0.22f, Color::FromBytes(255, 120, 200), true);
      break;
    case TypeItems::boxBonus:
      s.Box({0, 0, 0}, {1.6f, 1.6f, 1.6f}, Color::FromBytes(240, 60, 90));
      s.Box({0, 0, 0}, {1.65f, 0.3f, 1.65f}, gold).Box({0, 0, 0}, {0.3f, 1.65f, 1.65f}, gold);
      s.Sphere({0, 0.95f, 0}, 0.5f, gold);
      break;
    case TypeItems::startTunner:
    case TypeItems::endTunner: break;  // invisible markers
  }
  return out;
}

}  // namespace zk

#include "content/track/TrackMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/track/TrackColliders.h"
#include "content/track/TrackGeometry.h"
#include "platform/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"

namespace zk {

namespace {

enum class Pass { lit, glow, beam };

Pass PassOf(const Shape& s) {
  if (!s.glow) return Pass::lit;
  return s.color.a < 1.f ? Pass::beam : Pass::glow;
}

// Long faces get a vertex every few units so that the curved-world bend can
// follow them. The bend is quadratic and gentle: over 10 units a straight edge
// strays from it by a few hundredths of a unit, well under a pixel where the
// bend shows, while every vertex and triangle costs a software rasteriser.
int Segments(float length) { return std::clamp(static_cast<int>(std::ceil(length / 10.f)), 1, 32); }

// Round props (lamps, buoys, tanks, neon dots) are small on screen: a few facets
// read as the stylised look and keep each segment's triangle count low. Far
// down the track they are a few pixels across, and fewer facets still do: there
// they were a third of a far stretch's triangles.
const Mesh& UnitSphere(bool far) {
  static const MeshRef near = Meshes::Sphere(0.5f, 8, 5), distant = Meshes::Sphere(0.5f, 6, 3);
  return far ? *distant : *near;
}

const Mesh& UnitCylinder(bool far) {
  static const MeshRef near = Meshes::Cylinder(0.5f, 1.f, 10), distant = Meshes::Cylinder(0.5f, 1.f, 6);
  return far ? *distant : *near;
}

// A box standing on the segment's ground (or sunk into it) is never seen from below.
bool OnGround(const Shape& s) { return s.center.y - 0.5f * s.size.y <= 0.01f; }

// The faces of a box that a run camera can see once the box is far down the
// track. Every run camera stays within a lane's width of the middle lane, above
// the ground, and behind what it looks at along +z; so it never sees a box's back,
// its bottom near the ground, or a side turned away from the lanes. Faces
// thinner than a tenth of a unit are left out too: there they are a pixel at most.
constexpr float kCameraReach = TrackGeometry::kLaneWidth + 1.f;
constexpr float kCameraLow = 1.5f;
constexpr float kSliver = 0.1f;

unsigned FarFaces(const Shape& s) {
  const Vector3 lo = s.center - s.size * 0.5f, hi = s.center + s.size * 0.5f;
  unsigned faces = Meshes::kAllFaces & ~Meshes::kBack;
  if (hi.x > kCameraReach) faces &= ~Meshes::kRight;
  if (lo.x < -kCameraReach) faces &= ~Meshes::kLeft;
  if (lo.y <= kCameraLow) faces &= ~Meshes::kBottom;
  if (std::min(s.size.y, s.size.z) < kSliver) faces &= ~(Meshes::kLeft | Meshes::kRight);
  if (std::min(s.size.z, s.size.x) < kSliver) faces &= ~(Meshes::kBottom | Meshes::kTop);
  if (std::min(s.size.x, s.size.y) < kSliver) faces &= ~(Meshes::kFront | Meshes::kBack);
  return faces;
}

void AppendShape(Mesh& out, const Shape& s, bool far) {
  const Color tint{s.color.r, s.color.g, s.color.b, 1};
  switch (s.kind) {
    case ShapeKind::box: {
      unsigned faces = OnGround(s) ? Meshes::kAllFaces & ~Meshes::kBottom : Meshes::kAllFaces;
      if (far) faces &= FarFaces(s);
      if (faces != 0) Meshes::AppendBoxFaces(out, s.center, s.size, faces, Segments(s.size.z), tint);
      break;
    }
    case ShapeKind::wedge:
      out.Append(*Meshes::Wedge(s.size, Segments(s.size.z)),
                 Matrix4x4::TRS(s.center, Quaternion::Identity(), Vector3::One()), tint);
      break;
    case ShapeKind::cylinder:
      out.Append(UnitCylinder(far), Matrix4x4::TRS(s.center, Quaternion::Identity(), s.size), tint);
      break;
    case ShapeKind::cylinderZ:
      // The unit cylinder stands on y; turned a quarter about x it lies along z.
      out.Append(UnitCylinder(far),
                 Matrix4x4::TRS(s.center, Quaternion::Euler(90, 0, 0), {s.size.x, s.size.z, s.size.y}), tint);
      break;
    case ShapeKind::sphere:
      out.Append(UnitSphere(far), Matrix4x4::TRS(s.center, Quaternion::Identity(), s.size), tint);
      break;
  }
}

// The shapes of one pass, appended into scratch. Scratch keeps its room from
// one stretch to the next; each mesh kept is then copied out at its exact size
// (a stretch is thousands of shapes: growing a mesh shape by shape copied its
// arrays over and over).
void Fill(Mesh& scratch, const std::vector<Shape>& shapes, Pass pass, bool far) {
  scratch.positions.clear();
  scratch.normals.clear();
  scratch.colors.clear();
  scratch.uvs.clear();
  scratch.indices.clear();
  scratch.bounds = {};
  for (const Shape& s : shapes)
    if (PassOf(s) == pass) AppendShape(scratch, s, far);
}

// Appending keeps every array one entry per vertex and the bounds up to date:
// the copy is ready to draw.
MeshRef Keep(const Mesh& scratch) { return std::make_shared<Mesh>(scratch); }

MeshRef Build(const std::vector<Shape>& shapes, Pass pass, Mesh& scratch) {
  Fill(scratch, shapes, pass, false);
  return scratch.indices.empty() ? nullptr : Keep(scratch);
}

std::vector<TrackStretch> BuildStretches(const std::vector<std::vector<Shape>>& chunks, Pass pass,
                                         Mesh& scratch) {
  std::vector<TrackStretch> out;
  for (const std::vector<Shape>& chunk : chunks) {
    TrackStretch s{Build(chunk, pass, scratch), nullptr};
    if (!s.mesh) continue;
    Fill(scratch, chunk, pass, true);
    // With nothing left far away the far version is an empty mesh, not none;
    // one that leaves nothing out is not kept.
    if (scratch.indices.empty())
      s.far = std::make_shared<Mesh>();
    else if (scratch.indices.size() < s.mesh->indices.size())
      s.far = Keep(scratch);
    out.push_back(std::move(s));
  }
  return out;
}

// Long objects (a segment's ground and surroundings) are drawn in stretches
// along z, so that the part behind the camera or lost in the fog is left out
// whole. Boxes longer than a stretch are cut at its ends.
constexpr float kChunkLength = 20.f;

std::vector<std::vector<Shape>> Chunks(const std::vector<Shape>& shapes) {
  float lo = 0, hi = 0;
  bool first = true;
  for (const Shape& s : shapes) {
    const float a = s.center.z - 0.5f * s.size.z, b = s.center.z + 0.5f * s.size.z;
    lo = first ? a : std::min(lo, a);
    hi = first ? b : std::max(hi, b);
    first = false;
  }
  const int count = std::max(1, static_cast<int>(std::round((hi - lo) / kChunkLength)));
  if (count == 1) return {shapes};
  const float step = (hi - lo) / static_cast<float>(count);
  auto chunkOf = [&](float z) { return std::clamp(static_cast<int>((z - lo) / step), 0, count - 1); };
  std::vector<std::vector<Shape>> out(static_cast<size_t>(count));
  for (const Shape& s : shapes) {
    const float a = s.center.z - 0.5f * s.size.z, b = s.center.z + 0.5f * s.size.z;
    if (s.kind != ShapeKind::box || chunkOf(a) == chunkOf(b)) {
      out[static_cast<size_t>(chunkOf(s.center.z))].push_back(s);
      continue;
    }
    for (int c = chunkOf(a); c <= chunkOf(b); ++c) {
      const float from = std::max(a, lo + step * static_cast<float>(c));
      const float to = std::min(b, c == count - 1 ? hi : lo + step * static_cast<float>(c + 1));
      if (to - from < 1e-3f) continue;
      Shape piece = s;
      piece.center.z = 0.5f * (from + to);
      piece.size.z = to - from;
      out[static_cast<size_t>(c)].push_back(piece);
    }
  }
  return out;
}

MaterialRef NewMaterial(const char* name, bool unlit, BlendMode blend) {
  MaterialRef m = MakeMaterial(name);
  m->unlit = unlit;
  m->blend = blend;
  return m;
}

}  // namespace

const MaterialRef& TrackMeshes::LitMaterial() {
  static const MaterialRef m = NewMaterial("TrackLit", false, BlendMode::Opaque);
  return m;
}

const MaterialRef& TrackMeshes::GlowMaterial() {
  static const MaterialRef m = NewMaterial("TrackGlow", true, BlendMode::Opaque);
  return m;
}

const MaterialRef& TrackMeshes::BeamMaterial() {
  static const MaterialRef m = [] {
    MaterialRef b = NewMaterial("TrackBeam", true, BlendMode::Additive);
    b->color = {1, 1, 1, 0.5f};
    b->doubleSided = true;
    return b;
  }();
  return m;
}

TrackVisual TrackMeshes::Make(const ShapeListRef& shapes) {
  TrackVisual v;
  v.shapes = shapes;
  if (!shapes) return v;
  const std::vector<std::vector<Shape>> chunks = Chunks(shapes->shapes);
  // Kept from one call to the next: every segment of the track is built at start-up.
  thread_local Mesh scratch;
  v.lit = BuildStretches(chunks, Pass::lit, scratch);
  v.glow = BuildStretches(chunks, Pass::glow, scratch);
  v.beam = Build(shapes->shapes, Pass::beam, scratch);
  return v;
}

void TrackMeshes::Attach(GameObject& o, const TrackVisual& v) {
  if (v.Empty()) return;
  auto give = [](GameObject& to, const TrackStretch& s, const MaterialRef& material) {
    auto* r = to.AddComponent<MeshRenderer>(s.mesh, material);
    r->farMesh = s.far;
    r->farAhead = kFarAhead;
  };
  auto child = [&](const char* name) {
    GameObject* c = GameObject::Create(name, &o.transform);
    c->layer = o.layer;
    return c;
  };
  for (size_t i = 0; i < v.lit.size(); ++i) give(i == 0 ? o : *child("Stretch"), v.lit[i], LitMaterial());
  for (const TrackStretch& s : v.glow) give(*child("Glow"), s, GlowMaterial());
  if (v.beam) child("Beam")->AddComponent<MeshRenderer>(v.beam, BeamMaterial());
  TrackColliders::AttachSolids(o, *v.shapes);
}

}  // namespace zk

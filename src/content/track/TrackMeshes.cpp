#include "content/track/TrackMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/track/TrackColliders.h"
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

// Long faces get a vertex every few units so that the curved-world bend can follow them.
int Segments(float length) { return std::clamp(static_cast<int>(std::ceil(length / 4.f)), 1, 64); }

const Mesh& UnitSphere() {
  static const MeshRef m = Meshes::Sphere(0.5f, 12, 8);
  return *m;
}

const Mesh& UnitCylinder() {
  static const MeshRef m = Meshes::Cylinder(0.5f, 1.f, 14);
  return *m;
}

void AppendShape(Mesh& out, const Shape& s) {
  const Color tint{s.color.r, s.color.g, s.color.b, 1};
  switch (s.kind) {
    case ShapeKind::box:
      out.Append(*Meshes::Box(s.size, Segments(s.size.z)),
                 Matrix4x4::TRS(s.center, Quaternion::Identity(), Vector3::One()), tint);
      break;
    case ShapeKind::wedge:
      out.Append(*Meshes::Wedge(s.size, Segments(s.size.z)),
                 Matrix4x4::TRS(s.center, Quaternion::Identity(), Vector3::One()), tint);
      break;
    case ShapeKind::cylinder:
      out.Append(UnitCylinder(), Matrix4x4::TRS(s.center, Quaternion::Identity(), s.size), tint);
      break;
    case ShapeKind::cylinderZ:
      // The unit cylinder stands on y; turned a quarter about x it lies along z.
      out.Append(UnitCylinder(),
                 Matrix4x4::TRS(s.center, Quaternion::Euler(90, 0, 0), {s.size.x, s.size.z, s.size.y}), tint);
      break;
    case ShapeKind::sphere:
      out.Append(UnitSphere(), Matrix4x4::TRS(s.center, Quaternion::Identity(), s.size), tint);
      break;
  }
}

MeshRef Build(const ShapeList& list, Pass pass) {
  auto mesh = std::make_shared<Mesh>();
  for (const Shape& s : list.shapes)
    if (PassOf(s) == pass) AppendShape(*mesh, s);
  if (mesh->indices.empty()) return nullptr;
  mesh->MarkChanged();
  return mesh;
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
  v.lit = Build(*shapes, Pass::lit);
  v.glow = Build(*shapes, Pass::glow);
  v.beam = Build(*shapes, Pass::beam);
  return v;
}

void TrackMeshes::Attach(GameObject& o, const TrackVisual& v) {
  if (v.Empty()) return;
  if (v.lit) o.AddComponent<MeshRenderer>(v.lit, LitMaterial());
  auto child = [&](const char* name, const MeshRef& mesh, const MaterialRef& material) {
    GameObject* c = GameObject::Create(name, &o.transform);
    c->layer = o.layer;
    c->AddComponent<MeshRenderer>(mesh, material);
  };
  if (v.glow) child("Glow", v.glow, GlowMaterial());
  if (v.beam) child("Beam", v.beam, BeamMaterial());
  TrackColliders::AttachSolids(o, *v.shapes);
}

}  // namespace zk

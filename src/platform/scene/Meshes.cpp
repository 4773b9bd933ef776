#include "platform/scene/Meshes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zk {

namespace {

constexpr float kTau = 2.f * Mathf::PI;

uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds a triangle facing the way its vertex normals point, whatever the order
// the caller listed them in; degenerate ones (at poles) are kept as given.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  Vector3 face = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  Vector3 want = m.normals[a] + m.normals[b] + m.normals[c];
  if (Vector3::Dot(face, want) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Joins a (rows + 1) x (cols + 1) block of vertices laid out row by row from first.
void AddGrid(Mesh& m, uint32_t first, int rows, int cols) {
  const uint32_t stride = static_cast<uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
      AddTriangle(m, a, a + 1, a + stride + 1);
      AddTriangle(m, a, a + stride + 1, a + stride);
    }
}

MeshRef Finish(MeshRef m, const char* name) {
  m->name = name;
  m->colors.assign(m->positions.size(), Color::White());
  m->RecalculateBounds();
  return m;
}

// One face of a box-like shape: the face axis is fixed at side * half[axis];
// the other two axes run through the coordinate lists u and v. shape maps a
// point on the plain box to its final position and normal.
void AddBoxFace(Mesh& m, int axis, float side, Vector3 half, const std::vector<float>& u,
                const std::vector<float>& v, const std::function<void(Vector3&, Vector3&)>& shape) {
  const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  auto comp = [](Vector3& p, int i) -> float& { return i == 0 ? p.x : (i == 1 ? p.y : p.z); };
  auto compc = [](Vector3 p, int i) { return i == 0 ? p.x : (i == 1 ? p.y : p.z); };
  for (size_t j = 0; j < v.size(); ++j)
    for (size_t i = 0; i < u.size(); ++i) {
      Vector3 p, n;
      comp(p, axis) = side * compc(half, axis);
      comp(p, a1) = u[i];
      comp(p, a2) = v[j];
      comp(n, axis) = side;
      Vector2 uv{(u[i] / compc(half, a1) + 1) * 0.5f, (v[j] / compc(half, a2) + 1) * 0.5f};
      shape(p, n);
      AddVertex(m, p, n, uv);
    }
  AddGrid(m, first, static_cast<int>(v.size()) - 1, static_cast<int>(u.size()) - 1);
}

std::vector<float> Even(float half, int segments) {
  std::vector<float> out;
  for (int i = 0; i <= segments; ++i) out.push_back(-half + 2 * half * static_cast<float>(i) / segments);
  return out;
}

// Coordinates along one axis of a rounded box: a quarter circle at each end
// (spaced so that the angles are even), the flat middle split into mid parts.
std::vector<float> Rounded(float half, float radius, int corner, int mid) {
  std::vector<float> out;
  const float flat = half - radius;
  for (int k = 0; k <= corner; ++k)
    out.push_back(-flat - radius * std::tan(Mathf::PI / 4 * static_cast<float>(corner - k) / corner));
  for (int k = 1; k < mid; ++k) out.push_back(-flat + 2 * flat * static_cast<float>(k) / mid);
  for (int k = 0; k <= corner; ++k)
    out.push_back(flat + radius * std::tan(Mathf::PI / 4 * static_cast<float>(k) / corner));
  // A zero-length flat part would repeat the middle coordinate.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Rings of a surface of revolution around y: each ring is (radius, y, normal
// radial part, normal y part, v).
struct Ring {
  float radius, y, nr, ny, v;
};

void AddRevolution(Mesh& m, const std::vector<Ring>& rings, int segments) {
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (const Ring& r : rings)
    for (int i = 0; i <= segments; ++i) {
      float a = kTau * static_cast<float>(i) / segments;
      float c = std::cos(a), s = std::sin(a);
      AddVertex(m, {r.radius * c, r.y, r.radius * s}, Vector3{r.nr * c, r.ny, r.nr * s}.Normalized(),
                {static_cast<float>(i) / segments, r.v});
    }
  AddGrid(m, first, static_cast<int>(rings.size()) - 1, segments);
}

void AddDisc(Mesh& m, float radius, float y, float ny, int segments) {
  uint32_t centre = AddVertex(m, {0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / segments;
    AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, {0, ny, 0},
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i)
    AddTriangle(m, centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1);
}

}  // namespace

MeshRef Meshes::Box(Vector3 size, int zSegments, bool bottom) {
  return BoxFaces(size, bottom ? kAllFaces : kAllFaces & ~kBottom, zSegments);
}

MeshRef Meshes::BoxFaces(Vector3 size, unsigned faces, int zSegments) {
  auto m = std::make_shared<Mesh>();
  const Vector3 half = size * 0.5f;
  const int zs = std::max(1, zSegments);
  auto none = [](Vector3&, Vector3&) {};
  for (float side : {-1.f, 1.f}) {
    const unsigned up = side > 0 ? 1u : 0u;  // the bit of the face on this side: the higher of each pair
    if (faces & (kLeft << up))
      AddBoxFace(*m, 0, side, half, Even(half.y, 1), Even(half.z, zs), none);  // y, z
    if (faces & (kBottom << up))
      AddBoxFace(*m, 1, side, half, Even(half.z, zs), Even(half.x, 1), none);  // z, x
    if (faces & (kFront << up))
      AddBoxFace(*m, 2, side, half, Even(half.x, 1), Even(half.y, 1), none);  // x, y
  }
  return Finish(m, "Box");
}

MeshRef Meshes::RoundedBox(Vector3 size, float radius, int cornerSegments, int zSegments) {
  const Vector3 half = size * 0.5f;
  const float r = Mathf::Clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  if (r <= 1e-5f) return Box(size, zSegments);
  auto m = std::make_shared<Mesh>();
  const int cs = std::max(1, cornerSegments), zs = std::max(1, zSegments);
  const std::vector<float> xs = Rounded(half.x, r, cs, 1), ys = Rounded(half.y, r, cs, 1),
                           zsList = Rounded(half.z, r, cs, zs);
  const Vector3 flat = half - Vector3{r, r, r};
  // Push each point of the plain box out from the inner box by the radius.
  auto round = [&](Vector3& p, Vector3& n) {
    Vector3 inner{Mathf::Clamp(p.x, -flat.x, flat.x), Mathf::Clamp(p.y, -flat.y, flat.y),
                  Mathf::Clamp(p.z, -flat.z, flat.z)};
    n = (p - inner).Normalized();
    p = inner + n * r;
  };
  for (float side : {-1.f, 1.f}) {
    AddBoxFace(*m, 0, side, half, ys, zsList, round);
    AddBoxFace(*m, 1, side, half, zsList, xs, round);
    AddBoxFace(*m, 2, side, half, xs, ys, round);
  }
  return Finish(m, "RoundedBox");
}

MeshRef Meshes::Cylinder(float radius, float height, int segments, int heightSegments) {
  auto m = std::make_shared<Mesh>();
  const int seg = std::max(3, segments), hs = std::max(1, heightSegments);
  std::vector<Ring> rings;
  for (int j = 0; j <= hs; ++j) {
    float t = static_cast<float>(j) / hs;
    rings.push_back({radius, -height / 2 + height * t, 1, 0, t});
  }
  AddRevolution(*m, rings, seg);
  AddDisc(*m, radius, height / 2, 1, seg);
  AddDisc(*m, radius, -height / 2, -1, seg);
  return Finish(m, "Cylinder");
}

MeshRef Meshes::Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  const int seg = std::max(3, segments), rs = std::max(2, rings);
  std::vector<Ring> list;
  for (int j = 0; j <= rs; ++j) {
    float lat = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(j) / rs;
    list.push_back({radius * std::cos(lat), radius * std::sin(lat), std::cos(lat), std::sin(lat),
                    static_cast<float>(j) / rs});
  }
  AddRevolution(*m, list, seg);
  return Finish(m, "Sphere");
}

MeshRef Meshes::Capsule(float radius, float height, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  const int seg = std::max(3, segments), half = std::max(1, rings / 2);
  const float length = std::max(0.f, height - 2 * radius);
  const float total = length + 2 * radius;
  std::vector<Ring> list;
  // Bottom cap up to the equator, then the top cap from its own equator: the
  // band between the two equators is the straight part.
  for (int cap = 0; cap < 2; ++cap)
    for (int j = 0; j <= half; ++j) {
      float lat = cap == 0 ? -Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(j) / half
                           : Mathf::PI / 2 * static_cast<float>(j) / half;
      float y = radius * std::sin(lat) + (cap == 0 ? -length / 2 : length / 2);
      list.push_back({radius * std::cos(lat), y, std::cos(lat), std::sin(lat), (y + total / 2) / total});
    }
  AddRevolution(*m, list, seg);
  return Finish(m, "Capsule");
}

MeshRef Meshes::Plane(float width, float length, int xSegments, int zSegments) {
  auto m = std::make_shared<Mesh>();
  const int xs = std::max(1, xSegments), zs = std::max(1, zSegments);
  for (int j = 0; j <= zs; ++j)
    for (int i = 0; i <= xs; ++i) {
      float u = static_cast<float>(i) / xs, v = static_cast<float>(j) / zs;
      AddVertex(*m, {-width / 2 + width * u, 0, -length / 2 + length * v}, Vector3::Up(), {u, v});
    }
  AddGrid(*m, 0, zs, xs);
  return Finish(m, "Plane");
}

MeshRef Meshes::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i)
      AddVertex(*m, {width * (static_cast<float>(i) - 0.5f), height * (static_cast<float>(j) - 0.5f), 0},
                {0, 0, -1}, {static_cast<float>(i), static_cast<float>(j)});
  AddGrid(*m, 0, 1, 1);
  return Finish(m, "Quad");
}

MeshRef Meshes::Wedge(Vector3 size, int zSegments) {
  auto m = std::make_shared<Mesh>();
  const Vector3 h = size * 0.5f;
  const int zs = std::max(1, zSegments);
  auto rise = [&](float z) { return -h.y + size.y * (z + h.z) / size.z; };
  // Bottom and slope: strips along z.
  const Vector3 slopeNormal = Vector3{0, size.z, -size.y}.Normalized();
  for (int face = 0; face < 2; ++face) {
    uint32_t first = static_cast<uint32_t>(m->positions.size());
    for (int j = 0; j <= zs; ++j) {
      float t = static_cast<float>(j) / zs, z = -h.z + size.z * t;
      for (int i = 0; i <= 1; ++i) {
        float x = i ? h.x : -h.x;
        if (face == 0)
          AddVertex(*m, {x, -h.y, z}, Vector3::Down(), {static_cast<float>(i), t});
        else
          AddVertex(*m, {x, rise(z), z}, slopeNormal, {static_cast<float>(i), t});
      }
    }
    AddGrid(*m, first, zs, 1);
  }
  // Back wall.
  uint32_t first = static_cast<uint32_t>(m->positions.size());
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i)
      AddVertex(*m, {i ? h.x : -h.x, j ? h.y : -h.y, h.z}, Vector3::Forward(),
                {static_cast<float>(i), static_cast<float>(j)});
  AddGrid(*m, first, 1, 1);
  // Side triangles, fanned from the front corner so they follow the slope's vertices.
  for (float side : {-1.f, 1.f}) {
    Vector3 n{side, 0, 0};
    uint32_t front = AddVertex(*m, {side * h.x, -h.y, -h.z}, n, {0, 0});
    uint32_t back = AddVertex(*m, {side * h.x, -h.y, h.z}, n, {1, 0});
    uint32_t prev = front;
    for (int j = 1; j <= zs; ++j) {
      float z = -h.z + size.z * static_cast<float>(j) / zs;
      uint32_t top =
          AddVertex(*m, {side * h.x, rise(z), z}, n, {(z + h.z) / size.z, (rise(z) + h.y) / size.y});
      AddTriangle(*m, back, prev, top);
      prev = top;
    }
  }
  return Finish(m, "Wedge");
}

}  // namespace zk

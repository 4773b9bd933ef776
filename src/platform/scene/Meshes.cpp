#include "platform/scene/Meshes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

constexpr float kTau = 2.f * Mathf::PI;

uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void PushTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

// Adds a triangle facing the way its vertex normals point, whatever the order
// the caller listed them in; degenerate ones (at poles) are kept as given.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  Vector3 face = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  Vector3 want = m.normals[a] + m.normals[b] + m.normals[c];
  if (Vector3::Dot(face, want) < 0) std::swap(b, c);
  PushTriangle(m, a, b, c);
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

float& Comp(Vector3& p, int i) { return i == 0 ? p.x : (i == 1 ? p.y : p.z); }
float At(Vector3 p, int i) { return i == 0 ? p.x : (i == 1 ? p.y : p.z); }

// Where c lies across -half..half, from 0 to 1; the middle on a side of no
// length (a flat box), where c / half would be 0 / 0.
float Across(float c, float half) { return half != 0 ? (c / half + 1) * 0.5f : 0.5f; }

// One face of a box-like shape: the face axis is fixed at side * half[axis];
// the other two axes run through the coordinate lists u and v (anything with
// size() and operator[]). shape maps a point on the plain box to its final
// position and normal.
template <class Shape>
void AddBoxFace(Mesh& m, int axis, float side, Vector3 half, const std::vector<float>& u,
                const std::vector<float>& v, const Shape& shape) {
  const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (size_t j = 0; j < v.size(); ++j)
    for (size_t i = 0; i < u.size(); ++i) {
      Vector3 p, n;
      Comp(p, axis) = side * At(half, axis);
      Comp(p, a1) = u[i];
      Comp(p, a2) = v[j];
      Comp(n, axis) = side;
      Vector2 uv{Across(u[i], At(half, a1)), Across(v[j], At(half, a2))};
      shape(p, n);
      AddVertex(m, p, n, uv);
    }
  AddGrid(m, first, static_cast<int>(v.size()) - 1, static_cast<int>(u.size()) - 1);
}

// segments + 1 even steps from -half to half, computed where read (no list to allocate).
struct EvenSteps {
  float half;
  int segments;
  size_t size() const { return static_cast<size_t>(segments) + 1; }
  float operator[](size_t i) const { return -half + 2 * half * static_cast<float>(i) / segments; }
};

// One face of a plain box, as AddBoxFace makes it with no shaping and even
// steps, but moved by offset and coloured as its vertices are written. The
// track is tens of thousands of boxes: one pass, no call per vertex. The face is
// flat with one normal, so every cell faces the same way and the test of the
// first triangle (on the unmoved corners, as AddTriangle would test them)
// decides for all.
void AddPlainBoxFace(Mesh& m, size_t& vertexAt, size_t& indexAt, int axis, float side, Vector3 half,
                     EvenSteps u, EvenSteps v, Vector3 offset, Color color) {
  const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
  const uint32_t first = static_cast<uint32_t>(vertexAt);
  float n[3] = {0, 0, 0}, p[3] = {0, 0, 0};
  n[axis] = side;
  p[axis] = side * At(half, axis);
  const Vector3 normal{n[0], n[1], n[2]};
  const float halfU = At(half, a1), halfV = At(half, a2);
  // The winding test of the first cell's first triangle, on the unmoved corners.
  p[a1] = u[0];
  p[a2] = v[0];
  const Vector3 c0{p[0], p[1], p[2]};
  p[a1] = u[1];
  const Vector3 c1{p[0], p[1], p[2]};
  p[a2] = v[1];
  const Vector3 c2{p[0], p[1], p[2]};
  const bool flip = Vector3::Dot(Vector3::Cross(c1 - c0, c2 - c0), normal + normal + normal) < 0;
  // Written in place: AddBox has sized the arrays for the whole box.
  Vector3* position = m.positions.data() + vertexAt;
  Vector3* normalAt = m.normals.data() + vertexAt;
  Color* colorAt = m.colors.data() + vertexAt;
  Vector2* uvAt = m.uvs.data() + vertexAt;
  for (size_t j = 0; j < v.size(); ++j) {
    p[a2] = v[j];
    const float uvV = Across(p[a2], halfV);
    for (size_t i = 0; i < u.size(); ++i) {
      p[a1] = u[i];
      *position++ = Vector3{p[0], p[1], p[2]} + offset;
      *normalAt++ = normal;
      *colorAt++ = color;
      *uvAt++ = {Across(p[a1], halfU), uvV};
    }
  }
  vertexAt += u.size() * v.size();
  // An axis-aligned rectangle on steps that only grow (or only shrink): two
  // opposite corners span the bounds of all its vertices.
  m.bounds.Encapsulate(m.positions[first]);
  m.bounds.Encapsulate(m.positions[vertexAt - 1]);
  uint32_t* index = m.indices.data() + indexAt;
  const uint32_t stride = static_cast<uint32_t>(u.size());
  for (uint32_t r = 0; r + 1 < v.size(); ++r)
    for (uint32_t c = 0; c + 1 < u.size(); ++c) {
      const uint32_t a = first + r * stride + c;
      const uint32_t cell[6] = {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride};
      for (int k = 0; k < 6; k += 3) {
        index[k] = cell[k];
        index[k + 1] = cell[k + (flip ? 2 : 1)];
        index[k + 2] = cell[k + (flip ? 1 : 2)];
      }
      index += 6;
    }
  indexAt = static_cast<size_t>(index - m.indices.data());
}

// The faces of a box centred on offset, added to m with vertex colour color.
void AddBox(Mesh& m, Vector3 offset, Vector3 size, unsigned faces, int zSegments, Color color) {
  const Vector3 half = size * 0.5f;
  const int zs = std::max(1, zSegments);
  // Each face is a grid two vertices wide: one cell per z segment on the faces
  // along z, a single quad on the front and back.
  size_t vertices = 0, triangles = 0;
  for (unsigned bit = 0; bit < 6; ++bit)
    if (faces & (1u << bit)) {
      const size_t cells = bit < 4 ? static_cast<size_t>(zs) : 1;  // sides, bottom and top run along z
      vertices += 2 * (cells + 1);
      triangles += 2 * cells;
    }
  size_t vertexAt = m.positions.size(), indexAt = m.indices.size();
  m.Reserve(vertices, 3 * triangles);
  m.positions.resize(vertexAt + vertices);
  m.normals.resize(vertexAt + vertices);
  m.colors.resize(vertexAt + vertices);
  m.uvs.resize(vertexAt + vertices);
  m.indices.resize(indexAt + 3 * triangles);
  for (float side : {-1.f, 1.f}) {
    const unsigned up = side > 0 ? 1u : 0u;  // the bit of the face on this side: the higher of each pair
    if (faces & (Meshes::kLeft << up))
      AddPlainBoxFace(m, vertexAt, indexAt, 0, side, half, {half.y, 1}, {half.z, zs}, offset, color);  // y, z
    if (faces & (Meshes::kBottom << up))
      AddPlainBoxFace(m, vertexAt, indexAt, 1, side, half, {half.z, zs}, {half.x, 1}, offset, color);  // z, x
    if (faces & (Meshes::kFront << up))
      AddPlainBoxFace(m, vertexAt, indexAt, 2, side, half, {half.x, 1}, {half.y, 1}, offset, color);  // x, y
  }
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
  AddBox(*m, {}, size, faces, zSegments, Color::White());
  return Finish(m, "Box");
}

void Meshes::AppendBoxFaces(Mesh& out, Vector3 center, Vector3 size, unsigned faces, int zSegments,
                            Color tint) {
  const size_t first = out.positions.size();
  // Arrays left short (a mesh built without them) are filled first, as MarkChanged
  // would, so that each new vertex lines up with its own normal, colour and uv.
  if (out.normals.size() != first) out.RecalculateNormals();
  out.colors.resize(first, Color::White());
  out.uvs.resize(first, Vector2{});
  const MeshBounds before = out.bounds;
  // An empty mesh takes the box's bounds: start from a box holding nothing.
  constexpr float kFar = std::numeric_limits<float>::max();
  if (first == 0) out.bounds = {{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
  AddBox(out, center, size, faces, zSegments, tint);
  if (out.positions.empty()) out.bounds = before;
  ++out.version;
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

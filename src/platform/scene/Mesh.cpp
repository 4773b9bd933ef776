/*
 * Edits meshes held as parallel arrays, in which entry i of each per-vertex array describes the
 * same vertex. Code that writes the arrays directly finishes with MarkChanged, which fills in
 * missing arrays, refreshes the bounds and raises the version. The colouring, appending and
 * flipping methods raise the version themselves, while the two Recalculate methods and Reserve do
 * not.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>

namespace zk {

MeshBounds MeshBounds::Transformed(const Matrix4x4& m) const {
  MeshBounds out;
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks min or max on one axis: i = 5 is max x, min y, max z.
    Vector3 c{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    Vector3 p = m.MultiplyPoint(c);
    // The first corner seeds the box; encapsulating into the default one could wrongly include the
    // origin.
    if (i == 0)
      out.min = out.max = p;
    else
      out.Encapsulate(p);
  }
  return out;
}

void Mesh::MarkChanged() {
  const size_t n = positions.size();
  // Only the count is checked, so after moving vertices without adding any, call
  // RecalculateNormals yourself to refresh the shading.
  if (normals.size() != n) RecalculateNormals();
  if (colors.size() != n) colors.resize(n, Color::White());
  if (uvs.size() != n) uvs.resize(n, Vector2{});
  RecalculateBounds();
  ++version;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3{});
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // A triangle with an index out of range adds nothing, rather than reading past the array.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Area-weighted: the raw cross product.
    Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // Vertices without a usable triangle have a zero sum, which has no direction to normalise, so
  // they point up.
  for (Vector3& n : normals) n = n.SqrMagnitude() > 0 ? n.Normalized() : Vector3::Up();
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  bounds.min = bounds.max = positions[0];
  for (const Vector3& p : positions) bounds.Encapsulate(p);
}

void Mesh::Fill(Color color) {
  colors.assign(positions.size(), color);
  ++version;
}

void Mesh::FillVertical(Color bottom, Color top) {
  // The stored bounds may be older than the positions, and the blend factor depends on them.
  RecalculateBounds();
  const float h = bounds.max.y - bounds.min.y;
  colors.resize(positions.size());
  // On a mesh 4 high, a vertex 1 above the bottom gets a quarter of the way to top. A flat mesh
  // gets top throughout.
  for (size_t i = 0; i < positions.size(); ++i)
    colors[i] = Color::Lerp(bottom, top, h > 0 ? (positions[i].y - bounds.min.y) / h : 1.f);
  ++version;
}

namespace {

// An exact reserve per call would copy the whole array on every append.
template <class T>
void ReserveMore(std::vector<T>& v, size_t extra) {
  // With capacity 100, size 90 and 20 extra, this reserves 200, not 110, so repeated appends
  // seldom reallocate.
  if (v.capacity() - v.size() < extra) v.reserve(std::max(v.size() + extra, 2 * v.capacity()));
}

}  // namespace

void Mesh::Reserve(size_t extraVertices, size_t extraIndices) {
  ReserveMore(positions, extraVertices);
  ReserveMore(normals, extraVertices);
  ReserveMore(colors, extraVertices);
  ReserveMore(uvs, extraVertices);
  ReserveMore(indices, extraIndices);
}

// Expects this mesh's per-vertex arrays to be complete and its bounds current, since new entries
// are pushed onto each array and the old vertices are not measured again.
void Mesh::Append(const Mesh& other, const Matrix4x4& placement, Color tint) {
  const uint32_t base = static_cast<uint32_t>(positions.size());
  Reserve(other.positions.size(), other.indices.size());
  // Normals follow the inverse transpose so that scaled parts stay lit correctly.
  Matrix4x4 normalMatrix = placement.Inverse();
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(placement.MultiplyPoint(other.positions[i]));
    Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3::Up();
    // Dotting n with the inverse's columns applies its transpose: a part stretched twofold in x
    // has its normal's x halved before normalising.
    Vector3 tn{normalMatrix.m[0][0] * n.x + normalMatrix.m[0][1] * n.y + normalMatrix.m[0][2] * n.z,
               normalMatrix.m[1][0] * n.x + normalMatrix.m[1][1] * n.y + normalMatrix.m[1][2] * n.z,
               normalMatrix.m[2][0] * n.x + normalMatrix.m[2][1] * n.y + normalMatrix.m[2][2] * n.z};
    normals.push_back(tn.Normalized());
    Color c = i < other.colors.size() ? other.colors[i] : Color::White();
    colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{});
  }
  // The other mesh counts its vertices from 0, so its indices shift by the number already here.
  for (uint32_t idx : other.indices) indices.push_back(base + idx);
  // Only the new vertices can widen the bounds: merging many parts stays linear.
  if (base == 0 && !positions.empty()) bounds.min = bounds.max = positions[0];
  for (size_t i = base; i < positions.size(); ++i) bounds.Encapsulate(positions[i]);
  ++version;
}

void Mesh::FlipFaces() {
  // Swapping two corners reverses the winding; the normals must turn with it, or lighting would
  // disagree with the visible side.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
  for (Vector3& n : normals) n = -n;
  ++version;
}

}  // namespace zk

#pragma once
// Triangle meshes as plain arrays: what content builds and the renderer uploads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zk {

/// Axis-aligned box given by its corners.
struct MeshBounds {
  Vector3 min;
  Vector3 max;
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  /// Smallest box holding this one and p.
  void Encapsulate(Vector3 p) {
    min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y, p.z < min.z ? p.z : min.z};
    max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y, p.z > max.z ? p.z : max.z};
  }
  /// The box around this one after a transform (the eight corners moved).
  MeshBounds Transformed(const Matrix4x4& m) const;
};

struct Mesh {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // one per position
  std::vector<Color> colors;     // one per position; multiplied by the material colour
  std::vector<Vector2> uvs;      // one per position; (0, 0) is the bottom-left of a picture
  // Three per triangle; the outward side is Cross(b - a, c - a), which in this y-up,
  // left-handed space means clockwise as seen from outside.
  std::vector<uint32_t> indices;
  MeshBounds bounds;
  /// Bumped by MarkChanged, so the renderer re-uploads edited meshes.
  uint64_t version = 1;

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  /// Fills missing normals, colours and uvs with defaults and recomputes the bounds.
  /// Call after building or editing the arrays.
  void MarkChanged();
  /// Smooth normals from the triangles (shared vertices get the average).
  void RecalculateNormals();
  void RecalculateBounds();
  /// Sets every vertex colour.
  void Fill(Color color);
  /// Blends vertex colours by height: bottom at bounds.min.y, top at bounds.max.y.
  void FillVertical(Color bottom, Color top);
  /// Adds other's triangles, moved by placement and with colours multiplied by tint.
  void Append(const Mesh& other, const Matrix4x4& placement = Matrix4x4::Identity(),
              Color tint = Color::White());
  /// Makes room for extraVertices more vertices (in every per-vertex array) and
  /// extraIndices more indices, doubling as one-by-one appends would.
  void Reserve(size_t extraVertices, size_t extraIndices);
  /// Reverses the winding and the normals (for meshes seen from the inside).
  void FlipFaces();
};
using MeshRef = std::shared_ptr<Mesh>;

}  // namespace zk

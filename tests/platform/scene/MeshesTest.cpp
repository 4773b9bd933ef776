// Procedural meshes: closed, outward-facing, of the asked size.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/scene/Meshes.h"

namespace zk::test {
namespace {

// A float is precise enough here, since the expected volumes that use it are compared to within
// 1%.
constexpr float kPi = 3.14159265f;

// Volume enclosed by a triangle mesh (divergence theorem); positive only when
// every triangle faces outwards, near the true volume only when it is closed.
double SignedVolume(const Mesh& m) {
  double v = 0;
  // Testing t + 2 against the size, rather than t against size minus 2, keeps the unsigned
  // arithmetic from wrapping on an empty index list, which gives volume 0.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
            c = m.positions[m.indices[t + 2]];
    // Each triangle and the origin span a tetrahedron of signed volume a . (b x c) / 6. Faces
    // turned away from the origin add and faces turned towards it subtract, so the sum for a
    // closed mesh does not depend on where the origin lies.
    v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
  }
  return v;
}

struct ShapeCase {
  std::string name;
  // A function rather than a finished mesh, so the shape is built inside the running test and not
  // while the cases are being registered.
  std::function<MeshRef()> make;
  Vector3 size;      // expected bounds
  double volume;     // expected enclosed volume
  double tolerance;  // relative
};

class ProceduralMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ProceduralMesh, IsClosedOutwardAndOfTheAskedSize) {
  const ShapeCase& c = GetParam();
  MeshRef m = c.make();
  ASSERT_TRUE(m);
  ASSERT_FALSE(m->indices.empty());
  ASSERT_EQ(m->indices.size() % 3, 0u);
  // This has to be an ASSERT: the loops below and SignedVolume use these indices to read positions
  // without checking them.
  for (uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
  EXPECT_EQ(m->normals.size(), m->positions.size());
  EXPECT_EQ(m->colors.size(), m->positions.size());
  EXPECT_EQ(m->uvs.size(), m->positions.size());
  for (const Vector3& n : m->normals) EXPECT_NEAR(n.Magnitude(), 1.f, 1e-3f);

  // Every face agrees with its vertex normals (what lighting and culling rely on).
  int disagreeing = 0;
  for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
    uint32_t a = m->indices[t], b = m->indices[t + 1], cc = m->indices[t + 2];
    Vector3 face = Vector3::Cross(m->positions[b] - m->positions[a], m->positions[cc] - m->positions[a]);
    // A triangle without area has a zero cross product, so its dot product would be 0 and the test
    // below would count it as disagreeing. The limit is on the squared length, so it skips cross
    // products shorter than 1e-6.
    if (face.SqrMagnitude() < 1e-12f) continue;  // degenerate pole triangles
    // On a curved surface each vertex normal may lean away from the flat face, so the face is
    // compared with the sum of its three normals. Only the sign matters, so neither side needs
    // normalising.
    if (Vector3::Dot(face, m->normals[a] + m->normals[b] + m->normals[cc]) <= 0) ++disagreeing;
  }
  EXPECT_EQ(disagreeing, 0);

  Vector3 size = m->bounds.Size();
  EXPECT_NEAR(size.x, c.size.x, 1e-3f);
  EXPECT_NEAR(size.y, c.size.y, 1e-3f);
  EXPECT_NEAR(size.z, c.size.z, 1e-3f);
  // Shapes are centred on the origin, which the size check alone would not show.
  EXPECT_NEAR(m->bounds.Center().Magnitude(), 0.f, 1e-3f);
  // The tolerance is relative, so it is scaled by the volume: for the plain box, 8 * 1e-4 allows
  // an error of 0.0008. Round shapes get 1% because flat facets only approximate the curve.
  EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * c.tolerance);
}

const double kBoxVolume = 2.0 * 1.0 * 4.0;

// The capsule's height includes its caps: height 3 and radius 0.5 leave a cylinder 2 long, plus
// one whole sphere of volume 0.5236. The final lambda names each test after its case, so names
// must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralMesh,
    ::testing::Values(
        ShapeCase{"Box",
                  [] {
                    return Meshes::Box({2, 1, 4});
                  },
                  {2, 1, 4},
                  kBoxVolume,
                  1e-4},
        ShapeCase{"BoxSplitAlongZ",
                  [] {
                    return Meshes::Box({2, 1, 4}, 5);
                  },
                  {2, 1, 4},
                  kBoxVolume,
                  1e-4},
        // A rounded box loses the corners: box minus (edges and corners) of radius 0.25.
        ShapeCase{"RoundedBox",
                  [] {
                    // Four parallel edges together lose (4 - pi) * r * r per unit of straight
                    // length, and the straight lengths are the sides less 2 * 0.25: 1.5, 0.5 and
                    // 3.5. The eight corners lose a cube of side 2r minus a sphere. That leaves
                    // about 7.645 of 8, so a box with sharp corners would miss the 1% tolerance.
                    return Meshes::RoundedBox({2, 1, 4}, 0.25f, 4, 3);
                  },
                  {2, 1, 4},
                  kBoxVolume - (4 - kPi) * 0.0625 * (1.5 + 0.5 + 3.5) - (8 - 4.0 / 3 * kPi) * 0.015625,
                  0.01},
        ShapeCase{"RoundedBoxWithZeroRadiusIsABox",
                  [] {
                    return Meshes::RoundedBox({2, 1, 4}, 0);
                  },
                  {2, 1, 4},
                  kBoxVolume,
                  1e-4},
        ShapeCase{
            "Cylinder", [] { return Meshes::Cylinder(0.5f, 2, 64, 3); }, {1, 2, 1}, kPi * 0.25 * 2, 0.01},
        ShapeCase{"Sphere", [] { return Meshes::Sphere(1, 64, 48); }, {2, 2, 2}, 4.0 / 3 * kPi, 0.01},
        ShapeCase{"Capsule",
                  [] { return Meshes::Capsule(0.5f, 3, 64, 32); },
                  {1, 3, 1},
                  kPi * 0.25 * 2 + 4.0 / 3 * kPi * 0.125,
                  0.01},
        ShapeCase{"CapsuleShorterThanItsWidthIsASphere",
                  [] { return Meshes::Capsule(0.5f, 0.2f, 64, 32); },
                  {1, 1, 1},
                  4.0 / 3 * kPi * 0.125,
                  0.01},
        ShapeCase{"Wedge",
                  [] {
                    return Meshes::Wedge({2, 1, 4}, 3);
                  },
                  {2, 1, 4},
                  kBoxVolume / 2,
                  1e-4}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return i.param.name; });

TEST(ProceduralMeshShapes, PlaneFacesUpAndSplitsAlongZ) {
  // Neighbouring cells share vertices: 2 by 5 cells need 3 * 6 = 18 of them, and two triangles per
  // cell make 20.
  MeshRef p = Meshes::Plane(4, 10, 2, 5);
  EXPECT_EQ(p->VertexCount(), 3u * 6u);
  EXPECT_EQ(p->TriangleCount(), 2u * 5u * 2u);
  for (size_t t = 0; t + 2 < p->indices.size(); t += 3) {
    Vector3 a = p->positions[p->indices[t]], b = p->positions[p->indices[t + 1]],
            c = p->positions[p->indices[t + 2]];
    EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0);
  }
  EXPECT_NEAR(p->bounds.Size().z, 10, 1e-4f);
  EXPECT_NEAR(p->bounds.Size().y, 0, 1e-6f);
}

TEST(ProceduralMeshShapes, WedgeSlopeRisesTowardsPlusZ) {
  MeshRef w = Meshes::Wedge({2, 1, 4});
  // The slope rises 1 over a length of 4, so at z 0 the limit is y 0. A wedge rising the other way
  // would have points at z -2, y 0.5, far above the limit of -0.5 there.
  for (const Vector3& p : w->positions) {
    // Every point lies on or under the slope from (z -2, y -0.5) to (z 2, y 0.5).
    EXPECT_LE(p.y, -0.5f + (p.z + 2) / 4 + 1e-4f);
  }
}

TEST(MeshEditing, AppendMovesPartsAndKeepsNormalsUnitUnderScale) {
  Mesh merged;
  MeshRef box = Meshes::Box({1, 1, 1});
  merged.Append(*box);
  // The scale is uneven, so normals along x would change length if they were not normalised again.
  // The copy spans x 8 to 12, while the first box still sets the minimum of -0.5.
  merged.Append(*box, Matrix4x4::TRS({10, 0, 0}, Quaternion::Identity(), {4, 1, 1}), {1, 0, 0, 1});
  EXPECT_EQ(merged.VertexCount(), 2 * box->VertexCount());
  EXPECT_EQ(merged.TriangleCount(), 2 * box->TriangleCount());
  EXPECT_NEAR(merged.bounds.max.x, 12, 1e-4f);
  EXPECT_NEAR(merged.bounds.min.x, -0.5f, 1e-4f);
  for (const Vector3& n : merged.normals) EXPECT_NEAR(n.Magnitude(), 1.f, 1e-4f);
  EXPECT_EQ(merged.colors.back(), (Color{1, 0, 0, 1}));
  // The second copy's indices point at its own vertices.
  EXPECT_GE(merged.indices.back(), box->VertexCount());
  // The stretched copy encloses 4 * 1 * 1. Had its indices referred to the first box's vertices,
  // the total would be 2 instead of 5.
  EXPECT_NEAR(SignedVolume(merged), 1 + 4, 1e-3);
}

// AppendBoxFaces is the bulk path of out.Append(*BoxFaces(...), a move, tint):
// both must leave the same arrays, whatever was in out before.
struct BoxAppendCase {
  std::string name;
  Vector3 center, size;
  // A bit set of the Meshes face flags; faces left out make an open mesh.
  unsigned faces;
  int zSegments;
  bool outHasAMesh;  // out already holds a moved sphere
};

class BoxAppend : public ::testing::TestWithParam<BoxAppendCase> {};

TEST_P(BoxAppend, AddsWhatAppendingTheBuiltBoxAdds) {
  const BoxAppendCase& c = GetParam();
  const Color tint{0.5f, 0.25f, 1, 1};
  Mesh viaAppend, bulk;
  if (c.outHasAMesh) {
    // Both meshes start with the same sphere, so the box's indices must be offset by the vertices
    // already there and the bounds must grow to cover both parts.
    MeshRef sphere = Meshes::Sphere(1, 6, 3);
    const Matrix4x4 moved = Matrix4x4::TRS({0, 3, -2}, Quaternion::Identity(), Vector3::One());
    viaAppend.Append(*sphere, moved);
    bulk.Append(*sphere, moved);
  }
  viaAppend.Append(*Meshes::BoxFaces(c.size, c.faces, c.zSegments),
                   Matrix4x4::TRS(c.center, Quaternion::Identity(), Vector3::One()), tint);
  // Read after the sphere went in, so that only AppendBoxFaces can account for the increase.
  const uint64_t version = bulk.version;
  Meshes::AppendBoxFaces(bulk, c.center, c.size, c.faces, c.zSegments, tint);

  EXPECT_GT(bulk.version, version);
  // The sizes must match before the loop below reads both meshes with one index.
  ASSERT_EQ(bulk.positions.size(), viaAppend.positions.size());
  ASSERT_EQ(bulk.normals.size(), bulk.positions.size());
  ASSERT_EQ(bulk.colors.size(), bulk.positions.size());
  ASSERT_EQ(bulk.uvs.size(), bulk.positions.size());
  // Indices must match exactly, order included, whereas positions get a small tolerance because
  // the two paths may round differently.
  EXPECT_EQ(bulk.indices, viaAppend.indices);
  for (size_t i = 0; i < bulk.positions.size(); ++i) {
    EXPECT_NEAR((bulk.positions[i] - viaAppend.positions[i]).Magnitude(), 0, 1e-5f) << "vertex " << i;
    EXPECT_NEAR((bulk.normals[i] - viaAppend.normals[i]).Magnitude(), 0, 1e-5f) << "vertex " << i;
    EXPECT_EQ(bulk.colors[i], viaAppend.colors[i]) << "vertex " << i;
    // Also on a side of no length, where a uv once came out as 0 / 0.
    ASSERT_TRUE(std::isfinite(bulk.uvs[i].x) && std::isfinite(bulk.uvs[i].y)) << "vertex " << i;
    EXPECT_NEAR(bulk.uvs[i].x, viaAppend.uvs[i].x, 1e-6f) << "vertex " << i;
    EXPECT_NEAR(bulk.uvs[i].y, viaAppend.uvs[i].y, 1e-6f) << "vertex " << i;
  }
  EXPECT_NEAR((bulk.bounds.min - viaAppend.bounds.min).Magnitude(), 0, 1e-5f);
  EXPECT_NEAR((bulk.bounds.max - viaAppend.bounds.max).Magnitude(), 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxAppend,
    ::testing::Values(
        BoxAppendCase{"WholeBoxIntoAnEmptyMesh", {1, 2, 3}, {2, 1, 4}, Meshes::kAllFaces, 1, false},
        BoxAppendCase{"SplitAlongZAfterAnotherPart", {-4, 0.5f, 30}, {1, 1, 25}, Meshes::kAllFaces, 3, true},
        BoxAppendCase{"NoBottomNoBack",
                      {0, 0, 0},
                      {3, 0.2f, 8},
                      Meshes::kAllFaces & ~(Meshes::kBottom | Meshes::kBack),
                      2,
                      true},
        BoxAppendCase{"OnlyTheFrontFace", {2, 2, 2}, {1, 1, 1}, Meshes::kFront, 4, false},
        // A face of zero area (a flat box) keeps the winding it was given.
        BoxAppendCase{"FlatBox", {0, 1, 0}, {2, 0, 2}, Meshes::kAllFaces, 2, true}),
    [](const ::testing::TestParamInfo<BoxAppendCase>& i) { return i.param.name; });

TEST(MeshEditing, AppendBoxFacesLinesUpAMeshBuiltWithPositionsOnly) {
  // A mesh built by hand without normals, colours or uvs: the box's vertices
  // must still get their own normals and colours, not the earlier vertices'.
  Mesh m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.indices = {0, 2, 1};
  const Color tint{1, 0, 0, 1};
  // Only the top face is added, in one segment, so four vertices follow the first three, at y = 5
  // + 0.5.
  Meshes::AppendBoxFaces(m, {0, 5, 0}, {1, 1, 1}, Meshes::kTop, 1, tint);
  ASSERT_EQ(m.positions.size(), 3u + 4u);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.colors.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  for (size_t i = 3; i < m.positions.size(); ++i) {
    EXPECT_NEAR(m.positions[i].y, 5.5f, 1e-6f);
    EXPECT_NEAR(m.normals[i].y, 1, 1e-6f);
    EXPECT_EQ(m.colors[i], tint);
  }
  // Vertices that had no colour are filled in as white and do not take the box's tint.
  EXPECT_EQ(m.colors[0], Color::White());
  EXPECT_NEAR(m.bounds.max.y, 5.5f, 1e-6f);
}

TEST(MeshEditing, MarkChangedFillsMissingArraysAndBumpsTheVersion) {
  Mesh m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.indices = {0, 2, 1};
  const uint64_t before = m.version;
  // The arrays were assigned directly, so it is this call that derives the normals and bounds from
  // them.
  m.MarkChanged();
  EXPECT_GT(m.version, before);
  ASSERT_EQ(m.normals.size(), 3u);
  EXPECT_NEAR(m.normals[0].y, 1, 1e-5f);  // Cross((0,0,1), (1,0,0)) points up
  EXPECT_EQ(m.colors.size(), 3u);
  EXPECT_EQ(m.uvs.size(), 3u);
  EXPECT_NEAR(m.bounds.max.x, 1, 1e-6f);
}

}  // namespace
}  // namespace zk::test

// What a far stretch keeps of a shape: the faces a run camera can still see
// from far down the track.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "content/track/TrackMeshes.h"
#include "platform/scene/Mesh.h"

namespace zk {
namespace {

struct FarCase {
  const char* what;
  Vector3 center, size;
  size_t nearTriangles;
  size_t farTriangles;  // 0: the far version shows nothing
  bool lighter;         // false: no far version, the near mesh is drawn all the way
};

TEST(TrackMeshes, FarStretchesKeepOnlyTheFacesARunCameraCanSee) {
  const FarCase cases[] = {
      // Only the face towards the lanes: the back, the side in the wall and the thin edges go.
      {"window in a right-hand facade", {13.44f, 6, 0}, {0.08f, 1.7f, 1.3f}, 12, 2, true},
      {"window in a left-hand facade", {-13.44f, 6, 0}, {0.08f, 1.7f, 1.3f}, 12, 2, true},
      // Resting on the ballast: no bottom or back far away; both ends face the lanes.
      {"sleeper under the middle lane", {0, 0.08f, 0}, {3.4f, 0.12f, 0.5f}, 12, 8, true},
      // Stands on the ground (no bottom even near); its outer side is turned away.
      {"building", {20, 10, 0}, {14, 20, 10}, 10, 6, true},
      // Above the camera's lowest point its bottom shows; only the back goes.
      {"gantry over the lanes", {0, 8, 0}, {12, 0.5f, 1}, 12, 10, true},
      {"wire", {0, 6, 0}, {0.05f, 0.05f, 1}, 12, 0, true},
  };
  for (const FarCase& c : cases) {
    auto shapes = std::make_shared<ShapeList>();
    shapes->Box(c.center, c.size, Color::White());
    const TrackVisual v = TrackMeshes::Make(shapes);
    ASSERT_EQ(v.lit.size(), 1u) << c.what;
    const TrackStretch& s = v.lit.front();
    EXPECT_EQ(s.mesh->indices.size() / 3, c.nearTriangles) << c.what;
    ASSERT_EQ(s.far != nullptr, c.lighter) << c.what;
    if (s.far) {
      EXPECT_EQ(s.far->indices.size() / 3, c.farTriangles) << c.what;
    }
  }
}

// Round props keep every side far away, with fewer facets.
TEST(TrackMeshes, FarRoundPropsHaveFewerFacets) {
  auto lamp = std::make_shared<ShapeList>(), pole = std::make_shared<ShapeList>(),
       pipe = std::make_shared<ShapeList>();
  lamp->Sphere({3, 5, 0}, 0.6f, Color::White());
  pole->Cylinder({8, 3, 0}, 0.3f, 6, Color::White());
  pipe->CylinderZ({-8, 1, 0}, 0.5f, 6, Color::White());
  const std::pair<const char*, ShapeListRef> cases[] = {{"lamp", lamp}, {"pole", pole}, {"pipe", pipe}};
  for (const auto& [what, shapes] : cases) {
    const TrackVisual v = TrackMeshes::Make(shapes);
    ASSERT_EQ(v.lit.size(), 1u) << what;
    const TrackStretch& s = v.lit.front();
    ASSERT_TRUE(s.far) << what;
    EXPECT_LT(s.far->indices.size() * 3, s.mesh->indices.size() * 2) << what;  // under two thirds
    EXPECT_GT(s.far->indices.size(), 0u) << what;
  }
}

TEST(TrackMeshes, GlowingShapesGetStretchesAndFarVersionsToo) {
  auto shapes = std::make_shared<ShapeList>();
  // A lit window at each end of a long facade: two stretches of glow.
  shapes->Box({13.44f, 6, -20}, {0.08f, 1.7f, 1.3f}, Color::White(), true);
  shapes->Box({13.44f, 6, 20}, {0.08f, 1.7f, 1.3f}, Color::White(), true);
  const TrackVisual v = TrackMeshes::Make(shapes);
  EXPECT_TRUE(v.lit.empty());
  ASSERT_EQ(v.glow.size(), 2u);
  for (const TrackStretch& s : v.glow) {
    ASSERT_TRUE(s.far);
    EXPECT_EQ(s.far->indices.size() / 3, 2u);
  }
}

}  // namespace
}  // namespace zk

/*
 * Tests the shape maths directly, without an engine or world: ray entry, point containment and
 * sphere overlap on boxes, spheres and capsules. The small builders fill a ShapeGeometry and
 * finish with UpdateAabb, because the bounding box is stored in the shape and has to match the
 * other fields. Tables then pair shapes with rays or spheres and the results expected, mostly
 * placed just on either side of a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/ShapeGeometry.h"

namespace zk::physics {
namespace {

// Takes half sizes, so {1, 1, 1} makes a box 2 units on a side. The axes keep their defaults,
// which the tests treat as unrotated.
ShapeGeometry Box(Vector3 center, Vector3 half) {
  ShapeGeometry g;
  g.kind = ColliderShape::Box;
  g.center = center;
  g.halfExtents = half;
  UpdateAabb(g);
  return g;
}
ShapeGeometry Sphere(Vector3 center, float r) {
  ShapeGeometry g;
  g.kind = ColliderShape::Sphere;
  g.center = center;
  g.radius = r;
  UpdateAabb(g);
  return g;
}
// Upright capsule: caps centred at center +- halfSegment on y.
ShapeGeometry Capsule(Vector3 center, float r, float halfSegment) {
  ShapeGeometry g;
  g.kind = ColliderShape::Capsule;
  g.center = center;
  g.radius = r;
  // Half the length between the cap centres, without the caps. With 1 here and a radius of 0.5 the
  // tips lie at y = 1.5 and -1.5, so a ray from y = 4 downwards travels 2.5.
  g.halfSegment = halfSegment;
  UpdateAabb(g);
  return g;
}

struct RayCase {
  std::string name;
  ShapeGeometry shape;
  Vector3 origin, direction;
  float maxDistance;
  bool hit;
  float distance;
  Vector3 normal;
};

TEST(ShapeGeometry, RaysEnterFromOutsideOnlyAndWithinLength) {
  const float inf = Mathf::Infinity;
  // The length limit is inclusive: the box face is 4 away, so a length of 4 hits and 3.9 misses.
  // The capsule origin at y = 1.2 lies inside the upper cap, beyond the straight part, and still
  // counts as inside.
  const RayCase cases[] = {
      {"box from above", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, -1, 0}, inf, true, 4, {0, 1, 0}},
      {"box from the side", Box({0, 0, 0}, {1, 2, 1}), {-4, 1.5f, 0}, {1, 0, 0}, inf, true, 3, {-1, 0, 0}},
      {"box too far", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, -1, 0}, 3.9f, false, 0, {}},
      {"box just reached", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, -1, 0}, 4, true, 4, {0, 1, 0}},
      {"box missed", Box({0, 0, 0}, {1, 1, 1}), {3, 5, 0}, {0, -1, 0}, inf, false, 0, {}},
      {"box behind the origin", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, 1, 0}, inf, false, 0, {}},
      {"origin inside the box", Box({0, 0, 0}, {1, 1, 1}), {0, 0.5f, 0}, {0, -1, 0}, inf, false, 0, {}},
      {"sphere from the front", Sphere({0, 0, 10}, 2), {0, 0, 0}, {0, 0, 1}, inf, true, 8, {0, 0, -1}},
      {"origin inside the sphere", Sphere({0, 0, 0}, 2), {0, 1, 0}, {0, 1, 0}, inf, false, 0, {}},
      {"capsule side", Capsule({0, 0, 0}, 0.5f, 1), {-3, 0.5f, 0}, {1, 0, 0}, inf, true, 2.5f, {-1, 0, 0}},
      {"capsule top cap", Capsule({0, 0, 0}, 0.5f, 1), {0, 4, 0}, {0, -1, 0}, inf, true, 2.5f, {0, 1, 0}},
      {"capsule passes beside", Capsule({0, 0, 0}, 0.5f, 1), {-3, 0, 0.6f}, {1, 0, 0}, inf, false, 0, {}},
      {"origin inside the capsule", Capsule({0, 0, 0}, 0.5f, 1), {0, 1.2f, 0}, {0, -1, 0}, inf, false, 0, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    float d = -1;
    Vector3 n;
    ASSERT_EQ(RayShape(c.shape, c.origin, c.direction, c.maxDistance, d, n), c.hit);
    // The distance and normal in a miss row are fillers and are not compared.
    if (!c.hit) continue;
    EXPECT_NEAR(d, c.distance, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(n, c.normal), 0, 1e-4f);
  }
}

TEST(ShapeGeometry, RotatedBoxUsesItsOwnAxes) {
  // A 2 x 2 x 2 box turned 45 degrees about y: its corner points along +x.
  ShapeGeometry g = Box({0, 0, 0}, {1, 1, 1});
  float s = std::sqrt(0.5f);
  // The two axes must stay unit length and at right angles; axis[1] keeps its default, since the
  // turn is about y.
  g.axis[0] = {s, 0, -s};
  g.axis[2] = {s, 0, s};
  // Needed again because Box computed the bounds before the axes were turned. Along x they now
  // reach s + s = 1.414.
  UpdateAabb(g);
  EXPECT_NEAR(g.aabbMax.x, std::sqrt(2.f), 1e-5f);
  EXPECT_NEAR(g.aabbMax.y, 1, 1e-5f);
  float d;
  Vector3 n;
  // At z = 1.2 the ray would pass an unturned box, whose side ends at z = 1. The turned one is met
  // on a slanted face, so the normal has equal parts in x and z.
  ASSERT_TRUE(RayShape(g, {-5, 0, 1.2f}, {1, 0, 0}, Mathf::Infinity, d, n));
  EXPECT_NEAR(n.x, -s, 1e-4f);
  EXPECT_NEAR(std::fabs(n.z), s, 1e-4f);
  // Along axis[2] this point lies at 1.8 x 0.707 = 1.27, beyond the half size of 1. The next one
  // lies at 1.2 x 0.707 = 0.85 on both turned axes.
  EXPECT_FALSE(ContainsPoint(g, {0.9f, 0, 0.9f}));  // inside the unturned box, outside the turned one
  EXPECT_TRUE(ContainsPoint(g, {1.2f, 0, 0}));
}

TEST(ShapeGeometry, SphereOverlapTouchesShapesWithinTheRadiusOnly) {
  struct Case {
    std::string name;
    ShapeGeometry shape;
    Vector3 center;
    float radius;
    bool overlaps;
  };
  // In the corner case the gap is 1.3 on x and on y, each less than the radius of 1.8, but the
  // corner itself is 1.3 x 1.414 = 1.84 away. The capsule's tip is at y = 1.5, so a centre at y =
  // 2.6 is 1.1 from it and a radius of 1 falls short.
  const Case cases[] = {
      {"box face within", Box({0, 0, 0}, {1, 1, 1}), {2.9f, 0, 0}, 2, true},
      {"box face beyond", Box({0, 0, 0}, {1, 1, 1}), {3.1f, 0, 0}, 2, false},
      {"box corner beyond though its box is near", Box({0, 0, 0}, {1, 1, 1}), {2.3f, 2.3f, 0}, 1.8f, false},
      {"centre inside the box", Box({0, 0, 0}, {1, 1, 1}), {0.2f, 0, 0}, 0.01f, true},
      {"sphere within", Sphere({5, 0, 0}, 1), {0, 0, 0}, 4.1f, true},
      {"sphere beyond", Sphere({5, 0, 0}, 1), {0, 0, 0}, 3.9f, false},
      {"capsule side within", Capsule({0, 0, 0}, 0.5f, 1), {1.4f, 0.8f, 0}, 1, true},
      {"capsule above its cap", Capsule({0, 0, 0}, 0.5f, 1), {0, 2.6f, 0}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SphereOverlapsShape(c.shape, c.center, c.radius), c.overlaps);
  }
}

}  // namespace
}  // namespace zk::physics

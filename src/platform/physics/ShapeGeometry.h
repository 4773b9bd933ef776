#pragma once
// A collider's shape placed in the world, and the exact ray, sphere and point
// tests the queries run on it. Pure geometry: no engine objects involved.

#include "platform/Math.h"

namespace zk {

enum class ColliderShape { Box, Sphere, Capsule };

namespace physics {

struct ShapeGeometry {
  ColliderShape kind = ColliderShape::Box;
  Vector3 center;
  /// Orthonormal frame of the shape; a capsule runs along axis[1].
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 halfExtents;       // box
  float radius = 0;          // sphere and capsule
  float halfSegment = 0;     // capsule: half the distance between the centres of its caps
  Vector3 aabbMin, aabbMax;  // world box around the shape
};

/// Recomputes aabbMin/aabbMax from the shape.
void UpdateAabb(ShapeGeometry& g);

/// True when p lies inside the shape or on its surface.
bool ContainsPoint(const ShapeGeometry& g, Vector3 p);

/// First entry of the ray (unit direction) into the shape within maxDistance.
/// A ray that starts inside the shape does not hit it. On a hit, distance and
/// the outward surface normal are set.
bool RayShape(const ShapeGeometry& g, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
              Vector3& normal);

/// True when the sphere touches or contains any part of the shape.
bool SphereOverlapsShape(const ShapeGeometry& g, Vector3 center, float radius);

}  // namespace physics
}  // namespace zk

#pragma once
// Private to platform_physics (includes Bullet): our shapes on Bullet's, sized in
// place so that a collider rescaled mid-contact (a roll, a flight) keeps its
// contact, and conversions between Bullet's types and ours.

#include <algorithm>
#include <memory>

#include "platform/Math.h"
#include "platform/physics/BulletIncludes.h"
#include "platform/physics/ShapeGeometry.h"

namespace zk::physics {

/// Two default surfaces combine (Bullet multiplies frictions) to 0.6.
inline constexpr float kDefaultFriction = 0.7746f;

inline btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 Zk(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

class BoxShape final : public btBoxShape {
 public:
  BoxShape() : btBoxShape(btVector3(0.5f, 0.5f, 0.5f)) {}
  void SetHalfExtents(Vector3 h) {
    // The margin lies inside the box; a thin box needs a thin one.
    float m = std::min(CONVEX_DISTANCE_MARGIN, 0.1f * std::min({h.x, h.y, h.z}));
    setMargin(m);
    m_implicitShapeDimensions = btVector3(h.x - m, h.y - m, h.z - m);
  }
};

class CapsuleShape final : public btCapsuleShape {
 public:
  CapsuleShape() : btCapsuleShape(0.5f, 1.f) {}
  void SetSize(float radius, float halfSegment) {
    m_implicitShapeDimensions.setValue(radius, halfSegment, radius);
    m_collisionMargin = radius;  // a capsule is all margin
  }
};

/// Size triple handed to Bullet: box half extents, sphere (r), capsule (r, half segment).
inline Vector3 BulletDims(const ShapeGeometry& g) {
  // Below this a Bullet shape degenerates; the query geometry keeps the exact size.
  static constexpr float kMinDimension = 1e-4f;
  auto atLeast = [](float v) { return std::max(v, kMinDimension); };
  switch (g.kind) {
    case ColliderShape::Box:
      return {atLeast(g.halfExtents.x), atLeast(g.halfExtents.y), atLeast(g.halfExtents.z)};
    case ColliderShape::Sphere: return {atLeast(g.radius), 0, 0};
    case ColliderShape::Capsule: return {atLeast(g.radius), g.halfSegment, 0};
  }
  return {};
}

inline std::unique_ptr<btCollisionShape> MakeShape(ColliderShape kind) {
  switch (kind) {
    case ColliderShape::Box: return std::make_unique<BoxShape>();
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(0.5f);
    case ColliderShape::Capsule: return std::make_unique<CapsuleShape>();
  }
  return nullptr;
}

inline void ApplyDims(btCollisionShape& shape, ColliderShape kind, Vector3 d) {
  switch (kind) {
    case ColliderShape::Box: static_cast<BoxShape&>(shape).SetHalfExtents(d); break;
    case ColliderShape::Sphere: static_cast<btSphereShape&>(shape).setUnscaledRadius(d.x); break;
    case ColliderShape::Capsule: static_cast<CapsuleShape&>(shape).SetSize(d.x, d.y); break;
  }
}

/// Placement of a shape's frame (a capsule runs along Bullet's y, our axis[1]).
inline btTransform ShapeTransform(const ShapeGeometry& g) {
  const Vector3* a = g.axis;
  btMatrix3x3 basis(a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z);
  return btTransform(basis, Bt(g.center));
}

}  // namespace zk::physics

/*
 * Answers exact geometric questions about one oriented box, sphere or capsule: its world bounds,
 * whether it holds a point, where a ray enters it and whether a sphere touches it. Box tests move
 * the input into the box's own frame, while capsule tests rest on the distance to the segment
 * between the cap centres. RayShape first rules out an inside origin with ContainsPoint, and the
 * ray code after that depends on it. Only UpdateAabb writes to the shape, and the other tests
 * never read the bounds, so it must run again after the shape moves or changes size.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace zk::physics {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Point in the shape's own frame.
Vector3 ToLocal(const ShapeGeometry& g, Vector3 p) {
  // The axes are orthonormal, so three dot products undo the rotation without changing lengths.
  // Any scale must already be in halfExtents, radius and halfSegment.
  Vector3 d = p - g.center;
  return {Vector3::Dot(d, g.axis[0]), Vector3::Dot(d, g.axis[1]), Vector3::Dot(d, g.axis[2])};
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // A capsule with halfSegment 0 has equal ends; returning a avoids dividing by zero and makes the
  // capsule act as a sphere.
  if (len2 <= 0) return a;
  float t = Mathf::Clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f);
  return a + ab * t;
}

// Smallest t >= 0 where the ray enters the sphere; the origin is known to be outside.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float& t) {
  // Solves t^2 + 2bt + cc = 0, which requires a unit d. For radius 1 at the origin and a ray from
  // (-3, 0, 0) along +x, b = -3, cc = 8 and disc = 1, so t = 3 - 1 = 2.
  Vector3 m = o - c;
  float b = Vector3::Dot(m, d);
  float cc = m.SqrMagnitude() - r * r;
  if (cc > 0 && b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = std::max(0.f, -b - std::sqrt(disc));
  return true;
}

}  // namespace

void UpdateAabb(ShapeGeometry& g) {
  Vector3 e;
  switch (g.kind) {
    case ColliderShape::Box:
      // Each world axis sums the reach of all three box axes. Half extents (2, 1, 1) turned 45
      // degrees about z give 0.707 * 2 + 0.707 * 1 = 2.12 in x and in y, and 1 in z.
      e = Abs(g.axis[0]) * g.halfExtents.x + Abs(g.axis[1]) * g.halfExtents.y +
          Abs(g.axis[2]) * g.halfExtents.z;
      break;
    case ColliderShape::Sphere: e = {g.radius, g.radius, g.radius}; break;
    case ColliderShape::Capsule:
      e = Abs(g.axis[1]) * g.halfSegment + Vector3{g.radius, g.radius, g.radius};
      break;
  }
  g.aabbMin = g.center - e;
  g.aabbMax = g.center + e;
}

bool ContainsPoint(const ShapeGeometry& g, Vector3 p) {
  switch (g.kind) {
    case ColliderShape::Box: {
      Vector3 l = ToLocal(g, p);
      return std::fabs(l.x) <= g.halfExtents.x && std::fabs(l.y) <= g.halfExtents.y &&
             std::fabs(l.z) <= g.halfExtents.z;
    }
    case ColliderShape::Sphere: return (p - g.center).SqrMagnitude() <= g.radius * g.radius;
    case ColliderShape::Capsule: {
      Vector3 a = g.center + g.axis[1] * g.halfSegment, b = g.center - g.axis[1] * g.halfSegment;
      return (p - ClosestOnSegment(a, b, p)).SqrMagnitude() <= g.radius * g.radius;
    }
  }
  return false;
}

bool RayShape(const ShapeGeometry& g, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
              Vector3& normal) {
  if (ContainsPoint(g, origin)) return false;
  switch (g.kind) {
    case ColliderShape::Box: {
      Vector3 o = ToLocal(g, origin);
      Vector3 d{Vector3::Dot(direction, g.axis[0]), Vector3::Dot(direction, g.axis[1]),
                Vector3::Dot(direction, g.axis[2])};
      // Intersects the ray's spans between the three pairs of faces: the latest entry and the
      // earliest exit bound the part inside the box. With half extents of 1, a start at x = -3 and
      // direction +x, the span is 2 to 4, so the hit is at 2 with normal -axis[0].
      float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
      int enterAxis = -1;
      float enterSign = 0;
      for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i), hi = Component(g.halfExtents, i);
        // A ray parallel to a pair of faces never crosses them, so it either misses or is
        // unlimited on this axis; dividing by di would be meaningless.
        if (std::fabs(di) < 1e-12f) {
          if (std::fabs(oi) > hi) return false;
          continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float sign = -1;  // entering through the face at -hi
        if (t1 > t2) {
          std::swap(t1, t2);
          sign = 1;
        }
        if (t1 > tEnter) {
          tEnter = t1;
          enterAxis = i;
          enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
      }
      // The origin is outside, so a negative entry means the box lies behind the ray. The
      // enterAxis test also protects the index used for the normal.
      if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
      distance = tEnter;
      normal = g.axis[enterAxis] * enterSign;
      return true;
    }
    case ColliderShape::Sphere: {
      float t;
      if (!RaySphere(g.center, g.radius, origin, direction, t) || t > maxDistance) return false;
      distance = t;
      normal = (origin + direction * t - g.center).Normalized();
      return true;
    }
    case ColliderShape::Capsule: {
      Vector3 a = g.center - g.axis[1] * g.halfSegment;
      Vector3 axis = g.axis[1];
      float best = Mathf::Infinity;
      // Side of the cylinder between the caps.
      Vector3 m = origin - a;
      float md = Vector3::Dot(m, axis), dd = Vector3::Dot(direction, axis);
      // Removing the part along the axis turns the side into a circle test. The remaining
      // direction is no longer of unit length, hence the factor qa below; when qa is nearly zero
      // the ray runs along the axis and only the caps can be entered.
      Vector3 mPerp = m - axis * md, dPerp = direction - axis * dd;
      float qa = dPerp.SqrMagnitude(), qb = Vector3::Dot(mPerp, dPerp),
            qc = mPerp.SqrMagnitude() - g.radius * g.radius;
      if (qa > 1e-12f) {
        float disc = qb * qb - qa * qc;
        if (disc >= 0) {
          float t = (-qb - std::sqrt(disc)) / qa;
          float along = md + t * dd;
          // The quadratic describes an endless cylinder, so the hit counts only between the cap
          // centres. An origin beyond a cap but within the radius gives a negative t here, and the
          // cap loop finds the entry.
          if (t >= 0 && along >= 0 && along <= 2 * g.halfSegment) best = t;
        }
      }
      for (Vector3 cap : {a, a + axis * (2 * g.halfSegment)}) {
        float t;
        if (RaySphere(cap, g.radius, origin, direction, t) && t < best) best = t;
      }
      if (best == Mathf::Infinity || best > maxDistance) return false;
      distance = best;
      Vector3 p = origin + direction * best;
      // Pointing away from the nearest point of the segment gives the right normal for both side
      // and caps, so it need not be known which part was hit.
      normal = (p - ClosestOnSegment(a, a + axis * (2 * g.halfSegment), p)).Normalized();
      return true;
    }
  }
  return false;
}

bool SphereOverlapsShape(const ShapeGeometry& g, Vector3 center, float radius) {
  switch (g.kind) {
    case ColliderShape::Box: {
      Vector3 l = ToLocal(g, center);
      // Clamping the centre gives the nearest point of the box, or the centre itself when it is
      // inside, where the distance is 0.
      Vector3 q{Mathf::Clamp(l.x, -g.halfExtents.x, g.halfExtents.x),
                Mathf::Clamp(l.y, -g.halfExtents.y, g.halfExtents.y),
                Mathf::Clamp(l.z, -g.halfExtents.z, g.halfExtents.z)};
      return (l - q).SqrMagnitude() <= radius * radius;
    }
    case ColliderShape::Sphere: {
      // Two spheres touch when their centres are no further apart than the sum of the radii; the
      // capsule case does the same from its segment.
      float r = radius + g.radius;
      return (center - g.center).SqrMagnitude() <= r * r;
    }
    case ColliderShape::Capsule: {
      Vector3 a = g.center + g.axis[1] * g.halfSegment, b = g.center - g.axis[1] * g.halfSegment;
      float r = radius + g.radius;
      return (center - ClosestOnSegment(a, b, center)).SqrMagnitude() <= r * r;
    }
  }
  return false;
}

}  // namespace zk::physics

/*
 * Ties a collider component to the physics world and works out its shape in world space. Enabling
 * registers it with the current engine's world, and disabling or destroying it takes it out again;
 * in between, world_ is set and the setters report changes through it. Setters only store a value
 * and notify, so WorldGeometry derives everything afresh from the transform and the stored
 * dimensions on each call. Without a world, changes are just stored.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace zk {

namespace {

// The three unit axes of a rotation (its matrix columns).
void Axes(Quaternion q, Vector3 out[3]) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  out[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
  out[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
  out[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

// The world's record holds a plain pointer to the collider, so one destroyed while registered has
// to leave first. After OnDisable world_ is null and this does nothing.
Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Unlike a size change, this asks for a reattach, not just a refit.
  if (world_) world_->ColliderChanged(*this, true);
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warn("CapsuleCollider on \"", gameObject().name, "\": direction ", axis, " refused (0, 1 or 2)");
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_) world_->ColliderChanged(*this, false);
}

void Collider::OnEnable() {
  // With no world installed yet the collider stays unregistered until PhysicsWorld::Install adopts
  // the live components.
  if (PhysicsWorld* w = PhysicsWorld::Of(Engine::CurrentOrNull())) w->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject().Components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

Bounds Collider::GetBounds() const {
  if (!IsActiveAndEnabled()) return {};
  physics::ShapeGeometry g = WorldGeometry();
  return Bounds::FromMinMax(g.aabbMin, g.aabbMax);
}

physics::ShapeGeometry Collider::WorldGeometry() const {
  const Transform& t = transform();
  const Matrix4x4& m = t.LocalToWorldMatrix();
  physics::ShapeGeometry g;
  g.kind = shape_;
  g.center = m.MultiplyPoint(center_);
  // The scale of each local axis is the length of its matrix column, which stays
  // right under a non-uniformly scaled, turned parent; the frame is made orthonormal.
  Vector3 c[3] = {{m.m[0][0], m.m[0][1], m.m[0][2]},
                  {m.m[1][0], m.m[1][1], m.m[1][2]},
                  {m.m[2][0], m.m[2][1], m.m[2][2]}};
  Vector3 s{c[0].Magnitude(), c[1].Magnitude(), c[2].Magnitude()};
  Vector3 axes[3];
  constexpr float kTiny = 1e-9f;
  // Takes out of c[1] its part along c[0], so shear cannot tilt the frame: c[0] = (2, 0, 0) and
  // c[1] = (1, 1, 0) give the factor 2 / 4, hence a1 = (0, 1, 0).
  Vector3 a1 = s.x > kTiny ? c[1] - c[0] * (Vector3::Dot(c[1], c[0]) / (s.x * s.x)) : c[1];
  float a1Length = a1.Magnitude();
  if (s.x > kTiny && a1Length > kTiny) {
    axes[0] = c[0] / s.x;
    axes[1] = a1 / a1Length;
    // The cross product keeps the frame right-handed even when a negative scale mirrors the
    // matrix.
    axes[2] = Vector3::Cross(axes[0], axes[1]);
  } else {
    Axes(t.Rotation(), axes);  // a flattened axis: the rotation alone gives the frame
  }
  switch (shape_) {
    case ColliderShape::Box:
      for (int i = 0; i < 3; ++i) g.axis[i] = axes[i];
      g.halfExtents = {0.5f * std::fabs(size_.x) * s.x, 0.5f * std::fabs(size_.y) * s.y,
                       0.5f * std::fabs(size_.z) * s.z};
      break;
    case ColliderShape::Sphere:
      for (int i = 0; i < 3; ++i) g.axis[i] = axes[i];
      g.radius = std::fabs(radius_) * std::max({s.x, s.y, s.z});
      break;
    case ColliderShape::Capsule: {
      // A cyclic permutation keeps the frame right-handed and puts the capsule axis second.
      int d = direction_;
      g.axis[0] = axes[(d + 2) % 3];
      g.axis[1] = axes[d];
      g.axis[2] = axes[(d + 1) % 3];
      // With radius 0.5, height 2, direction 1 and scale (1, 3, 2), the radius becomes 0.5 * 2 =
      // 1, the height 6 and the half segment 3 - 1 = 2. A height below twice the radius clamps the
      // segment to 0, which leaves a sphere.
      g.radius = std::fabs(radius_) * std::max(Axis(s, (d + 1) % 3), Axis(s, (d + 2) % 3));
      float height = std::fabs(height_) * Axis(s, d);
      g.halfSegment = std::max(0.f, 0.5f * height - g.radius);
      break;
    }
  }
  physics::UpdateAabb(g);
  return g;
}

}  // namespace zk

/*
 * Lists the enabled cameras and turns their settings into matrices and screen positions. OnEnable
 * and OnDisable maintain the list that the static lookups read. WorldToScreenPoint chains
 * ViewMatrix and ProjectionMatrix, so a change to the axes or the matrix layout in either must be
 * matched there.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace zk {

namespace {
Registry<Camera>& Live() {
  static Registry<Camera> registry;
  return registry;
}
}  // namespace

Camera::~Camera() { Live().Remove(this, registrySlot_); }
void Camera::OnEnable() { Live().Add(this, registrySlot_); }
void Camera::OnDisable() { Live().Remove(this, registrySlot_); }
const std::vector<Camera*>& Camera::All() { return Live().Items(); }

std::vector<Camera*> Camera::AllByDepth() {
  // Sorts a copy, because the registry's own order must keep matching the slots stored in the
  // cameras.
  std::vector<Camera*> out = Live().Items();
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::Main() {
  for (Camera* c : Live().Items())
    if (c->gameObject().tag == "MainCamera") return c;
  return nullptr;
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
  Matrix4x4 p;
  // Keeps f - n above zero when the planes coincide or are swapped, as both projections divide by
  // it.
  const float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-3f);
  aspect = aspect > 0 ? aspect : 1;
  if (orthographic) {
    const float top = orthographicSize, right = orthographicSize * aspect;
    p.m[0][0] = 1 / right;
    p.m[1][1] = 1 / top;
    p.m[2][2] = -2 / (f - n);
    p.m[3][2] = -(f + n) / (f - n);
    return p;
  }
  // Half the vertical angle sets the scale: 60 degrees gives 1 / tan(30), about 1.73, and dividing
  // by aspect narrows x on wide views.
  const float t = 1.f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  p.m[0][0] = t / aspect;
  p.m[1][1] = t;
  p.m[2][2] = -(f + n) / (f - n);
  p.m[2][3] = -1;
  p.m[3][2] = -2 * f * n / (f - n);
  p.m[3][3] = 0;
  return p;
}

Matrix4x4 Camera::ViewMatrix() const {
  // Unscaled camera placement inverted, then z flipped: our world looks along
  // +z, view space along -z.
  const Transform& t = transform();
  Matrix4x4 inv = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
  // The first index of m is the column, so this negates the whole z row, translation included.
  for (int c = 0; c < 4; ++c) inv.m[c][2] = -inv.m[c][2];
  return inv;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int width, int height) const {
  const float vw = static_cast<float>(width) * viewport.width,
              vh = static_cast<float>(height) * viewport.height;
  Matrix4x4 view = ViewMatrix();
  Vector3 v = view.MultiplyPoint(world);
  Matrix4x4 proj = ProjectionMatrix(vh > 0 ? vw / vh : 1);
  float cx = proj.m[0][0] * v.x + proj.m[1][0] * v.y + proj.m[2][0] * v.z + proj.m[3][0];
  float cy = proj.m[0][1] * v.x + proj.m[1][1] * v.y + proj.m[2][1] * v.z + proj.m[3][1];
  float cw = proj.m[0][3] * v.x + proj.m[1][3] * v.y + proj.m[2][3] * v.z + proj.m[3][3];
  // In perspective cw equals -v.z, which is zero for a point level with the camera; this avoids
  // dividing by it. Behind the camera cw is negative and x, y come out mirrored, so callers should
  // check the sign of the returned z.
  if (std::fabs(cw) < 1e-9f) cw = 1e-9f;
  return {static_cast<float>(width) * viewport.x + (cx / cw * 0.5f + 0.5f) * vw,
          static_cast<float>(height) * viewport.y + (cy / cw * 0.5f + 0.5f) * vh, -v.z};
}

}  // namespace zk

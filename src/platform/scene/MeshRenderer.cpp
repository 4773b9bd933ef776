/*
 * Lists the enabled renderers and computes their world boxes, with the destructor also unlisting
 * the object.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/GameObject.h"

namespace zk {

namespace {
Registry<MeshRenderer>& Live() {
  static Registry<MeshRenderer> registry;
  return registry;
}
}  // namespace

MeshRenderer::~MeshRenderer() { Live().Remove(this, registrySlot_); }

void MeshRenderer::OnEnable() { Live().Add(this, registrySlot_); }
void MeshRenderer::OnDisable() { Live().Remove(this, registrySlot_); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Live().Items(); }

MeshBounds MeshRenderer::WorldBounds() const {
  const Matrix4x4& m = transform().LocalToWorldMatrix();
  if (!mesh) {
    Vector3 p = m.GetPosition();
    return {p, p};
  }
  // Uses the mesh's stored bounds, so edits to its positions count only once those are recomputed.
  // A rotated box may come out larger than the geometry.
  return mesh->bounds.Transformed(m);
}

}  // namespace zk

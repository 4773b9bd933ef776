#pragma once
// Draws a mesh with a material at its object's transform, on its object's layer.

#include <vector>

#include "platform/Component.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Registry.h"

namespace zk {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef m, MaterialRef mat) : mesh(std::move(m)), material(std::move(mat)) {}
  ~MeshRenderer() override;
  const char* TypeName() const override { return "MeshRenderer"; }

  MeshRef mesh;
  /// Empty draws in plain white.
  MaterialRef material;
  /// A lighter mesh for views from far away: drawn instead of mesh while the
  /// part's near end (its box's lowest z) lies more than farAhead ahead of the
  /// camera along z, the way the track streams in. Empty: always mesh.
  MeshRef farMesh;
  float farAhead = 0;
  /// Puts a soft round shadow on the ground (RenderSettings::blobShadowHeight) under the object.
  bool castBlobShadow = false;
  /// Among transparent renderers at the same distance, a larger order draws later (on top).
  int sortingOrder = 0;

  /// The mesh's box in world space (zero-size at the object when there is no mesh).
  MeshBounds WorldBounds() const;
  /// Every renderer that is enabled and active in the hierarchy, in no particular order.
  static const std::vector<MeshRenderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Registry<MeshRenderer>;
  size_t registrySlot_ = Registry<MeshRenderer>::kNone;
};

}  // namespace zk

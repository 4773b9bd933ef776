#pragma once
// Draws the particles of the particle effect on the same object as sprites
// that face the camera, on the object's layer. Add one next to each
// ParticleSystem that should be seen; the simulation works without it.

#include <vector>

#include "platform/Component.h"
#include "platform/scene/Billboard.h"
#include "platform/scene/Material.h"

namespace zk {

class ParticleSystem;

class ParticleRenderer : public Component, public BillboardSource {
 public:
  ParticleRenderer() = default;
  explicit ParticleRenderer(MaterialRef m) : material(std::move(m)) {}
  const char* TypeName() const override { return "ParticleRenderer"; }

  /// Texture and blending of the sprites; empty draws SoftDotMaterial().
  MaterialRef material;
  /// Particles fade out over the last part of their life (this fraction of it).
  float fadeOutFraction = 0.3f;

  void CollectBillboards(std::vector<Billboard>& out) const override;
  MaterialRef BillboardMaterial() const override;
  int BillboardLayer() const override;

  /// A shared blended, unlit material with a soft round white dot.
  static MaterialRef SoftDotMaterial();

 protected:
  void OnEnable() override { RegisterBillboards(); }
  void OnDisable() override { UnregisterBillboards(); }
};

}  // namespace zk

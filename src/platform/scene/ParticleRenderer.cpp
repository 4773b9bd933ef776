/*
 * Turns the particles of the object's ParticleSystem into billboards, one per particle, and
 * supplies their material and layer. Nothing is added when the system is missing or inactive.
 */
#include "platform/scene/ParticleRenderer.h"

#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace zk {

// Built on the first call and then shared, so changing it alters every renderer without a material
// of its own.
MaterialRef ParticleRenderer::SoftDotMaterial() {
  static MaterialRef material = [] {
    constexpr int kSize = 32;
    auto p = Picture::Solid("SoftDot", kSize, kSize, Color::Clear());
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
              dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        // Opacity falls from the centre to zero at the inscribed circle; squaring softens the rim.
        float a = Mathf::Clamp01(1 - (dx * dx + dy * dy));
        p->SetPixel(x, y, {1, 1, 1, a * a});
      }
    auto m = MakeMaterial("SoftDot");
    m->texture = p;
    m->blend = BlendMode::Transparent;
    m->unlit = true;
    return m;
  }();
  return material;
}

MaterialRef ParticleRenderer::BillboardMaterial() const { return material ? material : SoftDotMaterial(); }

int ParticleRenderer::BillboardLayer() const { return gameObject().layer; }

void ParticleRenderer::CollectBillboards(std::vector<Billboard>& out) const {
  const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
  if (!system || !system->IsActiveAndEnabled()) return;
  const bool local = system->simulationSpace == ParticleSimulationSpace::Local;
  const Matrix4x4& toWorld = transform().LocalToWorldMatrix();
  for (const Particle& p : system->Particles()) {
    Billboard b;
    b.position = local ? toWorld.MultiplyPoint(p.position) : p.position;
    b.size = {p.size, p.size};
    b.color = p.color;
    // Share of life left: lifetime 2 and age 1.7 leave 0.15, which at a fadeOutFraction of 0.3
    // halves the alpha. A lifetime of zero counts as used up.
    const float left = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
    if (fadeOutFraction > 0 && left < fadeOutFraction) b.color.a *= Mathf::Clamp01(left / fadeOutFraction);
    out.push_back(b);
  }
}

}  // namespace zk

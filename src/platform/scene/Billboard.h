#pragma once
// Camera-facing sprites (particles, sparkles, glows). Anything that shows
// billboards derives from BillboardSource and registers while it is visible;
// the renderer asks every registered source for this frame's sprites.

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Material.h"
#include "platform/scene/Registry.h"

namespace zk {

struct Billboard {
  Vector3 position;    // world space, the sprite's centre
  Vector2 size{1, 1};  // world units
  float rotation = 0;  // degrees about the view axis
  Color color = Color::White();
  /// Part of the material's texture, in 0..1 units (sprite sheets).
  Vector2 uvMin{0, 0}, uvMax{1, 1};
};

class BillboardSource {
 public:
  virtual ~BillboardSource();
  /// Appends this frame's sprites.
  virtual void CollectBillboards(std::vector<Billboard>& out) const = 0;
  /// Texture and blending shared by all of this source's sprites (Transparent or Additive).
  virtual MaterialRef BillboardMaterial() const = 0;
  /// Display layer, matched against camera culling masks.
  virtual int BillboardLayer() const = 0;

  /// Every registered source.
  static const std::vector<BillboardSource*>& All();

 protected:
  /// Starts (or stops) being drawn; call from OnEnable / OnDisable.
  void RegisterBillboards();
  void UnregisterBillboards();

 private:
  friend class Registry<BillboardSource>;
  size_t registrySlot_ = Registry<BillboardSource>::kNone;
};

}  // namespace zk

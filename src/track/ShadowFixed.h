#pragma once
// A blob shadow dropped on the ground under a figure of the main screen or the
// high-score page: the ground is probed straight down every frame and a copy of
// the shadow template follows the hit point, hidden over gaps.

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/physics/Physics.h"

namespace zk {

class ShadowFixed : public Behaviour {
 public:
  ZK_BEHAVIOUR(ShadowFixed, ZK_METHOD(ShadowFixed, RemoveShadow))

  /// Longest probe, in units.
  static constexpr float kProbeLength = 50;
  /// The shadow sits this far above the ground, clear of it.
  static constexpr float kLift = 0.1f;

  PrefabRef fakeShadow;
  /// Where the ground is probed from; the object itself when empty.
  Ref<GameObject> pointRaycast;
  /// Layers that count as ground.
  uint32_t colliderAllow = Physics::DefaultRaycastLayers;
  Ref<GameObject> shadowShow;
  RaycastHit hit;

  /// Destroys the shadow, if any.
  void RemoveShadow();
  /// Shows or hides the shadow, if any.
  void SetActiveShadow(bool value);

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace zk

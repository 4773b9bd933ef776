#pragma once
// The slowly wandering bend of the curved horizon: each of the four curve
// parameters drifts at its own random speed between its bounds while a run is
// under way, faster at higher game speed. The bend itself is drawn by the
// engine's curved world; this only moves its four values.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class CurvedController : public Behaviour {
 public:
  ZK_BEHAVIOUR(CurvedController)

  float maxXBend = 0, minXBend = 0, maxYBend = 0, minYBend = 0;
  float maxXBias = 0, minXBias = 0, maxYBias = 0, minYBias = 0;
  Vector2 speedXBend{-0.01f, 0.01f}, speedYBend{-0.01f, 0.01f}, speedXBias{-0.01f, 0.01f},
      speedYBias{-0.01f, 0.01f};
  bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
  float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

 protected:
  void Start() override;
  void FixedUpdate() override;
  /// The bend is drawn only while this object is active.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace zk

#pragma once
// The camera's height fog: while the runner rises on the balloon the fog draws
// in and the distant city backdrop fades out; ResetValue puts both back.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/scene/Material.h"

namespace zk {

class ChangeHeightFog : public Behaviour {
 public:
  ZK_BEHAVIOUR(ChangeHeightFog, ZK_METHOD(ChangeHeightFog, ResetValue))

  /// Height at which the fog is at its thickest.
  float maxHeight = 50;
  /// Normal fog start and end distances.
  Vector2 fogOrigin{70, 130};
  /// Smallest fog start and end distances.
  Vector2 fogMinValue{0, 30};
  /// The distant city backdrop's material (optional).
  MaterialRef matBGFakeCity;
  Color colorOrigin = Color::White();

  /// Fog at its normal distances and the backdrop at its own colour, alpha included.
  void ResetValue();

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

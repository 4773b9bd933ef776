#pragma once
// The slowly turning sky; it stands still at the lowest effect level.

#include "platform/Behaviour.h"
#include "platform/scene/Material.h"

namespace zk {

class RotateSkyBox : public Behaviour {
 public:
  ZK_BEHAVIOUR(RotateSkyBox)

  /// The sky material; when empty, whichever sky the world is drawn with now
  /// (the scenes of the track change it).
  MaterialRef myMatSky;
  /// Degrees per second.
  float speed = 1;

 protected:
  void Update() override;
};

}  // namespace zk

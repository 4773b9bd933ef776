#pragma once
// A coin on its way to a magnet: detached from its segment while it flies, so a
// recycled segment does not take it along; counted once on arrival.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace zk {

class MoveToMagnet : public Behaviour {
 public:
  ZK_BEHAVIOUR(MoveToMagnet, ZK_METHOD(MoveToMagnet, DestroyMe))

  /// The target the coin flies to.
  Ref<GameObject> myMagnet;
  /// Distance moved per physics step.
  float speedMove = 0.1f;
  /// Distance to the target at which the coin is collected.
  float radiusEnd = 0.1f;
  /// The coin's parent (its segment) before the pull.
  Ref<GameObject> oldParent;

  /// Starts the pull of the coin this sits on: remembers and leaves its parent, switches its collider off.
  void Begin();
  /// Ends the pull: the coin goes back under its parent, hidden, with its collider on.
  void DestroyMe();

 protected:
  void FixedUpdate() override;

 private:
  bool ended_ = false;
};

}  // namespace zk

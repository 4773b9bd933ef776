#pragma once
// The loading scene's resources: pictures, fonts and sounds handed to the shared state.

#include "platform/Behaviour.h"

namespace zk {

class ListResourcesGame : public Behaviour {
 public:
  ZK_BEHAVIOUR(ListResourcesGame)

  /// The "please wait" label of the loading screen.
  Ref<GameObject> textWait;

 protected:
  void Start() override;
};

}  // namespace zk

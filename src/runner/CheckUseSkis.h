#pragma once
// A figure with boards in stock carries one on its back while it is not riding one.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class CheckUseSkis : public Behaviour {
 public:
  const char* TypeName() const override { return "CheckUseSkis"; }

  /// The bone a ridden board hangs on.
  Ref<GameObject> boneControllSkis;
  /// The board carried on the figure when none is ridden.
  Ref<GameObject> meshShowSkis;

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

#pragma once
// The one-time bonus box shown instead of the first game over.

#include "platform/Behaviour.h"

namespace zk {

class MessageBonusFirst : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageBonusFirst, ZK_METHOD(MessageBonusFirst, ButtonCloseBox))
  /// Hides the box and goes on to the game over.
  void ButtonCloseBox();
};

}  // namespace zk

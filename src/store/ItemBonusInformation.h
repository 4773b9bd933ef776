#pragma once
// What a mystery-box reward template holds: its kind, the index of its name and
// description, and the range its amount is drawn from.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class ItemBonusInformation : public Behaviour {
 public:
  ZK_BEHAVIOUR(ItemBonusInformation)

  /// Kind code of the reward; the opening does not read it.
  int codeItem = 0;
  /// Index of the reward's name and description in the reward text lists.
  int indexInfo = 0;
  /// Smallest and largest amount.
  Vector2 valueItem{0, 0};
};

}  // namespace zk

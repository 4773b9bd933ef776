#pragma once
// An in-run button that spends a head start or a score booster from the stock.

#include <string>

#include "platform/Behaviour.h"

namespace zk {

class ButtonItemBuy : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonItemBuy, ZK_METHOD(ButtonItemBuy, ClickButton), ZK_METHOD(ButtonItemBuy, AddForeDown),
               ZK_METHOD(ButtonItemBuy, RemoveGuide))

  /// "headStart" or "scoreBooster".
  std::string codeItem;

  /// The button's click: spends one item while running.
  void ClickButton();
  /// Pushes the other buttons of the column down (from the button's own animation).
  void AddForeDown();
  /// Ends the tutorial's last hint.
  void RemoveGuide();
};

}  // namespace zk

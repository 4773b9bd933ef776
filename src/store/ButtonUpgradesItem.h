#pragma once
// The buy button of one upgrade: pays the shown price for the next level, or
// shows why it cannot for 1.0 s in place of the level bar.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class ButtonUpgradesItem : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonUpgradesItem, ZK_METHOD(ButtonUpgradesItem, ButtonClick),
               ZK_METHOD(ButtonUpgradesItem, ReturnValueTotal))

  /// Upgrade code (see UpgradesController).
  int codeItem = 0;
  /// The level bar, hidden while a message shows.
  Ref<GameObject> progressBox;
  /// Its text is the price, decimal digits only.
  Ref<GameObject> textCost;
  /// The message line, hidden when no message shows.
  Ref<GameObject> textNote;
  /// The page's coin label.
  Ref<GameObject> textCoin;
  Color colorError{1, 0, 0, 1};
  Color originColorNote = Color::White();

  /// Buys the next level when the coins suffice and the level is below the maximum.
  void ButtonClick();
  /// Hides the bar and shows the message in colorError; restored 1.0 s later.
  void ShowError(const std::string& errorData);
  /// The bar back, the message line hidden, emptied and in its own colour.
  void ReturnValueTotal();

 protected:
  void OnEnable() override;
};

}  // namespace zk

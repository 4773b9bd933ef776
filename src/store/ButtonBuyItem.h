#pragma once
// The buy button of one good of the shop: pays the shown price and adds one to the
// stock, opens a bought mystery box at once, or shows a refusal for 1.0 s.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class ButtonBuyItem : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonBuyItem, ZK_METHOD(ButtonBuyItem, ButtonClick),
               ZK_METHOD(ButtonBuyItem, ReturnValueTotal))

  /// Goods code (see BuyItemController).
  int codeItem = 0;
  /// Its text is the price, decimal digits only.
  Ref<GameObject> textCost;
  /// The entry's total line, or a refusal while one shows.
  Ref<GameObject> textNote;
  /// The page's coin label.
  Ref<GameObject> textCoin;
  Color colorNotCoin{1, 0, 0, 1};
  Color originColorNote = Color::White();

  /// Buys one of the good when the coins suffice and the stock is below its cap.
  void ButtonClick();
  /// The normal total line back, in its own colour.
  void ReturnValueTotal();

  /// The cap of a stock good's code (2, 4, 5); 0 for the others.
  static int CapOf(int code);

 protected:
  void OnEnable() override;

 private:
  void Refuse(const std::string& message);
};

}  // namespace zk

#pragma once
// The total line of one goods entry of the shop ("Total: 7").

#include <string>

#include "platform/Behaviour.h"

namespace zk {

class BuyItemController : public Behaviour {
 public:
  ZK_BEHAVIOUR(BuyItemController, ZK_METHOD(BuyItemController, LoadDataNow))

  /// Goods code: 0 coins, 1 keys, 2 hoverboard, 3 mystery box, 4 head start, 5 score booster.
  int codeItem = 0;
  Ref<GameObject> textTotal;

  /// Writes the entry's total line in the second font.
  void LoadDataNow();

  /// The stock field of a goods code (coins, keys and the three stock goods); nullptr
  /// for the mystery box and codes outside 0..5.
  static int* StockField(int code);
  /// The normal total line of a goods code: the localized "Total:", a space and the
  /// count, or for the box the localized "use right after purchase". For other codes
  /// keep is set: the line stays as it is.
  static std::string TotalLine(int code, bool& keep);

 protected:
  void OnEnable() override;
};

}  // namespace zk

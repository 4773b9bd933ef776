#pragma once
// One upgrade entry of the shop: the price of the next level and the level bar.

#include "platform/Behaviour.h"

namespace zk {

class UpgradesController : public Behaviour {
 public:
  ZK_BEHAVIOUR(UpgradesController, ZK_METHOD(UpgradesController, LoadDataNow))

  /// Upgrade code: 0 jetpack, 1 super sneakers, 2 coin magnet, 3 2x multiplier,
  /// 4 hoverbike, 5 hoverboard.
  int codeItem = 0;
  /// A picture filled horizontally: level / maxLevelItem.
  Ref<GameObject> progressBox;
  Ref<GameObject> textCost;
  Ref<GameObject> textNote;
  float maxCost = 256000.0f;

  /// Writes the next level's price and the bar's fill; other codes: nothing.
  void LoadDataNow();

  /// The level field of an upgrade code; nullptr outside 0..5.
  static int* LevelField(int code);
  /// Saves the level of an upgrade code (one key, flushed).
  static void SaveLevel(int code);
  /// min(250 x 2^(level + 1), maxCost), the price of the level after `level`.
  static float PriceOfNextLevel(int level, float maxCost);
  /// The report's and the tests' name of an upgrade code ("jetpack" ...); "" outside 0..5.
  static const char* UpgradeName(int code);
  static constexpr int kUpgrades = 6;

 protected:
  void OnEnable() override;
};

}  // namespace zk

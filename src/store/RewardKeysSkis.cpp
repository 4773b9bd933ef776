/*
 * Pays a random number of hoverboards or keys, as itemBonusViewAds names, and saves the new total;
 * hoverboards stop at maxHoverboard, and other names pay nothing.
 */
#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace zk {

void Modules::RewardKeysSkis() {
  auto draw = [](Pair range) {
    return Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
  };
  if (itemBonusViewAds == "Skis") {
    totalSkis = std::min(totalSkis + draw(numberSkisBonus), maxHoverboard);
    SaveSkis();
  } else if (itemBonusViewAds == "Key") {
    totalKey += draw(numberKeyBonus);
    SaveKey();
  }
}

}  // namespace zk

/*
 * Maps upgrade codes to their stored levels and shows one upgrade's next price and progress.
 * OnEnable refreshes the entry through LoadDataNow, which finds the level with LevelField and
 * prices it with PriceOfNextLevel.
 */
#include "store/UpgradesController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace zk {

int* UpgradesController::LevelField(int code) {
  switch (code) {
    case 0: return &Modules::levelUpgradeRocket;
    case 1: return &Modules::levelUpgradePower;
    case 2: return &Modules::levelUpgradeMagnet;
    case 3: return &Modules::levelUpgradeXPoint;
    case 4: return &Modules::levelUpgradeCable;
    case 5: return &Modules::levelUpgradeSkis;
    default: return nullptr;
  }
}

// The codes must match those in LevelField, or a changed level would be saved under another
// upgrade.
void UpgradesController::SaveLevel(int code) {
  switch (code) {
    case 0: Modules::SaveLevelRocket(); break;
    case 1: Modules::SaveLevelPower(); break;
    case 2: Modules::SaveLevelMagnet(); break;
    case 3: Modules::SaveLevelXPoint(); break;
    case 4: Modules::SaveLevelCable(); break;
    case 5: Modules::SaveLevelSkis(); break;
    default: break;
  }
}

const char* UpgradesController::UpgradeName(int code) {
  static const char* const kNames[kUpgrades] = {"jetpack",    "superSneakers", "coinMagnet",
                                                "multiplier", "hoverbike",     "hoverboard"};
  return code >= 0 && code < kUpgrades ? kNames[code] : "";
}

// The price doubles with each level up to maxCost: level 0 costs 500, level 3 costs 4000, and
// level 9 reaches the default cap of 256000.
float UpgradesController::PriceOfNextLevel(int level, float maxCost) {
  // A stored level is outside input: a huge one must not overflow the power.
  const int exponent = std::clamp(level + 1, 0, 30);
  return std::min(250.0f * std::ldexp(1.0f, exponent), maxCost);
}

void UpgradesController::LoadDataNow() {
  const int* level = LevelField(codeItem);
  if (!level) return;
  // General format: a whole price is written without decimals.
  char price[32];
  std::snprintf(price, sizeof price, "%.0f", static_cast<double>(PriceOfNextLevel(*level, maxCost)));
  SceneOps::SetText(textCost, price);
  // With no positive maximum level the bar shows full, which avoids dividing by zero.
  if (auto* bar = progressBox ? progressBox->GetComponent<Image>() : nullptr)
    bar->SetFillAmount(Modules::maxLevelItem > 0
                           ? static_cast<float>(*level) / static_cast<float>(Modules::maxLevelItem)
                           : 1.0f);
}

// The note is hidden each time the entry is enabled, so one left open does not reappear.
void UpgradesController::OnEnable() {
  LoadDataNow();
  SceneOps::Show(textNote, false);
}

}  // namespace zk

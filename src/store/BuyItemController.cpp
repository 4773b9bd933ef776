/*
 * Builds the stock line of one shop entry from the live counters in Modules and writes it to
 * textTotal whenever the entry is enabled. A code with neither a counter nor the box's own text
 * leaves the label's text alone.
 */
#include "store/BuyItemController.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"

namespace zk {

int* BuyItemController::StockField(int code) {
  switch (code) {
    case 0: return &Modules::totalCoin;
    case 1: return &Modules::totalKey;
    case 2: return &Modules::totalSkis;
    case 4: return &Modules::totalHeadStart;
    case 5: return &Modules::totalScoreBooster;
    default: return nullptr;
  }
}

std::string BuyItemController::TotalLine(int code, bool& keep) {
  // Cleared first, so both early returns leave it false whatever the caller passed in.
  keep = false;
  if (code == 3) return Tr(AllLanguages::shopUseRight);
  if (const int* stock = StockField(code)) return Tr(AllLanguages::shopTotal) + " " + std::to_string(*stock);
  keep = true;
  return {};
}

void BuyItemController::LoadDataNow() {
  SceneOps::SetFont(textTotal, true);
  bool keep = false;
  const std::string line = TotalLine(codeItem, keep);
  if (!keep) SceneOps::SetText(textTotal, line);
}

void BuyItemController::OnEnable() { LoadDataNow(); }

}  // namespace zk

/*
 * Sells one good per click: reads the price from the label, tests the coins and then the stock's
 * cap, and either takes the coins and saves or shows a refusal. Code 3 opens the box page at once,
 * while 2, 4 and 5 raise a counter reached through BuyItemController. Refuse and the delayed
 * ReturnValueTotal work as a pair on textNote, with originColorNote as the colour to go back to.
 */
#include "store/ButtonBuyItem.h"

#include <string>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/SaturatingMath.h"
#include "platform/ui/Text.h"
#include "store/BuyItemController.h"

namespace zk {

namespace {
Text* TextOf(const Ref<GameObject>& label) { return label ? label->GetComponent<Text>() : nullptr; }

void SaveStock(int code) {
  switch (code) {
    case 2: Modules::SaveSkis(); break;
    case 4: Modules::SaveHeadStart(); break;
    case 5: Modules::SaveScoreBooster(); break;
    default: break;
  }
}
}  // namespace

int ButtonBuyItem::CapOf(int code) {
  switch (code) {
    case 2: return Modules::maxHoverboard;
    case 4: return Modules::maxHeadstart;
    case 5: return Modules::maxScorebooster;
    default: return 0;
  }
}

void ButtonBuyItem::OnEnable() {
  // Left while a refusal shows, the line is still red: its colour is taken only when
  // no restore is pending.
  if (IsInvoking("ReturnValueTotal")) return;
  if (Text* note = TextOf(textNote)) originColorNote = note->GetColor();
}

void ButtonBuyItem::ButtonClick() {
  SceneOps::SetFont(textNote, true);
  Modules::PlayAudioClipFree(Modules::audioButton);
  // Other codes stop here, after the sound, so the stock pointer below is only fetched and
  // dereferenced for 2, 4 and 5.
  if (codeItem < 2 || codeItem > 5) return;
  const int price = Modules::IntParseFast(SceneOps::GetText(textCost));
  // The coin test comes first: a full stock with too few coins reads "not enough".
  if (Modules::totalCoin < price) {
    Refuse(Tr(AllLanguages::shopNotEnough));
    return;
  }
  // Code 3 must branch off before the cap test: CapOf gives 0 for it, and a stock of 0 would
  // already count as full.
  if (codeItem == 3) {
    Modules::totalCoin = SaturatingSub(Modules::totalCoin, price);
    Modules::SaveCoin();
    SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
    Modules::nextPageOpenBox = "ShopItems";
    SceneOps::Show(Modules::containOpenBox, true);
    SceneOps::Show(Modules::containShopItem, false);
    SceneOps::CallOnChild(Modules::containOpenBox, "MainCamera", "CallStart");
    return;
  }
  int* stock = BuyItemController::StockField(codeItem);
  // The cap is tested before anything is paid, so a refusal costs no coins. With a cap of 10, a
  // stock of 9 becomes 10 and the next click is refused.
  if (*stock >= CapOf(codeItem)) {
    Refuse(Tr(AllLanguages::shopMaxNumber));
    return;
  }
  *stock = SaturatingAdd(*stock, 1);
  Modules::totalCoin = SaturatingSub(Modules::totalCoin, price);
  Modules::SaveCoin();
  SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
  SaveStock(codeItem);
  SceneOps::SetText(textNote, Tr(AllLanguages::shopTotal) + " " + std::to_string(*stock));
}

void ButtonBuyItem::Refuse(const std::string& message) {
  SceneOps::SetText(textNote, message);
  if (Text* note = TextOf(textNote)) note->SetColor(colorNotCoin);
  Invoke("ReturnValueTotal", 1.0f);
}

void ButtonBuyItem::ReturnValueTotal() {
  bool keep = false;
  const std::string line = BuyItemController::TotalLine(codeItem, keep);
  // When TotalLine sets keep, the text stays as it is and only the colour goes back.
  if (!keep) SceneOps::SetText(textNote, line);
  if (Text* note = TextOf(textNote)) note->SetColor(originColorNote);
}

}  // namespace zk

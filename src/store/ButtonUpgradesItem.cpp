/*
 * Sells the next level of one upgrade: reads the price from the label, tests the coins and then
 * the maximum level, and either pays, saves and has the entry's UpgradesController reload, or
 * shows an error. ShowError swaps the level bar for the note line, and the delayed
 * ReturnValueTotal swaps them back.
 */
#include "store/ButtonUpgradesItem.h"

#include <string>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/SaturatingMath.h"
#include "platform/ui/Text.h"
#include "store/UpgradesController.h"

namespace zk {

namespace {
Text* TextOf(const Ref<GameObject>& label) { return label ? label->GetComponent<Text>() : nullptr; }
}  // namespace

void ButtonUpgradesItem::OnEnable() {
  // A page left while a refusal shows comes back red until its restore runs: the
  // note's own colour is only taken while no restore is pending.
  if (IsInvoking("ReturnValueTotal")) return;
  if (Text* note = TextOf(textNote)) originColorNote = note->GetColor();
}

void ButtonUpgradesItem::ButtonClick() {
  SceneOps::SetFont(textNote, true);
  Modules::PlayAudioClipFree(Modules::audioButton);
  int* level = UpgradesController::LevelField(codeItem);
  // A code without a level field ends the click here, before any price is read or coin taken.
  if (!level) return;
  const int price = Modules::IntParseFast(SceneOps::GetText(textCost));
  // Coins are tested first, so an upgrade at its maximum still reads "not enough" when the coins
  // fall short of the price.
  if (Modules::totalCoin < price) {
    ShowError(Tr(AllLanguages::shopNotEnough));
  } else if (*level < Modules::maxLevelItem) {
    *level = SaturatingAdd(*level, 1);
    Modules::totalCoin = SaturatingSub(Modules::totalCoin, price);
    Modules::SaveCoin();
    SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
    UpgradesController::SaveLevel(codeItem);
    // The controller sits two levels above the button and reloads last, once the new level is
    // stored.
    Transform* entry = transform().Parent() ? transform().Parent()->Parent() : nullptr;
    if (auto* controller = entry ? entry->gameObject().GetComponent<UpgradesController>() : nullptr)
      controller->LoadDataNow();
  } else {
    ShowError(Tr(AllLanguages::shopMaxLevel));
  }
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
  SceneOps::Show(progressBox, false);
  SceneOps::Show(textNote, true);
  SceneOps::SetText(textNote, errorData);
  if (Text* note = TextOf(textNote)) note->SetColor(colorError);
  Invoke("ReturnValueTotal", 1.0f);
}

void ButtonUpgradesItem::ReturnValueTotal() {
  SceneOps::Show(progressBox, true);
  SceneOps::Show(textNote, false);
  SceneOps::SetText(textNote, "");
  if (Text* note = TextOf(textNote)) note->SetColor(originColorNote);
}

}  // namespace zk

/*
 * Fills the shop page and handles its buttons. CallStart stamps the frame, writes the labels in
 * the current language and shows the coin, key and score totals; the goods entries refresh through
 * their BuyItemController. Two tab buttons swap the panels, and the others leave the page through
 * Modules or go straight to the results page. The totals are read from Modules on demand, so after
 * a purchase the header needs a call to UpdateCoins or UpdateKeys.
 */
#include "store/PageShopItems.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/CurrentText.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "store/BuyItemController.h"

namespace zk {

void PageShopItems::CallStart() {
  openFrame_ = Engine::Current().FrameCount();
  ChangeAllLanguage();
  UpdateCoins();
  UpdateKeys();
  // The score label and its effect are both optional; without either, the count-up is skipped.
  if (auto* effect = textHighScore ? textHighScore->GetComponent<EffectUpScore>() : nullptr)
    effect->StartEffect(Modules::totalScore);
}

void PageShopItems::ChangeAllLanguage() {
  using L = AllLanguages;
  // body is true for the notes and false for titles and buttons, and goes to SetFont as it is.
  const auto set = [](const Ref<GameObject>& label, const std::string& text, bool body) {
    SceneOps::SetFont(label, body);
    SceneOps::SetText(label, text);
  };
  // Each row pairs the address of a label field with the address of its text. One row has to spell
  // out the type for the bare braces of the others.
  for (auto [label, texts] : {std::pair{&textBuyItemA, &L::shopBuyItem},
                              {&textBuyItemB, &L::shopBuyItem},
                              {&textUpgradeA, &L::shopUpgrades},
                              {&textUpgradeB, &L::shopUpgrades},
                              {&textBuyCoins, &L::shopBuyCoin},
                              {&textBuyKeys, &L::shopBuyKey},
                              {&textSingleUse, &L::shopSingleUse},
                              {&textPlay, &L::menuPlay}})
    set(*label, Tr(*texts), false);
  for (const Ref<GameObject>& label : textBuy) set(label, Tr(L::shopButtonBuy), false);
  for (auto [title, note, name, detail] :
       {std::tuple{&textHoverboard, &textHoverboardNote, &L::shopHoverboard, &L::shopDetailHoverboard},
        {&textChestBox, &textChestBoxNote, &L::shopChestBox, &L::shopDetailChestbox},
        {&textHeadStart, &textHeadStartNote, &L::shopHeadStart, &L::shopDetailHeadstart},
        {&textScoreBooster, &textScoreBoosterNote, &L::shopScoreBooster, &L::shopDetailScoreBooster}}) {
    set(*title, Tr(*name), false);
    set(*note, Tr(*detail), true);
  }
  // An upgrade's note is the shared shopDetailUpgrades text, a space and the upgrade's name, so
  // the six rows need no detail text of their own.
  for (auto [title, note, name] : {std::tuple{&textJetpack, &textJetpackNote, &L::shopJetpack},
                                   {&textSuperSneaker, &textSuperSneakerNote, &L::shopSneaker},
                                   {&textMagnet, &textMagnetNote, &L::shopCoinMagnet},
                                   {&textMultiplier, &textMultiplierNote, &L::shop2xMultiplier},
                                   {&textHoverbike, &textHoverbikeNote, &L::shopHoverbike},
                                   {&textHoverboardU, &textHoverboardUNote, &L::shopHoverboard}}) {
    set(*title, Tr(*name), false);
    set(*note, Tr(L::shopDetailUpgrades) + " " + Tr(*name), true);
  }
  // Empty entries and those without a BuyItemController are skipped.
  for (const Ref<GameObject>& entry : listSingleItems)
    if (auto* total = entry ? entry->GetComponent<BuyItemController>() : nullptr) total->LoadDataNow();
}

void PageShopItems::UpdateCoins() { SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin)); }
void PageShopItems::UpdateKeys() { SceneOps::SetText(textKey, std::to_string(Modules::totalKey)); }

void PageShopItems::ButtonBuyItemClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  // Both panels are set on each click, so the result does not depend on which tab was open before.
  SceneOps::Show(panelBuyItem, true);
  SceneOps::Show(panelUpgrades, false);
}

void PageShopItems::ButtonUpgradesClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(panelBuyItem, false);
  SceneOps::Show(panelUpgrades, true);
}

// Both exits share one call and differ only in the flag: true for play, false for home.
void PageShopItems::ButtonPlayClick() { Modules::ReturnFromPage(Modules::containShopItem, true); }
void PageShopItems::ButtonGoHomeClick() { Modules::ReturnFromPage(Modules::containShopItem, false); }

void PageShopItems::ButtonRankClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(Modules::containAchievement, true);
  SceneOps::Show(Modules::containShopItem, false);
  SceneOps::CallOnChild(Modules::containAchievement, "MainCamera", "CallStart");
}

void PageShopItems::Update() {
  // The back key is the home button; a page opened by the back key in this frame (the
  // box page returning here) must not take the same press as its own.
  if (Engine::Current().FrameCount() == openFrame_) return;
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

}  // namespace zk

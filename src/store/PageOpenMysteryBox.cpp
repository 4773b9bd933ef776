/*
 * Runs the page that opens mystery boxes one at a time. CallStart lays out a closed box with its
 * glow; the first tap destroys the box and schedules CreateItemBonus, which draws a category and
 * an amount, pays it into the Modules stocks and shows it. The next tap starts over while boxes
 * remain, or hands over to the page named in Modules::nextPageOpenBox. openDone tells the two taps
 * apart, and allowTap blocks input while the opening plays.
 */
#include "store/PageOpenMysteryBox.h"

#include <algorithm>
#include <string>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaturatingMath.h"
#include "platform/anim/Animator.h"
#include "store/ItemBonusInformation.h"

namespace zk {

// Each test is the running upper bound of its share, so their order matters: 39 is coins, 40
// already keys, 75 head starts and 90 score boosters.
PageOpenMysteryBox::Category PageOpenMysteryBox::CategoryOf(int r) {
  if (r < 40) return coins;
  if (r < 60) return keys;
  if (r < 75) return hoverboards;
  if (r < 90) return headStarts;
  return scoreBoosters;
}

// The floor applies before rounding, so 0 pays 100. 250 is 2.5 hundreds and rounds to the even 2,
// paying 200, while 350 pays 400.
int PageOpenMysteryBox::CoinAmount(int amount) {
  const int atLeast = std::max(amount, 100);
  return SaturatingAdd(0, Mathf::RoundToInt(static_cast<float>(atLeast) / 100.0f) * 100);
}

// Coins and keys saturate instead of wrapping; the other three stocks also stop at their Modules
// cap. Each case saves right after changing its total.
void PageOpenMysteryBox::ApplyReward(Category category, int amount) {
  // A stock at its cap takes what fits; the rest of the reward is lost.
  const auto capped = [amount](int stock, int cap) { return std::min(SaturatingAdd(stock, amount), cap); };
  switch (category) {
    case coins:
      Modules::totalCoin = SaturatingAdd(Modules::totalCoin, amount);
      Modules::SaveCoin();
      break;
    case keys:
      Modules::totalKey = SaturatingAdd(Modules::totalKey, amount);
      Modules::SaveKey();
      break;
    case hoverboards:
      Modules::totalSkis = capped(Modules::totalSkis, Modules::maxHoverboard);
      Modules::SaveSkis();
      break;
    case headStarts:
      Modules::totalHeadStart = capped(Modules::totalHeadStart, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      break;
    case scoreBoosters:
      Modules::totalScoreBooster = capped(Modules::totalScoreBooster, Modules::maxScorebooster);
      Modules::SaveScoreBooster();
      break;
    default: break;
  }
}

void PageOpenMysteryBox::CallStart() {
  openFrame_ = Engine::Current().FrameCount();
  openDone = false;
  allowTap = true;
  SceneOps::SetText(textKey, std::to_string(Modules::totalKey));
  SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
  SceneOps::SetText(textBox, std::to_string(Modules::totalMysteryBox));
  Engine& engine = Engine::Current();
  GameObject* holderObject = holderBox ? holderBox.Get() : Modules::containOpenBox.Get();
  Transform* holder = holderObject ? &holderObject->transform : nullptr;
  // Copies left from the previous box go first, since TapScene calls this again for the next box
  // without closing the page.
  if (GameObject* old = mysteryBoxUse) engine.Destroy(old);
  mysteryBoxUse = mysteryBox ? engine.Instantiate(mysteryBox, holder) : nullptr;
  if (GameObject* old = effectAuraUse) engine.Destroy(old);
  // The glow lies behind the box.
  effectAuraUse = effectAura ? engine.Instantiate(effectAura, holder) : nullptr;
  if (GameObject* glow = effectAuraUse) glow->transform.SetSiblingIndex(0);
  if (GameObject* old = itemBonus) engine.Destroy(old);
  itemBonus.Reset();
  SceneOps::Show(textTitleItem, false);
  SceneOps::Show(textNoteItem, false);
  SceneOps::SetFont(textStatus, false);
  SceneOps::SetText(textStatus, Tr(AllLanguages::otherTapOpen));
}

void PageOpenMysteryBox::TapScene() {
  if (!allowTap) return;
  if (!openDone) {
    // Taps stay blocked for 1.0 s, while the reward comes after timeCreateItem, 0.5 s by default.
    // timeCreateItem must stay below 1.0 s, or a tap could arrive with openDone still false and
    // start a second opening.
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (GameObject* box = mysteryBoxUse) {
      SceneOps::SetTrigger(box, "TriOpen");
      Engine::Current().Destroy(box, 0.4f);
    }
    if (effectExplosion)
      Engine::Current().Instantiate(effectExplosion, Vector3{0, 0, 0}, Quaternion::Identity());
    Invoke("CreateItemBonus", timeCreateItem);
    Invoke("AllowClickTap", 1.0f);
    return;
  }
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (Modules::totalMysteryBox >= 1) {
    CallStart();
    return;
  }
  // Any other name opens nothing and just closes this page.
  if (Modules::nextPageOpenBox == "ShowAchievement") {
    SceneOps::Show(Modules::containAchievement, true);
    SceneOps::CallOnChild(Modules::containAchievement, "MainCamera", "CallStart");
  } else if (Modules::nextPageOpenBox == "ShopItems") {
    SceneOps::Show(Modules::containShopItem, true);
    SceneOps::CallOnChild(Modules::containShopItem, "MainCamera", "CallStart");
  }
  SceneOps::Show(Modules::containOpenBox, false);
}

void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

void PageOpenMysteryBox::CreateItemBonus() {
  if (GameObject* glow = effectAuraUse)
    if (auto* animator = glow->GetComponent<Animator>()) {
      animator->ResetTrigger("TriOpen");
      animator->SetTrigger("TriOpen");
    }
  const Category category = CategoryOf(Random::Range(0, 100));
  Engine& engine = Engine::Current();
  if (GameObject* old = itemBonus) engine.Destroy(old);
  // A missing template leaves copy and info null: the amount becomes 0, which CoinAmount still
  // lifts to 100 for coins, and the category itself serves as the text index.
  const PrefabRef reward =
      static_cast<size_t>(category) < listItemBonus.size() ? listItemBonus[category] : PrefabRef();
  GameObject* copy =
      reward ? engine.Instantiate(reward, containItemBonus ? &containItemBonus->transform : nullptr)
             : nullptr;
  itemBonus = copy;
  const ItemBonusInformation* info = copy ? copy->GetComponent<ItemBonusInformation>() : nullptr;
  if (copy) {
    copy->transform.SetLocalPosition({0, 0, 0});
    copy->transform.SetLocalEulerAngles({0, 0, 0});
  }
  SceneOps::SetTrigger(containItemBonus, "TriOpen");
  int amount = info ? Mathf::RoundToInt(Random::Range(info->valueItem.x, info->valueItem.y)) : 0;
  if (category == coins) amount = CoinAmount(amount);
  ApplyReward(category, amount);
  if (category == coins) SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
  if (category == keys) SceneOps::SetText(textKey, std::to_string(Modules::totalKey));
  // Coins and keys read as "300 name", the other rewards as "3x name".
  const std::string suffix = category == coins || category == keys ? "" : "x";
  const int index = info ? info->indexInfo : static_cast<int>(category);
  // The index comes from the template, so one outside the list yields empty text instead of a read
  // past its end.
  const auto entry = [index](const std::vector<Texts>& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? Tr(list[index]) : std::string();
  };
  SceneOps::Show(textTitleItem, true);
  SceneOps::Show(textNoteItem, true);
  SceneOps::SetFont(textTitleItem, false);
  SceneOps::SetText(textTitleItem,
                    std::to_string(amount) + suffix + " " + entry(AllLanguages::otherNameItemBonus));
  SceneOps::SetFont(textNoteItem, true);
  SceneOps::SetText(textNoteItem, entry(AllLanguages::otherInfoItemBonus));
  // The box is spent here, not at the tap, so the count CallStart wrote to textBox still includes
  // the box being opened. TapScene reads the lowered count to choose between another box and
  // leaving.
  Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
  SceneOps::SetFont(textStatus, false);
  SceneOps::SetText(textStatus, Tr(AllLanguages::otherTapContinue));
  openDone = true;
}

void PageOpenMysteryBox::Update() {
  // The back key is a tap; not the press that opened the page in this frame.
  if (Engine::Current().FrameCount() == openFrame_) return;
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) TapScene();
}

}  // namespace zk

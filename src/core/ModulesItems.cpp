// Power-up durations and their countdown panels.

#include <algorithm>
#include <vector>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "runner/PanelShowUseItem.h"

namespace zk {

// Works out how long a power-up lasts and shows its countdown in a panel under containMesItems. A
// request to show an item first looks for that item's panel and restarts it; otherwise it takes a
// free slot, copies the left or right template and fills it in. The slot and item type written to
// each panel are the shared state: later calls read them back from the container's children, so
// there is no separate list to keep in step.
Pair Modules::GetTimeItemUse(TypeItems codeItem) {
  // The skis values serve every type without a case below, the hoverboard among them.
  Pair base = timeUseSkis;
  int level = levelUpgradeSkis;
  switch (codeItem) {
    case TypeItems::sneaker: base = timeUsePower, level = levelUpgradePower; break;
    case TypeItems::magnet: base = timeUseMagnet, level = levelUpgradeMagnet; break;
    case TypeItems::jetpack: base = timeUseRocket, level = levelUpgradeRocket; break;
    case TypeItems::xpoint: base = timeUseXPoint, level = levelUpgradeXPoint; break;
    case TypeItems::hoverbike: base = timeUseCable, level = levelUpgradeCable; break;
    default: break;
  }
  // Both values of the pair grow by the same amount: a base of {10, 12} at level 4 with 0.5 per
  // level gives {12, 14}.
  const float add = timeAddPerLevel * static_cast<float>(level);
  return {base.x + add, base.y + add};
}

int Modules::FreePanelSlot() {
  const int first = (totalHeadStart != 0 || totalScoreBooster != 0) ? 1 : 0;
  std::vector<int> taken;
  if (containMesItems)
    for (Transform* c : containMesItems->transform.Children())
      if (auto* p = c->gameObject().GetComponent<PanelShowUseItem>()) taken.push_back(p->numberSlot);
  if (taken.empty()) return first;
  std::sort(taken.begin(), taken.end());
  // The head-start and score-booster buttons take the left column while they may be used.
  for (int k = 0; k <= taken.back() + 2; ++k) {
    // Even slots form the left column. With that column reserved, slots 1 and 3 taken lead to 5;
    // without the reservation, 0, 1 and 3 taken lead to 2.
    if (first == 1 && k % 2 == 0) continue;
    if (!std::binary_search(taken.begin(), taken.end(), k)) return k;
  }
  return taken.back() + 2;
}

void Modules::SetPanelShowItem(TypeItems codeItem, const PictureRef& icon) {
  if (!containMesItems) return;
  for (Transform* c : containMesItems->transform.Children()) {
    auto* panel = c->gameObject().GetComponent<PanelShowUseItem>();
    if (!panel || panel->codeItemNow != codeItem) continue;
    if (auto* animator = c->gameObject().GetComponent<Animator>()) {
      // Clear both triggers first, so that a pending TriClose cannot close the panel that is being
      // restarted.
      animator->ResetTrigger("TriOpen");
      animator->ResetTrigger("TriClose");
      animator->SetTrigger("TriOpen");
    }
    panel->ResetTime(GetTimeItemUse(codeItem));
    return;
  }
  if (!containMesItems->transform.Find("Floor")) {
    // The columns rest on this; it goes with the panels at a run reset and comes back here.
    GameObject* floor = GameObject::Create("Floor", &containMesItems->transform);
    // With its centre at -10 and a height of 20, the top edge lies at y 0, the height given to
    // slots 0 and 1.
    floor->transform.SetLocalPosition({0, -10, 0});
    floor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    floor->AddComponent<BoxCollider2D>()->SetSize({2000, 20});
  }
  const int slot = FreePanelSlot();
  const bool left = slot % 2 == 0;
  const Ref<GameObject>& tmpl = left ? panelShowEatItemsLeft : panelShowEatItemsRight;
  if (!tmpl) return;
  GameObject* copy = Engine::Current().Instantiate(*tmpl, &containMesItems->transform);
  if (!copy) return;
  copy->SetActive(true);
  // Two slots share a row and rows are 60 apart: slot 5 is odd, so it goes right at x 250, and 5 /
  // 2 = 2 puts it at y 120.
  copy->transform.SetLocalPosition({left ? -490.f : 250.f, 60.f * static_cast<float>(slot / 2), 0});
  copy->transform.SetLocalRotation(Quaternion::Identity());
  auto* panel = copy->AddComponent<PanelShowUseItem>();
  panel->numberSlot = slot;
  panel->codeItemNow = codeItem;
  panel->timeUseItem = GetTimeItemUse(codeItem);
  if (Transform* t = copy->transform.Find("Icon"))
    if (auto* image = t->gameObject().GetComponent<Image>()) image->SetPicture(icon);
  if (Transform* t = copy->transform.Find("RunTime"))
    if (auto* image = t->gameObject().GetComponent<Image>()) image->SetFillAmount(1);
  if (Transform* t = copy->transform.Find("Number"))
    SceneOps::SetText(&t->gameObject(),
                      codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : "");
  SceneOps::SetTrigger(copy, "TriOpen");
}

void Modules::RemoveProgress(TypeItems codeItem) {
  if (!containMesItems) return;
  for (Transform* c : containMesItems->transform.Children())
    if (auto* p = c->gameObject().GetComponent<PanelShowUseItem>())
      if (p->codeItemNow == codeItem) p->RemovePanel(true);
}

// True as long as a matching panel is still a child of the container, whatever its animation is
// doing.
bool Modules::PanelShowing(TypeItems codeItem) {
  if (!containMesItems) return false;
  for (Transform* c : containMesItems->transform.Children())
    if (auto* p = c->gameObject().GetComponent<PanelShowUseItem>())
      if (p->codeItemNow == codeItem) return true;
  return false;
}

}  // namespace zk

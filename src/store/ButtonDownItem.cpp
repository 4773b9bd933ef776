/*
 * Opens and closes a list entry by adding a fixed step to its layout's preferred height in each
 * FixedUpdate. ButtonDown and ButtonUp only choose the direction and set mesRun; FixedUpdate does
 * the moving, then sets statusOpen and clears mesRun. Until then further clicks are ignored. An
 * opening also asks the other open entries to close, and each of those runs its closing in its own
 * component.
 */
#include "store/ButtonDownItem.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace zk {

void ButtonDownItem::OnEnable() {
  if (ScrollRect* scroll = myScrollrect) {
    originElas = scroll->elasticity;
    originDeceler = scroll->decelerationRate;
  }
  // Heights of 80 and 160 over 10 steps give 8 units a step. With timeRun at 0 the step is 0 and
  // the first FixedUpdate jumps straight to the end height.
  stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : 0;
  Transform* entry = transform().Parent() ? transform().Parent()->Parent() : nullptr;
  layoutEdit = entry ? entry->gameObject().GetComponent<LayoutElement>() : nullptr;
}

void ButtonDownItem::ButtonClick() {
  if (statusOpen)
    ButtonUp();
  else
    ButtonDown();
}

void ButtonDownItem::ButtonDown() {
  if (mesRun) return;
  mesRun = true;
  runTime = 0;
  typeRun = 1;
  TurnOffEffectScroll();
  const int height = Screen::Height();
  const float pointer = Engine::Current().GetInput().MousePosition().y;
  // The pointer is scaled from screen pixels to reference units before the test: 400 on a screen
  // 1600 high, with KTCScenes.y at 800, becomes 200. A pointWorld of -1 is never above a pointer
  // at 0 or higher, so objParent then stays put.
  pullUp = height > 0 && pointer * Modules::KTCScenes.y / static_cast<float>(height) < pointWorld;
  CloseItemOther();
}

void ButtonDownItem::ButtonUp() {
  if (mesRun) return;
  mesRun = true;
  runTime = 0;
  typeRun = -1;
}

void ButtonDownItem::CloseItemOther() {
  if (!listItems) return;
  for (Transform* entry : listItems->transform.Children()) {
    Transform* all = entry->Find("AllElements");
    Transform* header = all ? all->Find("ButDown") : nullptr;
    auto* other = header ? header->gameObject().GetComponent<ButtonDownItem>() : nullptr;
    if (other && other != this && other->statusOpen && !other->mesRun) other->ButtonUp();
  }
}

void ButtonDownItem::TurnOffEffectScroll() {
  if (ScrollRect* scroll = myScrollrect) {
    scroll->elasticity = 0;
    scroll->decelerationRate = 0;
  }
}

void ButtonDownItem::TurnOnEffectScroll() {
  if (ScrollRect* scroll = myScrollrect) {
    scroll->elasticity = originElas;
    scroll->decelerationRate = originDeceler;
  }
}

void ButtonDownItem::FixedUpdate() {
  if (!mesRun) return;
  if (runTime < timeRun) {
    ++runTime;
    const float step = stepRun * static_cast<float>(typeRun);
    if (LayoutElement* layout = layoutEdit) layout->preferredHeight += step;
    // statusOpen turns true only when an opening ends, so it is still false during the opening's
    // steps.
    if (GameObject* moved = objParent; moved && !statusOpen && pullUp)
      if (auto* rect = moved->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y + step});
    if (runTime < timeRun) return;
  }
  // The last step lands exactly on the end height, whatever the rounding of the steps.
  if (typeRun > 0) {
    if (LayoutElement* layout = layoutEdit) layout->preferredHeight = maxHeightItem;
    statusOpen = true;
    TurnOnEffectScroll();
  } else {
    if (LayoutElement* layout = layoutEdit) layout->preferredHeight = minHeightItem;
    statusOpen = false;
  }
  pullUp = false;
  mesRun = false;
}

}  // namespace zk

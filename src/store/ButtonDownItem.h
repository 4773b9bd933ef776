#pragma once
// The header button of a collapsible shop entry: opening it grows the entry from
// its closed to its open height over a few physics steps and closes the other
// open entries of the same list.

#include "platform/Behaviour.h"

namespace zk {

class LayoutElement;
class ScrollRect;

class ButtonDownItem : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonDownItem, ZK_METHOD(ButtonDownItem, ButtonClick), ZK_METHOD(ButtonDownItem, ButtonDown),
               ZK_METHOD(ButtonDownItem, ButtonUp), ZK_METHOD(ButtonDownItem, CloseItemOther),
               ZK_METHOD(ButtonDownItem, TurnOffEffectScroll), ZK_METHOD(ButtonDownItem, TurnOnEffectScroll))

  /// The list holding every entry; each entry's "AllElements" child holds its "ButDown".
  Ref<GameObject> listItems;
  float minHeightItem = 80;
  float maxHeightItem = 160;
  /// Physics steps an opening or closing takes.
  int timeRun = 10;
  bool statusOpen = false;
  /// Optional object moved up together with an opening entry.
  Ref<GameObject> objParent;
  Ref<ScrollRect> myScrollrect;
  /// Pointer height (reference units) below which an opening entry also moves objParent.
  float pointWorld = -1;
  float originElas = 0, originDeceler = 0;
  /// The entry's layout element (two levels above the button).
  Ref<LayoutElement> layoutEdit;
  float stepRun = 0;
  bool mesRun = false;
  int runTime = 0;
  int typeRun = 1;
  bool pullUp = false;

  /// Closes an open entry, opens a closed one.
  void ButtonClick();
  /// Starts opening (not while a run is going) and closes the list's other open entries.
  void ButtonDown();
  /// Starts closing (not while a run is going).
  void ButtonUp();
  void CloseItemOther();
  /// The scroll view holds still while the entry grows.
  void TurnOffEffectScroll();
  void TurnOnEffectScroll();

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace zk

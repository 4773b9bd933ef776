#pragma once
// The way back from a page to the main screen: its "home" and "play" buttons.
// Pages that have no content of their own yet carry only this.

#include "platform/Behaviour.h"

namespace zk {

class PageReturn : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageReturn, ZK_METHOD(PageReturn, CallStart), ZK_METHOD(PageReturn, ButtonGoHomeClick),
               ZK_METHOD(PageReturn, ButtonPlayClick))

  /// The page's container (the object shown and hidden).
  Ref<GameObject> container;
  bool started = false;

  /// Called when the page opens.
  void CallStart();
  void ButtonGoHomeClick();
  void ButtonPlayClick();

 protected:
  void Update() override;

 private:
  long long openFrame_ = -1;
};

}  // namespace zk

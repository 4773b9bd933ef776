#pragma once
// The results page's tab bar shows which list is on screen, and the country list
// says whose country it is (the stored country code).

#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class Image;

class ResultsTabMarks : public Behaviour {
 public:
  ZK_BEHAVIOUR(ResultsTabMarks)
  static constexpr int kTabs = 4;
  /// Per tab, in the page's tab order: its button's image and its list parent.
  Ref<Image> buttons[kTabs];
  Ref<GameObject> lists[kTabs];
  /// Which of the tabs is the country list.
  int countryTab = 1;
  /// Shown over the country list; its label shows the stored code.
  Ref<GameObject> countryBadge, countryLabel;

  /// The tab whose list is shown, -1 for none.
  int ShownTab() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Mark(int shown);
  int marked_ = -2;
  std::string code_;
};

}  // namespace zk

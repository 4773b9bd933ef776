/*
 * Keeps the tab bar in step with whichever list is visible by polling the lists on update and
 * repainting only when the answer changes. Enabling rereads the country code and forces one
 * repaint.
 */
#include "content/ResultsTabMarks.h"

#include "content/UiKit.h"
#include "core/SaveLoadData.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace zk {

int ResultsTabMarks::ShownTab() const {
  for (int i = 0; i < kTabs; ++i)
    if (SceneOps::IsShown(lists[i])) return i;
  return -1;
}

void ResultsTabMarks::OnEnable() {
  // The code can change while the page is away (a location lookup that succeeded).
  const std::string code = SaveLoadData::LoadData("CodeCountry", true);
  code_ = code.empty() || code == "Null" ? "" : code;
  SceneOps::SetText(countryLabel, code_);
  // ShownTab never returns -2, so the next Update repaints even when no list is shown (-1).
  marked_ = -2;
}

void ResultsTabMarks::Update() {
  if (const int shown = ShownTab(); shown != marked_) Mark(shown);
}

void ResultsTabMarks::Mark(int shown) {
  marked_ = shown;
  for (int i = 0; i < kTabs; ++i)
    if (buttons[i]) buttons[i]->SetColor(i == shown ? UiKit::Palette::kBlue : UiKit::Palette::kPanelLight);
  SceneOps::Show(countryBadge, shown == countryTab && !code_.empty());
}

}  // namespace zk

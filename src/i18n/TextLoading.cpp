/*
 * Animates a loading label and fits a background to the length of a text. TextLoading is a chain
 * of timed calls in which each StepLoading books the next, so CallStart has to begin it.
 * AutoScaleUILabel measures its margin once in Awake and applies it in every Update.
 */
#include "i18n/TextLoading.h"

#include "core/CurrentText.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void TextLoading::CallStart() {
  originText = Tr(AllLanguages::topLoading);
  // Drops the pending step; otherwise a second call would leave two chains running and the dots
  // would advance too fast.
  CancelInvoke("StepLoading");
  numDots = 0;
  Invoke("StepLoading", 0.25f);
}

void TextLoading::StepLoading() {
  numDots = numDots + 1 > 3 ? 0 : numDots + 1;
  SceneOps::SetText(textLoading, originText + std::string(static_cast<size_t>(numDots), '.'));
  Invoke("StepLoading", 1.0f);
}

namespace {
RectTransform* RectOf(const Ref<GameObject>& o) { return o ? o->GetComponent<RectTransform>() : nullptr; }
}  // namespace

void AutoScaleUILabel::Awake() {
  const RectTransform* bg = RectOf(background);
  const RectTransform* label = RectOf(myText);
  if (bg && label) deltaWidth = bg->Size().x - label->Size().x;
}

void AutoScaleUILabel::Update() {
  RectTransform* bg = RectOf(background);
  if (!bg) return;
  // Characters, not bytes: a Cyrillic or CJK text is as long as it looks.
  const float width = widthStart + widthPerUnit * static_cast<float>(Utf8::Length(SceneOps::GetText(myText)));
  // With the defaults 100 and 7, ten characters give 170; a measured margin of 20 then makes the
  // label 150.
  bg->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
  if (RectTransform* label = RectOf(myText))
    label->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width - deltaWidth);
}

}  // namespace zk

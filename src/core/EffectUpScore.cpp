/*
 * Advances a label's count and its colour and size pulse by one step per fixed update. StartEffect
 * turns the tick counts into per-update steps, and FixedUpdate applies them until it clears
 * mesEffect and puts the stored look back.
 */
#include "core/EffectUpScore.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace zk {

void EffectUpScore::Start() { TakeLabelStart(); }

void EffectUpScore::TakeLabelStart() {
  // The look is read only once: a second read during a pulse would store the highlighted colour
  // and size as the label's own.
  if (taken_) return;
  taken_ = true;
  timeHalfEffect = timeEffect / 2;
  label_ = gameObject().GetComponent<Text>();
  if (label_) {
    oldColor = label_->GetColor();
    oldSize = label_->FontSize();
  }
}

void EffectUpScore::StartEffect(float score) {
  TakeLabelStart();
  scoreNew = score;
  // A count over no steps would divide by zero: such a label jumps to its value at once.
  stepScore = timeEffect > 0 ? score / static_cast<float>(timeEffect) : score;
  const float half = static_cast<float>(timeHalfEffect);
  if (timeHalfEffect > 0) {
    stepColor = Color((colorEffect.r - oldColor.r) / half, (colorEffect.g - oldColor.g) / half,
                      (colorEffect.b - oldColor.b) / half, (colorEffect.a - oldColor.a) / half);
    // With the defaults, 5 added points over 5 half steps give 1 point per update.
    stepSize = static_cast<float>(addSizeFont) / half;
  } else {
    stepColor = Color(0, 0, 0, 0);
    stepSize = 0;
  }
  scoreRun = 0;
  runTime = 0;
  mesEffect = true;
  runUp = true;
}

void EffectUpScore::Show(float value) {
  if (label_) label_->SetText(std::to_string(Mathf::RoundToInt(value)));
}

void EffectUpScore::FixedUpdate() {
  if (!mesEffect) return;
  scoreRun += stepScore;
  Show(scoreRun);
  if (runTime < timeHalfEffect) {
    ++runTime;
    if (!label_) return;
    const float sign = runUp ? 1.f : -1.f;
    const Color c = label_->GetColor();
    label_->SetColor(Color(c.r + sign * stepColor.r, c.g + sign * stepColor.g, c.b + sign * stepColor.b,
                           c.a + sign * stepColor.a));
    label_->SetFontSize(static_cast<float>(Mathf::RoundToInt(label_->FontSize() + sign * stepSize)));
  } else if (runUp) {
    // Restarting the counter gives the way down as many updates as the way up, with the sign
    // reversed.
    runTime = 0;
    runUp = false;
  } else {
    mesEffect = false;
    Show(scoreNew);
    if (label_) {
      // Setting the stored values directly removes any drift left by adding and rounding steps.
      label_->SetColor(oldColor);
      label_->SetFontSize(static_cast<float>(Mathf::RoundToInt(oldSize)));
    }
  }
}

}  // namespace zk

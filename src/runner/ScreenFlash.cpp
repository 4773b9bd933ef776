/*
 * Keeps a fading flash and a held darkening as separate values and draws the stronger of them on
 * one Image. Flash and Darken change their value and apply it at once; Update then fades both on
 * unscaled time and applies again. A caller of Darken must repeat the call every frame, because
 * Update clears held_ after reading it.
 */
#include "runner/ScreenFlash.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

namespace zk {

namespace {
// A weak handle: it reads as empty once the flash (or its engine) is gone.
Ref<ScreenFlash> current;
constexpr Color kWhite{1, 1, 1, 1}, kRed{0.95f, 0.12f, 0.08f, 1};
}  // namespace

ScreenFlash* ScreenFlash::Current() { return current.Get(); }

void ScreenFlash::Awake() {
  current = this;
  image_ = gameObject().GetComponent<Image>();
  Apply();
}

void ScreenFlash::OnDestroy() {
  // A flash that is no longer the current one must not clear the handle of its successor.
  if (current.Get() == this) current.Reset();
}

void ScreenFlash::Flash(float peak, float seconds) {
  if (Modules::reducedEffect >= 2 || seconds <= 0 || peak <= 0) return;
  if (Modules::reducedEffect == 1) peak *= 0.5f;
  const float now = flashSeconds_ > 0 ? flashPeak_ * flashLeft_ / flashSeconds_ : 0;
  // Peaks are compared with what shows now: a 0.8 flash half way through shows 0.4, so a peak of
  // 0.3 is dropped and 0.5 takes over.
  if (peak < now) return;
  flashSeconds_ = flashLeft_ = seconds;
  flashPeak_ = peak;
  Apply();
}

void ScreenFlash::Darken(float level) {
  dark_ = std::max(dark_, std::clamp(level, 0.f, 1.f));
  held_ = true;
  Apply();
}

float ScreenFlash::Opacity() const {
  const float flash = flashSeconds_ > 0 ? flashPeak_ * flashLeft_ / flashSeconds_ : 0;
  return std::max(flash, dark_);
}

void ScreenFlash::Update() {
  const float dt = Time::UnscaledDeltaTime();
  flashLeft_ = std::max(0.f, flashLeft_ - dt);
  if (flashLeft_ <= 0) flashSeconds_ = 0;
  // The fade is linear: with clearSeconds at 0.4, a frame of 0.1 s takes 0.25 off.
  if (!held_) dark_ = clearSeconds > 0 ? std::max(0.f, dark_ - dt / clearSeconds) : 0;
  held_ = false;
  Apply();
}

void ScreenFlash::Apply() {
  if (!image_) return;
  const float flash = flashSeconds_ > 0 ? flashPeak_ * flashLeft_ / flashSeconds_ : 0;
  // White at the blow, red as it dies; black wherever the darkening is the stronger.
  const float f = flashSeconds_ > 0 ? flashLeft_ / flashSeconds_ : 0;
  Color c = flash >= dark_ ? Color::Lerp(kRed, kWhite, f * f) : Color(0, 0, 0, 1);
  c.a = Opacity();
  image_->SetColor(c);
  image_->SetEnabled(c.a > 0.001f);
}

}  // namespace zk

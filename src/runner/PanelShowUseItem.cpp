/*
 * Counts a power-up's time in physics steps and ends the power-up when the count is full. Start
 * draws a duration, and FixedUpdate raises runTimeCool towards totalTime while the bar drains. A
 * full count sets closing_ and starts the closing, whose delayed DestroyPanel takes the effect off
 * the hero, shifts the later panels of the same column and destroys this one. RemovePanel joins
 * that path by filling the count, and a ResetTime before the delay ends calls the closing off.
 */
#include "runner/PanelShowUseItem.h"

#include <algorithm>

#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "runner/HeroController.h"
#include "track/PlayParticle.h"

namespace zk {

bool PanelShowUseItem::PausesInFlight(TypeItems kind) {
  return kind == TypeItems::sneaker || kind == TypeItems::magnet || kind == TypeItems::xpoint ||
         kind == TypeItems::hoverboard;
}

void PanelShowUseItem::Start() {
  if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->AddForce(kForceDown);
  ResetTime(timeUseItem);
  if (Transform* bar = transform().Find("RunTime")) imgProgressBar = bar->gameObject().GetComponent<Image>();
}

void PanelShowUseItem::ResetTime(Pair newTime) {
  timeUseItem = newTime;
  const float seconds = Random::Range(newTime.x, newTime.y);
  totalTime = Modules::SecondsToTimePerFrame(Mathf::RoundToInt(seconds));
  runTimeCool = 0;
  if (closing_) {
    // A pickup during the closing keeps the panel and its power-up.
    CancelInvoke("DestroyPanel");
    gameObject().SetActive(true);
    closing_ = false;
  }
}

void PanelShowUseItem::FixedUpdate() {
  // Game over destroys the panel directly, without DestroyPanel, so neither the hero's power-up
  // nor the other panels' slots are touched.
  if (Modules::statusGame == StatusGame::over) {
    Engine::Current().Destroy(&gameObject());
    return;
  }
  // The count stays full during the closing; without this return each step would call
  // SetClosePanel and schedule DestroyPanel again.
  if (closing_) return;
  if (runTimeCool >= totalTime) {
    if (Image* bar = imgProgressBar.Get()) bar->SetFillAmount(0);
    closing_ = true;
    SetClosePanel();
    return;
  }
  const bool flying = Modules::useRocket || Modules::useJumper || Modules::useCable;
  if (!PausesInFlight(codeItemNow) || (!flying && Modules::statusGame == StatusGame::play)) runTimeCool += 1;
  // The bar shows the share left: 50 of 200 steps gives 0.75. The divisor is at least 1, so a
  // duration of 0 cannot divide by zero.
  if (Image* bar = imgProgressBar.Get())
    bar->SetFillAmount(std::clamp(
        static_cast<float>(totalTime - runTimeCool) / static_cast<float>(std::max(totalTime, 1)), 0.f, 1.f));
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
  handleContent = handleContentInput;
  runTimeCool = totalTime;
}

void PanelShowUseItem::SetClosePanel() {
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  Invoke("DestroyPanel", 0.3f);
}

void PanelShowUseItem::DestroyPanel() {
  HeroController* hero =
      Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  if (handleContent && hero) {
    switch (codeItemNow) {
      case TypeItems::sneaker: hero->RemovePowerItem(); break;
      case TypeItems::magnet: hero->RemoveMagnetItem(true); break;
      case TypeItems::xpoint: hero->RemoveXPointItem(); break;
      case TypeItems::hoverboard: hero->RemoveSkisItem(true); break;
      // A flight ends at its apex once its panel is gone.
      default: break;
    }
    if (GameObject* group = hero->effectPowerEnd)
      if (auto* effect = group->GetComponent<PlayParticle>()) effect->Play(false);
  }
  if (Transform* holder = transform().Parent()) {
    for (Transform* c : holder->Children()) {
      auto* other = c->gameObject().GetComponent<PanelShowUseItem>();
      // Only later slots of the same parity move: when slot 1 goes, 3 and 5 become 1 and 3, while
      // 2 and 4 stay.
      if (!other || other == this || other->numberSlot % 2 != numberSlot % 2 ||
          other->numberSlot < numberSlot)
        continue;
      other->numberSlot -= 2;
      if (auto* body = c->gameObject().GetComponent<Rigidbody2D>()) body->AddForce(kForceDown);
    }
  }
  Engine::Current().Destroy(&gameObject());
}

}  // namespace zk

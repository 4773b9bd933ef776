/*
 * Spends one head start or score booster from the stock during play and starts it on the hero.
 * ClickButton picks the item by codeItem, lowers and saves the count, rewrites the button's
 * number, calls RunFunctionItem and triggers the closing animation at zero. While gameGuide is
 * "YES" the booster is refused, and a head start is accepted only at guide step 5, where the click
 * also ends the guide.
 */
#include "store/ButtonItemBuy.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "runner/HeroController.h"

namespace zk {

namespace {
void SetNumber(GameObject& button, int value) {
  if (Transform* n = button.transform.Find("Number")) SceneOps::SetText(&n->gameObject(), std::to_string(value));
}
}  // namespace

void ButtonItemBuy::ClickButton() {
  if (Modules::statusGame != StatusGame::play) return;
  HeroController* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  if (codeItem == "headStart") {
    if (!Modules::allowUseHoverbike) return;
    if (Modules::gameGuide == "YES") {
      if (Modules::stepGuide != 5) return;
      Modules::stepGuide = 6;
      if (Modules::panelGameGuide) {
        if (Transform* t = Modules::panelGameGuide->transform.Find("TextGuide"))
          SceneOps::SetText(&t->gameObject(), Tr(AllLanguages::playBeginMove));
        if (Transform* t = Modules::panelGameGuide->transform.Find("IconItemBuy"))
          SceneOps::SetImageEnabled(&t->gameObject(), false);
      }
      // The guide's end is saved before the stock is tested, so it does not depend on a head start
      // being left.
      Modules::gameGuide = "NO";
      Modules::SaveGameGuide();
      // The new hint stays readable for a second before RemoveGuide hides the panel and moves on
      // to the missions.
      Invoke("RemoveGuide", 1.0f);
    }
    // Stopping below 1 keeps the count from going negative. The last item takes it from 1 to 0,
    // which is saved and then triggers the closing.
    if (Modules::totalHeadStart < 1) return;
    Modules::totalHeadStart -= 1;
    Modules::SaveHeadStart();
    SetNumber(gameObject(), Modules::totalHeadStart);
    if (hero) hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().Position().x, true);
    if (Modules::totalHeadStart <= 0) {
      Modules::totalHeadStart = 0;
      SceneOps::SetTrigger(&gameObject(), "TriClose");
    }
  } else if (codeItem == "scoreBooster") {
    if (Modules::gameGuide == "YES" || Modules::totalScoreBooster < 1) return;
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    SetNumber(gameObject(), Modules::totalScoreBooster);
    if (hero) hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().Position().x, true);
    if (Modules::totalScoreBooster <= 0) {
      Modules::totalScoreBooster = 0;
      SceneOps::SetTrigger(&gameObject(), "TriClose");
    }
  }
}

void ButtonItemBuy::AddForeDown() {
  if (!Modules::containButtonBuy) return;
  for (Transform* c : Modules::containButtonBuy->transform.Children()) {
    auto* other = c->gameObject().GetComponent<ButtonItemBuy>();
    // Buttons are told apart by codeItem as well as by identity, so a second button for the same
    // item is not pushed either.
    if (!other || other == this || other->codeItem == codeItem) continue;
    if (auto* body = c->gameObject().GetComponent<Rigidbody2D>()) body->AddForce({1, -7000});
  }
}

void ButtonItemBuy::RemoveGuide() {
  SceneOps::Show(Modules::panelGameGuide, false);
  if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
}

}  // namespace zk

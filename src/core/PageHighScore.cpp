/*
 * Counts up the new best score while the selected character moves into view. CallStart sets the
 * texts, starts the count and swaps the figure held in myHero, and Update then moves that figure a
 * little each frame. A tap or Escape goes through TapToContinue to MovePageOver, which chooses the
 * next page.
 */
#include "core/PageHighScore.h"

#include "core/CurrentText.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "runner/HeroController.h"
#include "track/ShadowFixed.h"

namespace zk {

void PageHighScore::ChangeAllLanguage() {
  for (auto [label, texts] : {std::pair{&textTitleHighScore, &AllLanguages::otherNewHighScore},
                              {&textTapToContinue, &AllLanguages::otherTapContinue}}) {
    SceneOps::SetFont(*label, false);
    SceneOps::SetText(*label, Tr(*texts));
  }
}

void PageHighScore::CallStart() {
  ChangeAllLanguage();
  if (auto* effect = textHighScore ? textHighScore->GetComponent<EffectUpScore>() : nullptr)
    effect->StartEffect(Modules::totalScore);
  if (GameObject* old = myHero) {
    // The shadow is reached through the old figure's own component, so it has to go before the
    // figure is destroyed.
    if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    Engine::Current().Destroy(old);
    myHero.Reset();
  }
  Transform* holder = Modules::containHighScore ? &Modules::containHighScore->transform : nullptr;
  for (const Ref<GameObject>& asset : Modules::listHeroUse) {
    auto* id = asset ? asset->GetComponent<HeroController>() : nullptr;
    if (!id || id->idHero != Modules::codeHeroUse) continue;
    GameObject* copy = Engine::Current().Instantiate(*asset, holder);
    // Without a copy myHero stays empty and Update has nothing to move, but the page still works.
    if (!copy) break;
    copy->SetActive(true);
    copy->transform.SetPosition(pointBeginHero);
    copy->transform.SetRotation(Quaternion::Euler(angleBeginHero));
    myHero = copy;
    if (auto* hero = copy->GetComponent<HeroController>()) {
      hero->SetupShowMenu(1);
      hero->CallAniMenu(hero->aniRunNormal, 1.0f, true);
    }
    break;
  }
}

void PageHighScore::Update() {
  // MoveTowards stops at the target instead of passing it. At speed 3 and a 0.02 s frame the step
  // is 0.06 units.
  if (GameObject* hero = myHero)
    hero->transform.SetPosition(
        Vector3::MoveTowards(hero->transform.Position(), pointShowHero, speedMove * Time::DeltaTime()));
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) TapToContinue();
}

void PageHighScore::TapToContinue() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  MovePageOver();
}

void PageHighScore::MovePageOver() {
  const bool boxes = Modules::totalMysteryBox >= 1;
  // Set before the box page's CallStart, so the value is in place when that page starts.
  if (boxes) Modules::nextPageOpenBox = "ShowAchievement";
  const Ref<GameObject>& next = boxes ? Modules::containOpenBox : Modules::containAchievement;
  // The next page is made active before its CallStart is called below.
  SceneOps::Show(next, true);
  SceneOps::Show(Modules::containHighScore, false);
  SceneOps::CallOnChild(next, "MainCamera", "CallStart");
}

}  // namespace zk

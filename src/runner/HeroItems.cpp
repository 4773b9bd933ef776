// The runner's side of the power-ups and the hoverboard: ending flights, losing
// the board, and stripping item models on a continue.

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "runner/HeroController.h"

namespace zk {

namespace {
const std::string& Tr(const Texts& t) { return t[static_cast<size_t>(Modules::indexLanguage)]; }
}  // namespace

void HeroController::ResetItemUse() {
  GameObject* runner = Modules::mainCharacter;
  for (const char* model : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"})
    Modules::RemoveModelUseItem(runner, model);
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    SceneOps::SetText(Modules::textXPointPlay, "x" + std::to_string(Modules::xPointPlayer));
  }
}

void HeroController::RebornSkis() {
  if (Modules::parSkisCollider) {
    Modules::parSkisCollider->SetActive(true);
    SceneOps::PlayParticles(Modules::parSkisCollider);
  }
  Modules::PlayAudioClipFree(Modules::audioParColSkis);
  // What the board crashed into is stopped for this pass, not reset for the next.
  Modules::ClearAroundRunner(transform().Position(), Modules::rangeReborn * Modules::speedGame, false);
  // The board goes as its countdown panel closes.
  Invoke("EndLostSkis", 0.3f);
  Modules::distanceEnemy = 2;
  statusHero = StatusHero::run;
}

void HeroController::EndLostSkis() { RemoveSkisItem(true); }

void HeroController::RemoveSkisItem(bool setAni) {
  Modules::useSkis = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "Skis");
  skisNow.Reset();
  if (setAni) SetAniRemoveSkis();
}

void HeroController::SetAniRemoveSkis() {
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  if (typeAniRun == TypeAniRun::runSkisMagnet) {
    typeAniRun = TypeAniRun::runMagnet;
    CallAniNew(aniRunMagnet, TypeAniRun::runMagnet, true, 1.0f, add, cap);
  } else if (typeAniRun == TypeAniRun::runSkis) {
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, add, cap);
  }
  ResetDown(false, false);
}

void HeroController::RemoveJumperItem(bool setAni) {
  Modules::useJumper = false;
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveRocketItem(bool setAni) {
  Modules::useRocket = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "Rocket");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
  Modules::useCable = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "Cable");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::SetAniRemoveJumperRocketCable() {
  const bool rocket = typeAniRun == TypeAniRun::runRocket || typeAniRun == TypeAniRun::runRocketMagnet;
  const bool cable = typeAniRun == TypeAniRun::runCable || typeAniRun == TypeAniRun::runCableMagnet;
  if (rocket && aniFallRocket)
    CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f, 0, -1);
  else if (typeAniRun == TypeAniRun::runJumper && aniFallJumper)
    CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f, 0, -1);
  else if (cable && aniFallCable)
    CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1.0f, 0, -1);
  SetAniAfterFall();
}

void HeroController::RemoveEffectItemFly() {
  Modules::speedAddMoreUse = 1.0f;
  if (Modules::parSpeedFly) Modules::parSpeedFly->SetActive(false);
  if (GameObject* c = myCollider.Get()) {
    const Vector3 s = c->transform.LocalScale();
    c->transform.SetLocalScale({originScaleX, s.y, s.z});
  }
}

void HeroController::UseSkis() {
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() ||
      Modules::totalSkis < 1)
    return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 4) {
    Modules::stepGuide = 5;
    if (Modules::totalHeadStart < 1) {
      ShowGuide(Tr(AllLanguages::playBeginMove), GuideArrow::keep);
      Modules::gameGuide = "NO";
      Modules::SaveGameGuide();
      Invoke("RemoveGuide", 1.0f);
    } else {
      // The last step of the tutorial is the head start.
      Modules::SetAllowHoverbike(true);
      ShowGuide(Tr(AllLanguages::playUseHoverbike), GuideArrow::keep);
      if (Modules::panelGameGuide)
        if (Transform* icon = Modules::panelGameGuide->transform.Find("IconItemBuy"))
          SceneOps::SetImageEnabled(&icon->gameObject(), true);
    }
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
  Modules::PlayAudioClipFree(Modules::audioUpSkis);
  Modules::useSkis = true;
  Modules::totalSkis -= 1;
  Modules::SaveSkis();
  skisNow = Modules::SetModelUseItem(&gameObject(), codeBody, mySkis, "Skis", true);
  if (aniCallSkis) {
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    // The board run clip comes when the hop onto the board ends.
    CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0, -1);
  } else {
    RemoveSpeedSlow();
    if (typeAniRun == TypeAniRun::runMagnet) {
      typeAniRun = TypeAniRun::runSkisMagnet;
      CallAniNew(aniRunSkisMagnet, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    } else if (typeAniRun == TypeAniRun::runNormal) {
      typeAniRun = TypeAniRun::runSkis;
      CallAniNew(aniRunSkis, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    }
  }
  ResetDown(false, false);
}

void HeroController::RemoveGuide() {
  SceneOps::Show(Modules::panelGameGuide, false);
  if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
}

// The countdown panels of the timed power-ups, the balloon flight and the bonus
// road build on these entry points; until they are in the game no flight
// countdown shows, a hoverboard lasts until it is lost, and no balloon or bonus
// road starts.
bool HeroController::FlightCountdownShowing() const { return false; }
void HeroController::FlyBalloon() {}
void HeroController::RunFlyBalloon() {}
void HeroController::SetDownBonusRoad(int) {}

}  // namespace zk

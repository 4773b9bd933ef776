// The runner's side of the power-ups and the hoverboard: ending flights, losing
// the board, and stripping item models on a continue.

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "runner/HeroController.h"
#include "track/PickupTally.h"

namespace zk {

namespace {
PictureRef Icon(size_t index) {
  // An index past the end of the list gives an empty picture instead of reading outside it.
  return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : PictureRef{};
}
}  // namespace

void HeroController::ResetItemUse() {
  GameObject* runner = Modules::mainCharacter;
  // Models are found by name, so these strings must match the ones used when fitting them, such as
  // "Skis" in UseSkis.
  for (const char* model : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"})
    Modules::RemoveModelUseItem(runner, model);
  // The item's share is subtracted, so whatever else raised the multiplier remains: 6 with a share
  // of 3 leaves 3, and the label reads "x3".
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    SceneOps::SetText(Modules::textXPointPlay,
                      std::string("x").append(std::to_string(Modules::xPointPlayer)));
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
  // The board goes as its countdown panel closes; without a panel, on the same beat.
  if (Modules::PanelShowing(TypeItems::hoverboard))
    Modules::RemoveProgress(TypeItems::hoverboard);
  else
    Invoke("EndLostSkis", 0.3f);
  Modules::distanceEnemy = 2;
  statusHero = StatusHero::run;
}

// Invoke takes a method name and a delay but no arguments, so this wrapper supplies setAni = true.
// On that path useSkis is cleared by RemoveSkisItem when the delay ends, not by RebornSkis.
void HeroController::EndLostSkis() { RemoveSkisItem(true); }

void HeroController::RemoveSkisItem(bool setAni) {
  Modules::useSkis = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "Skis");
  skisNow.Reset();
  // With setAni false, typeAniRun keeps its board mode, so a caller that passes false must choose
  // the next mode itself.
  if (setAni) SetAniRemoveSkis();
}

void HeroController::SetAniRemoveSkis() {
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  // Just the two board modes have a counterpart on foot. In another mode, a flight for example,
  // the mode and clip stay as they are and only a roll is ended.
  if (typeAniRun == TypeAniRun::runSkisMagnet) {
    typeAniRun = TypeAniRun::runMagnet;
    CallAniNew(aniRunMagnet, TypeAniRun::runMagnet, true, 1.0f, add, cap);
  } else if (typeAniRun == TypeAniRun::runSkis) {
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, add, cap);
  }
  ResetDown(false, false);
}

void HeroController::RemovePowerItem() {
  Modules::usePower = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "ShoeLeft");
  Modules::RemoveModelUseItem(Modules::mainCharacter, "ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
  Modules::useMagnet = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter, "Magnet");
  if (setAni) SetAniRemoveMagnet();
}

void HeroController::SetAniRemoveMagnet() {
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  // This undoes SetAniAddMagnet pair by pair, keeping the board or flight the runner is on. Modes
  // without a magnet variant, such as runJumper, fall to the default and keep their clip.
  switch (typeAniRun) {
    case TypeAniRun::runMagnet:
      typeAniRun = TypeAniRun::runNormal;
      CallAniNew(aniRunNormal, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runSkisMagnet:
      typeAniRun = TypeAniRun::runSkis;
      CallAniNew(aniRunSkis, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runRocketMagnet:
      typeAniRun = TypeAniRun::runRocket;
      CallAniNew(aniRunRocket, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runCableMagnet:
      typeAniRun = TypeAniRun::runCable;
      CallAniNew(aniRunCable, typeAniRun, true, 1.0f, add, cap);
      break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::RemoveXPointItem() {
  // The flag guards the subtraction and is cleared afterwards, so a second call does not take the
  // share away twice.
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
  }
  Modules::useXPoint = false;
}

void HeroController::RemoveJumperItem(bool setAni) {
  Modules::useJumper = false;
  // The landing clip is chosen from typeAniRun, which must therefore still hold the flight mode
  // when this runs.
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
  // A flight whose landing clip is not set starts none of the three, and the runner then changes
  // only its run mode below.
  if (rocket && aniFallRocket)
    CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f, 0, -1);
  else if (typeAniRun == TypeAniRun::runJumper && aniFallJumper)
    CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f, 0, -1);
  else if (cable && aniFallCable)
    CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1.0f, 0, -1);
  // This comes last because it replaces typeAniRun, which the choice above depends on. useJumper,
  // useRocket or useCable has already been cleared by the caller.
  SetAniAfterFall();
}

void HeroController::SetLaneFollowItem(float pointItems) {
  // Halves round to the even number and the result is clamped to the three lanes: 0.5 gives lane
  // 0, 1.5 rounds to 2 and becomes lane 1, and -3.2 becomes lane -1.
  const float r = Mathf::Round(pointItems);
  const int lane = r < -1 ? -1 : (r > 1 ? 1 : 0);
  // Both lane numbers, the position and oldPointBefore change together, so a later glide or
  // push-back starts from the lane the runner really stands in.
  numberLaneOld = numberLaneNew = lane;
  const Vector3 at{moveLeftRight * static_cast<float>(lane), transform().Position().y, 0};
  transform().SetPosition(at);
  oldPointBefore = at;
}

void HeroController::CreateEffectItemFly(float speedMore) {
  // The boost is assigned, not multiplied onto the current one, so a second flight pickup does not
  // stack: a base of 2 with speedMore 1.5 gives 3 each time.
  Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
  if (Modules::parSpeedFly) {
    Modules::parSpeedFly->SetActive(true);
    SceneOps::PlayParticles(Modules::parSpeedFly);
  }
  if (GameObject* c = myCollider.Get()) {
    // The width is computed from the rest value, so repeated calls stay at twice the normal width.
    // The current y is kept, so a collider squashed by a roll stays squashed.
    const Vector3 s = c->transform.LocalScale();
    c->transform.SetLocalScale({2 * originScaleX, s.y, s.z});
  }
}

void HeroController::SetAniAddMagnet() {
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  // A mode that already includes the magnet falls to the default, so collecting another magnet
  // does not restart the running clip. A roll is ended in either case.
  switch (typeAniRun) {
    case TypeAniRun::runNormal:
      typeAniRun = TypeAniRun::runMagnet;
      CallAniNew(aniRunMagnet, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runSkis:
      typeAniRun = TypeAniRun::runSkisMagnet;
      CallAniNew(aniRunSkisMagnet, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runRocket:
      typeAniRun = TypeAniRun::runRocketMagnet;
      CallAniNew(aniRunRocketMagnet, typeAniRun, true, 1.0f, add, cap);
      break;
    case TypeAniRun::runCable:
      typeAniRun = TypeAniRun::runCableMagnet;
      CallAniNew(aniRunCableMagnet, typeAniRun, true, 1.0f, add, cap);
      break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::SetAniAddRocket() {
  Modules::RemoveProgress(TypeItems::hoverbike);
  // The board is hidden rather than removed and useSkis is left alone; skisHide keeps the hidden
  // model.
  skisHide = Modules::HideModelUseItem(Modules::mainCharacter, "Skis");
  // The hoverbike is ended by hand instead of through RemoveCableItem, which would also call
  // RemoveEffectItemFly and reset the track boost and the collider width.
  if (Modules::useCable) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(Modules::mainCharacter, "Cable");
  }
  Modules::useJumper = false;
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  if (Modules::useMagnet) {
    typeAniRun = TypeAniRun::runRocketMagnet;
    CallAniNew(aniRunRocketMagnet, typeAniRun, true, 1.0f, add, cap);
  } else {
    typeAniRun = TypeAniRun::runRocket;
    CallAniNew(aniRunRocket, typeAniRun, true, 1.0f, add, cap);
  }
}

void HeroController::SetAniAddJumper() {
  Modules::RemoveProgress(TypeItems::jetpack);
  Modules::RemoveProgress(TypeItems::hoverbike);
  skisHide = Modules::HideModelUseItem(Modules::mainCharacter, "Skis");
  // Ending another flight also ends its boost, the trampoline's included.
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  typeAniRun = TypeAniRun::runJumper;
  // The launch clip plays once, with no speed-up added and no cap.
  CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1.0f, 0, -1);
  ResetDown(false, false);
}

void HeroController::SetAniAddCable() {
  Modules::RemoveProgress(TypeItems::jetpack);
  skisHide = Modules::HideModelUseItem(Modules::mainCharacter, "Skis");
  if (Modules::useRocket) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(Modules::mainCharacter, "Rocket");
  }
  Modules::useJumper = false;
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  // The magnet flag decides the variant, not the previous mode, because a runner coming from
  // runJumper has no magnet mode to derive it from.
  if (Modules::useMagnet) {
    typeAniRun = TypeAniRun::runCableMagnet;
    CallAniNew(aniRunCableMagnet, typeAniRun, true, 1.0f, add, cap);
  } else {
    typeAniRun = TypeAniRun::runCable;
    CallAniNew(aniRunCable, typeAniRun, true, 1.0f, add, cap);
  }
}

void HeroController::RemoveEffectItemFly() {
  // A factor of 1 means no boost. The speed and the width are set to fixed values rather than
  // divided back, so calling this without a flight, or twice, gives the same result.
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
  // Using the board completes step 4 of the tutorial. Without a head start in stock the tutorial
  // ends here and is saved as finished; otherwise step 5 goes on to explain the head start.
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
  // Both branches above pass this test, one through "NO" and the other through step 5. At an
  // earlier step the double tap ends here, before a board is spent.
  if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
  Modules::PlayAudioClipFree(Modules::audioUpSkis);
  // Before the stock drops: the panel shows the boards left after this one.
  Modules::SetPanelShowItem(TypeItems::hoverboard, Icon(0));
  Modules::useSkis = true;
  Modules::totalSkis -= 1;
  // The stock is saved as soon as a board is spent, not at the end of the run.
  Modules::SaveSkis();
  skisNow = Modules::SetModelUseItem(&gameObject(), codeBody, mySkis, "Skis", true);
  PickupTally::Activated(TypeItems::hoverboard);
  if (aniCallSkis) {
    // The run mode changes before the hop clip starts, so the return to the run clip afterwards
    // picks the board variant. The second test cannot match the result of the first.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    // The board run clip comes when the hop onto the board ends.
    CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0, -1);
  } else {
    // Without a hop clip there is nothing to wait for, so a stumble slow-down ends now and the
    // board run clip starts directly.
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
  // UseSkis schedules this one second after its last message, which leaves time to read it. If the
  // page is not found, only the panel is hidden.
  SceneOps::Show(Modules::panelGameGuide, false);
  if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
}

bool HeroController::FlightCountdownShowing() const {
  return Modules::PanelShowing(TypeItems::jetpack) || Modules::PanelShowing(TypeItems::hoverbike);
}

}  // namespace zk

// Lane changes: a straight glide on x towards the next lane at constant speed.

#include "core/Modules.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "runner/HeroController.h"

namespace zk {

namespace {
bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
const std::string& Tr(const Texts& t) { return t[static_cast<size_t>(Modules::indexLanguage)]; }

struct SideClips {
  const AnimationClipRef* one = nullptr;
  const ClipList* list = nullptr;
  TypeAniRun kind = TypeAniRun::none;
};
}  // namespace

void HeroController::MoveLeft(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 1;
    return;
  }
  if (numberLaneOld <= -1 && (Modules::gameGuide == "YES" || Modules::useBonus || FlightInUse())) return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 0) {
    Modules::stepGuide = 1;
    ShowGuide(Tr(AllLanguages::playSwipeRight), GuideArrow::turn, {0, 0, 180});
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeMove);
  MoveHero(true);
  if (!((doneJumpHero || FlightInUse()) && !checkFalling)) return;
  SideClips c;
  switch (typeAniRun) {
    case TypeAniRun::runNormal: c = {&aniLeftNormal, nullptr, TypeAniRun::moveNormalLeft}; break;
    case TypeAniRun::runMagnet: c = {&aniLeftMagnet, nullptr, TypeAniRun::moveMagnetLeft}; break;
    case TypeAniRun::runSkis: c = {&aniLeftSkis, nullptr, TypeAniRun::moveSkisLeft}; break;
    case TypeAniRun::runSkisMagnet: c = {&aniLeftSkisMagnet, nullptr, TypeAniRun::moveSkisMagnetLeft}; break;
    case TypeAniRun::runRocket: c = {&aniLeftRocket, nullptr, TypeAniRun::moveRocketLeft}; break;
    case TypeAniRun::runRocketMagnet:
      c = {&aniLeftRocketMagnet, nullptr, TypeAniRun::moveRocketMagnetLeft};
      break;
    case TypeAniRun::runCable: c = {nullptr, &aniLeftCable, TypeAniRun::moveCableLeft}; break;
    case TypeAniRun::runCableMagnet:
      c = {nullptr, &aniLeftCableMagnet, TypeAniRun::moveCableMagnetLeft};
      break;
    default: return;
  }
  if (c.one) CallAniNew(*c.one, c.kind, false, 0.75f, 0.0f, -1.0f);
  if (c.list) CallAniNew(*c.list, c.kind, false, 0.75f, 0.0f, -1.0f);
}

void HeroController::MoveRight(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 2;
    return;
  }
  if (numberLaneOld >= 1 && (Modules::gameGuide == "YES" || Modules::useBonus || FlightInUse())) return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 1) {
    Modules::stepGuide = 2;
    ShowGuide(Tr(AllLanguages::playSwipeUp), GuideArrow::turn, {0, 0, 270});
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeMove);
  MoveHero(false);
  if (!((doneJumpHero || FlightInUse()) && !checkFalling)) return;
  SideClips c;
  switch (typeAniRun) {
    case TypeAniRun::runNormal: c = {&aniRightNormal, nullptr, TypeAniRun::moveNormalRight}; break;
    case TypeAniRun::runMagnet: c = {&aniRightMagnet, nullptr, TypeAniRun::moveMagnetRight}; break;
    case TypeAniRun::runSkis: c = {&aniRightSkis, nullptr, TypeAniRun::moveSkisRight}; break;
    case TypeAniRun::runSkisMagnet:
      c = {&aniRightSkisMagnet, nullptr, TypeAniRun::moveSkisMagnetRight};
      break;
    case TypeAniRun::runRocket: c = {&aniRightRocket, nullptr, TypeAniRun::moveRocketRight}; break;
    case TypeAniRun::runRocketMagnet:
      c = {&aniRightRocketMagnet, nullptr, TypeAniRun::moveRocketMagnetRight};
      break;
    case TypeAniRun::runCable: c = {nullptr, &aniRightCable, TypeAniRun::moveCableRight}; break;
    case TypeAniRun::runCableMagnet:
      c = {nullptr, &aniRightCableMagnet, TypeAniRun::moveCableMagnetRight};
      break;
    default: return;
  }
  if (c.one) CallAniNew(*c.one, c.kind, false, 0.75f, 0.0f, -1.0f);
  if (c.list) CallAniNew(*c.list, c.kind, false, 0.75f, 0.0f, -1.0f);
}

void HeroController::MoveHero(bool moveLeft) {
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    // Towards the wall being ridden: the runner keeps its lane.
    if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
  }
  ResetDown(false, false);
  speedMove = numSpeedAct * speedMoveLeftRight;
  ResetCameraTimeFollow();
  oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), transform().Position().y, 0};
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  doneMoveLeftRight = false;
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  mesStartMove = true;
  stopMoveLeftRight = false;
  addMoreMove = 0;
}

void HeroController::RunMoveHero() {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    mesStartMove = false;
  if (stopMoveLeftRight || !mesStartMove) return;
  const Vector3 p = transform().Position();
  const Vector3 target{moveLeftRight * static_cast<float>(numberLaneNew), p.y, 0};
  const Vector3 next = Vector3::MoveTowards(p, target, speedMove * Time::DeltaTime());
  transform().SetPosition(next);
  if ((target.x - next.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  doneMoveLeftRight = true;
  mesStartMove = false;
  transform().SetPosition({moveLeftRight * static_cast<float>(numberLaneNew), transform().Position().y, 0});
  numberLaneOld = numberLaneNew;
  oldPointBefore = transform().Position();
  SetFallingAfterAction(true, true);
  AutoControlLast();
}

}  // namespace zk

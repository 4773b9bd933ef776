/*
 * Makes a chaser repeat the runner's sideways moves and animations after a delay. FixedUpdate
 * records the runner in two queues and takes the oldest entry as the current goal; Update eases
 * towards that goal, plays the matching clip and handles the ending. Depth is separate: changes of
 * Modules::distanceEnemy start a slide between pointZNear and pointZFar. ReStart must run to find
 * the runner, since without one nothing is recorded.
 */
#include "runner/EnemyController.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "runner/HeroController.h"

namespace zk {

// The over and stop states count as chasing, because the ending clips are started from Update.
bool EnemyController::Chasing() {
  const StatusGame s = Modules::statusGame;
  return Time::TimeScale() != 0 && s != StatusGame::menu && s != StatusGame::start && s != StatusGame::pause;
}

void EnemyController::Awake() {
  if (!aniEnemy) aniEnemy = gameObject().GetComponent<Animation>();
  PlayIdleStart();
}

void EnemyController::PlayIdleStart() { CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0, -1); }

void EnemyController::PlayRun() { CallAniMenu(aniRun, 1.0f); }

void EnemyController::ReStart(bool firstStart) {
  overGame = false;
  // Emptied together, so that positions from the previous run are not replayed.
  stepHero.clear();
  aniHero.clear();
  myHero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  SetNearFarPoint(true);
  // Measured after the chaser has been placed, since this gap is subtracted from each recorded x
  // later.
  if (myHero) detalPoint = myHero->transform().Position() - transform().Position();
  if (!firstStart)
    CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  const Vector3 now = transform().Position();
  const float y = myHero ? myHero->transform().Position().y : now.y;
  const Vector3 p{newPointX ? pointX : now.x, y, Modules::distanceEnemy > 1 ? pointZFar : pointZNear};
  transform().SetPosition(p);
  // The goal moves along with the object; otherwise Update would ease it back to the old place.
  pointNewEnemy = p;
  if (Modules::distanceEnemy < 2)
    ShowMesh();
  else
    HideMesh();
}

void EnemyController::ShowMesh() {
  if (Modules::useBonus) return;
  // Only the children are switched; the object carrying this component stays active and goes on
  // following while hidden.
  for (Transform* c : transform().Children()) c->gameObject().SetActive(true);
}

void EnemyController::HideMesh() {
  for (Transform* c : transform().Children()) c->gameObject().SetActive(false);
}

void EnemyController::CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
  Animation* player = aniEnemy.Get();
  AnimationState* state = player ? player->GetState(clip) : nullptr;
  if (!state) return;
  mesRunAniNow = typeAni;
  // A maxSpeed of -1 means no cap. With numEditSpeed 1.2 and speedAdd 0.5 the speed is 1.7, or 1.5
  // under a cap of 1.5.
  float speed = speedAdd + numEditSpeed * speedMore;
  if (maxSpeed != -1) speed = std::min(speed, maxSpeed);
  state->speed = speed;
  state->time = 0;
  state->wrapMode = loopAni ? WrapMode::Loop : WrapMode::Once;
  player->Play(clip);
}

float EnemyController::CallAniMenu(const std::string& clip, float speedAni) {
  Animation* player = aniEnemy.Get();
  AnimationState* state = player ? player->GetState(clip) : nullptr;
  // The zero check protects the division below. The result is the playing time in seconds: a clip
  // of length 2 at speed 0.5 takes 4.
  if (!state || speedAni == 0) return 0;
  state->speed = speedAni;
  player->Play(clip);
  return state->Length() / speedAni;
}

void EnemyController::FixedUpdate() {
  HeroController* hero = myHero.Get();
  if (!Chasing() || !hero) return;
  stepHero.push_back(hero->transform().Position());
  aniHero.push_back(hero->statusHero);
  // The queue length is the delay. With timeDelayFollow 10, nine steps only fill it; from the
  // tenth on, one entry enters and one leaves, and the front is nine steps old.
  if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
  // Once the run is over the chaser goes for the lane the runner is pushed back
  // to, not for where it was a moment ago.
  const float x = Modules::statusGame == StatusGame::over ? hero->oldPointBefore.x : stepHero.front().x;
  const Vector3 me = transform().Position();
  pointNewEnemy = {x - detalPoint.x, me.y, me.z};
  mesRunAniNow = aniHero.front();
  stepHero.pop_front();
  aniHero.pop_front();
}

void EnemyController::Update() {
  if (!Chasing()) return;
  const StatusGame state = Modules::statusGame;
  // overGame latches once an ending clip has been chosen, so it is not restarted every frame.
  if ((state == StatusGame::over || state == StatusGame::stop) && !overGame) {
    if (HeroController* hero = myHero.Get()) {
      switch (hero->statusHero) {
        case StatusHero::fallC:
          CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0, -1);
          overGame = true;
          break;
        case StatusHero::fallB:
          CallAniNew(aniStan, StatusHero::fallB, false, 1.0f, 0, -1);
          overGame = true;
          break;
        case StatusHero::fallA:
          CallAniNew(aniStan, StatusHero::fallA, false, 1.0f, 0, -1);
          overGame = true;
          break;
        default: break;
      }
    }
  }
  if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
    oldDistanceEnemy = Modules::distanceEnemy;
    MoveNearFarFollow();
  }
  RunMoveNearFarFollow();
  // Read after the depth slide, because the easing below writes z back unchanged and an older
  // value would undo the slide. At 60 frames per second it covers a third of the remaining gap per
  // frame.
  const Vector3 me = transform().Position();
  transform().SetPosition(
      Vector3::Lerp(me, {pointNewEnemy.x, pointNewEnemy.y, me.z}, Time::DeltaTime() * 20.0f));
  // Compares with the last clip started, so a state lasting many frames starts its clip once.
  if (mesRunAniNow != mesRunAniOld && state == StatusGame::play) {
    PlayAnimation();
    mesRunAniOld = mesRunAniNow;
  }
  ReturnRunBasic();
}

void EnemyController::PlayAnimation() {
  switch (mesRunAniNow) {
    case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0, -1); break;
    case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0, -1); break;
    case StatusHero::run:
      CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
      break;
    // Other states have no clip of their own here, so whatever is playing continues.
    default: break;
  }
}

void EnemyController::ReturnRunBasic() {
  if (Modules::statusGame == StatusGame::over) return;
  Animation* player = aniEnemy.Get();
  // Restarts the current state's clip once nothing is playing; a finished fall is left alone.
  if (player && !player->IsPlaying() && mesRunAniNow != StatusHero::fall) PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
  // Taken once at the start, so later changes of game speed do not affect a slide in progress.
  speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
  if (oldDistanceEnemy == 2) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar);
    pointFinalMove = pointZFar;
    sightCheckMove = -1;
  } else if (oldDistanceEnemy == 1) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear);
    pointFinalMove = pointZNear;
    sightCheckMove = 1;
    // Shown before the approach begins, while hiding waits until a retreat has finished, so both
    // slides are visible.
    ShowMesh();
  }
  mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
  if (!mesMoveNearFar) return;
  const Vector3 me = transform().Position();
  const Vector3 p = Vector3::MoveTowards(me, {me.x, me.y, pointFinalMove}, speedMove * Time::DeltaTime());
  transform().SetPosition(p);
  // The sign makes one test serve both directions. Retreating to -10 from -6 gives (-4) * -1 = 4,
  // so it goes on; at -10 the product is 0 and the slide ends.
  if ((pointFinalMove - p.z) * static_cast<float>(sightCheckMove) <= 0) {
    mesMoveNearFar = false;
    if (oldDistanceEnemy == 2) HideMesh();
  }
}

}  // namespace zk

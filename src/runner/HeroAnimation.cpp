// Clip playback and the rules that bring the run clip back after an action.

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "runner/HeroController.h"

namespace zk {

namespace {
// The checks below compare positions in TypeAniRun, so they rest on its declaration order; a value
// inserted inside a range is accepted by that check at once.
int Kind(TypeAniRun t) { return static_cast<int>(t); }
bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
}  // namespace

// With speedAdd 0.2, numSpeedAni 1 and speedMore 1 the speed is 1.2; a maxSpeed of 1.1 brings it
// down to 1.1, while -1 leaves it uncapped.
void HeroController::CallAniNew(const AnimationClipRef& clip, TypeAniRun typeAni, bool loopAni,
                                float speedMore, float speedAdd, float maxSpeed) {
  Animation* player = aniHero.Get();
  if (!player || !clip) return;
  // Set only past the null check, so a missing player or clip keeps the previous type; callers
  // that need the new type regardless assign it themselves.
  mesAniRunNow = typeAni;
  float speed = speedAdd + numSpeedAni * speedMore;
  if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
  AnimationState* state = player->GetState(clip->name);
  // States are looked up by name, so another clip of the same name may answer. The right clip is
  // then added and its state fetched anew.
  if (!state || state->clip != clip) {
    player->AddClip(clip);
    state = player->GetState(clip->name);
  }
  state->speed = speed;
  state->time = 0;
  state->wrapMode = loopAni ? WrapMode::Loop : WrapMode::Once;
  // Replaces whatever played; the figure has no blending.
  player->Play(clip->name);
}

void HeroController::CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  if (clips.empty()) return;
  // The upper bound must be exclusive, as the result indexes the list: three clips give 0, 1 or 2.
  const int i = Random::Range(0, static_cast<int>(clips.size()));
  CallAniNew(clips[static_cast<size_t>(i)], typeAni, loopAni, speedMore, speedAdd, maxSpeed);
}

// Leaves mesAniRunNow alone, so the return rules do not notice this clip. Returns the playing
// time, a 2 second clip at speed 0.5 giving 4; a speed of zero or less is turned away before the
// division.
float HeroController::CallAniMenu(const AnimationClipRef& clip, float speedAni, bool loopAni) {
  Animation* player = aniHero.Get();
  if (!player || !clip || speedAni <= 0) return 0;
  AnimationState* state = player->GetState(clip->name);
  if (!state || state->clip != clip) {
    player->AddClip(clip);
    state = player->GetState(clip->name);
  }
  state->speed = speedAni;
  state->wrapMode = loopAni ? WrapMode::Loop : WrapMode::Once;
  player->Play(clip->name);
  return clip->length / speedAni;
}

bool HeroController::CheckAniRunBasic() const {
  return Kind(mesAniRunNow) >= Kind(TypeAniRun::runNormal) &&
         Kind(mesAniRunNow) <= Kind(TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
  return !(Kind(mesAniRunNow) >= Kind(TypeAniRun::jumpNormal) &&
           Kind(mesAniRunNow) <= Kind(TypeAniRun::fallJumper));
}

bool HeroController::CheckAniAllowJump() const {
  // Ends at jumpSkisMagnetPower, not at fallJumper as in CheckAniAllowReturnRun: types between the
  // two hold back the automatic return but not a new jump.
  const bool jumping = Kind(mesAniRunNow) >= Kind(TypeAniRun::jumpNormal) &&
                       Kind(mesAniRunNow) <= Kind(TypeAniRun::jumpSkisMagnetPower);
  return !jumping && !FlightInUse();
}

bool HeroController::CheckAniAllowDown() const { return !FlightInUse(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !FlightInUse(); }

// Polls for the end of a one-shot clip and moves the run on from there. Without a player nothing
// counts as playing, so each step follows at once instead of waiting for ever.
void HeroController::ReturnRunBasic() {
  auto playing = [this] { return aniHero && aniHero->IsPlaying(); };
  if (Modules::statusGame == StatusGame::flyScene && !playing()) {
    if (mesAniRunNow == TypeAniRun::balloonDown) {
      // The status is still flyScene during this call, so its AutoControlLast replays no stored
      // swipe.
      SetReturnRunBasic(true);
      Modules::statusGame = StatusGame::play;
    } else if (mesAniRunNow == TypeAniRun::balloonUp) {
      CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, Modules::maxSpeedAni);
      FlyBalloon();
    }
  }
  if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && !playing())
    ShowPanelCrack();
  if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !playing()) SetReturnRunBasic(true);
}

// ResetDown comes first, so the down state ends even while overBonusRoad blocks the rest. A
// landing passes autoReturn as false to skip the airborne check.
void HeroController::SetReturnRunBasic(bool autoReturn) {
  if (ResetDown(true, true) || overBonusRoad) return;
  if (autoReturn && !CheckAniAllowReturnRun()) return;
  const float add = Modules::moreSpeedAni, cap = Modules::maxSpeedAni;
  // The run after callSkis starts without AutoControlLast, unlike the common path below.
  if (mesAniRunNow == TypeAniRun::callSkis) {
    if (typeAniRun == TypeAniRun::runSkisMagnet)
      CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, true, 1.0f, add, cap);
    else if (typeAniRun == TypeAniRun::runSkis)
      CallAniNew(aniRunSkis, TypeAniRun::runSkis, true, 1.0f, add, cap);
    RemoveSpeedSlow();
    statusHero = StatusHero::run;
    return;
  }
  const AnimationClipRef* clip = nullptr;
  switch (typeAniRun) {
    case TypeAniRun::runNormal: clip = &aniRunNormal; break;
    case TypeAniRun::runMagnet: clip = &aniRunMagnet; break;
    case TypeAniRun::runSkis: clip = &aniRunSkis; break;
    case TypeAniRun::runSkisMagnet: clip = &aniRunSkisMagnet; break;
    case TypeAniRun::runRocket: clip = &aniRunRocket; break;
    case TypeAniRun::runRocketMagnet: clip = &aniRunRocketMagnet; break;
    case TypeAniRun::runCable: clip = &aniRunCable; break;
    case TypeAniRun::runCableMagnet: clip = &aniRunCableMagnet; break;
    case TypeAniRun::runJumper: clip = &aniRunJumper; break;
    default: break;
  }
  if (clip) {
    CallAniNew(*clip, typeAniRun, true, 1.0f, add, cap);
    // SetAniAddBalloon hides the board for the flight and keeps it in skisHide; it reappears here.
    if ((typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) && skisHide)
      skisHide->SetActive(true);
  }
  statusHero = StatusHero::run;
  AutoControlLast();
}

// Only chooses the run type and starts no clip; SetReturnRunBasic plays it later.
void HeroController::SetAniAfterFall() {
  if (Modules::useSkis)
    typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
  else
    typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

// Lanes run from -1 to 1, so a stored left swipe does nothing when numberLaneOld is already -1.
void HeroController::AutoControlLast() {
  if (Modules::statusGame != StatusGame::play) return;
  // The value stays: each action clears it when it starts.
  switch (addMoreMove) {
    case 1:
      if (numberLaneOld > -1) MoveLeft(true);
      break;
    case 2:
      if (numberLaneOld < 1) MoveRight(true);
      break;
    case 3: MoveUp(true); break;
    case 4: MoveDown(true); break;
    default: break;
  }
}

// True means the down state was on and SetFallingAfterAction took over, so the caller must not
// start a run clip.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
  if (!isDown) return false;
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  isDown = false;
  if (GameObject* c = myCollider.Get()) {
    const Vector3 s = c->transform.LocalScale();
    c->transform.SetLocalScale({s.x, originScaleY, s.z});
    const Vector3 p = c->transform.LocalPosition();
    c->transform.SetLocalPosition({p.x, originPointY, p.z});
  }
  return SetFallingAfterAction(addFore, checkDown);
}

// Lifts only a slowdown: 0.5 becomes 1, while 1.3 stays.
void HeroController::RemoveSpeedSlow() {
  if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

}  // namespace zk

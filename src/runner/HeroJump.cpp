// Vertical motion: a scripted climb to an apex with gravity off, a short hover,
// then gravity and a push down until a contact from below lands the runner;
// rolls, falls off ledges, and the ground probes.

#include <algorithm>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"
#include "track/TerrainController.h"

namespace zk {

namespace {
// Tells whether one of the three flights is running. A flight climbs to a fixed height, ties the
// camera's follow time to the runner's height, and blocks the ledge fall check until it is over.
bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
// Pickups are triggers; they are neither ground nor ceiling.
constexpr QueryTriggerInteraction kSolids = QueryTriggerInteraction::Ignore;
}  // namespace

// Turns an upward swipe into a jump. A swipe that comes too early is not lost if checkMoreMove is
// set: it is kept as move 3 in addMoreMove, which JumpHero clears once a jump really starts.
// JumpHero sets up the motion, and the switch after it only picks a clip. Run modes without a case
// keep their current clip but still get the jump status.
void HeroController::MoveUp(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
    if (checkMoreMove) addMoreMove = 3;
    return;
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 2) {
    Modules::stepGuide = 3;
    ShowGuide(Tr(AllLanguages::playSwipeDown), GuideArrow::turn, {0, 0, 90});
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeUp);
  JumpHero();
  // The clip follows the power flag alone, so a jump that JumpHero holds to the normal height
  // under a low ceiling still plays the power clip.
  const bool power = Modules::usePower;
  switch (typeAniRun) {
    case TypeAniRun::runNormal:
      if (power)
        CallAniNew(aniJumpPower, TypeAniRun::jumpPower, true, 2.0f, 0, -1);
      else
        CallAniNew(aniJumpNormal, TypeAniRun::jumpNormal, false, 1.75f, 0, -1);
      break;
    case TypeAniRun::runMagnet:
      if (power)
        CallAniNew(aniJumpMagnetPower, TypeAniRun::jumpMagnetPower, true, 2.0f, 0, -1);
      else
        CallAniNew(aniJumpMagnet, TypeAniRun::jumpMagnet, false, 1.75f, 0, -1);
      break;
    case TypeAniRun::runSkis:
      if (power)
        CallAniNew(aniJumpSkisPower, TypeAniRun::jumpSkisPower, false, 1.75f, 0, -1);
      else
        CallAniNew(aniJumpSkis, TypeAniRun::jumpSkis, false, 1.75f, 0, -1);
      break;
    case TypeAniRun::runSkisMagnet:
      if (power)
        CallAniNew(aniJumpSkisMagnetPower, TypeAniRun::jumpSkisMagnetPower, false, 1.75f, 0, -1);
      else
        CallAniNew(aniJumpSkisMagnet, TypeAniRun::jumpSkisMagnet, false, 1.75f, 0, -1);
      break;
    default: break;
  }
  statusHero = StatusHero::jump;
}

// Prepares a climb without moving the runner; RunJumpHero does the moving afterwards. Both MoveUp
// and the flight pickups come through here, so the mode flags must be set before the call. The
// order of the branches is their priority: bonus road, jumper, rocket, cable, then power.
void HeroController::JumpHero() {
  RemoveForceHero(true);
  ResetDown(false, false);
  checkFalling = false;
  const float y = transform().Position().y;
  // The point is recorded only when the runner is settled, with no glide, jump or return under
  // way. The test has to come before doneJumpHero is cleared further down.
  if (doneMoveLeftRight && doneJumpHero && doneBackHero)
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), y, 0};
  bool kinematic = false;
  countTimeFallNormal = 0;
  timeLerpJump = 1.0f;
  speedJump = numSpeedAct * speedJumpNormal;
  // Normal and power jumps rise relative to the take-off point: from y = 2 with the default 5, the
  // apex is 7. The bonus road and the flights replace this with an absolute height, so they level
  // off at the same y wherever they start.
  maxHeightJump = y + jumpNormalHeight;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    maxHeightJump = jumpBonusHeight;
    speedJump = numSpeedAct * speedJumpBonus;
    kinematic = true;
    timeLerpJump = 0.02f;
    Modules::startBonusRoad = false;
    if (Modules::panelBGEffectBonus) {
      Modules::panelBGEffectBonus->SetActive(true);
      SceneOps::SetTrigger(Modules::panelBGEffectBonus, "TriOpen");
    }
  } else if (Modules::useJumper) {
    maxHeightJump = jumpJumperHeight;
    speedJump = numSpeedAct * speedJumpJumper;
    kinematic = true;
    timeLerpJump = 0.03f;
    countTimeFallJumper = 0;
    Modules::PlayAudioClipFree(Modules::audioTrapoline);
  } else if (Modules::useRocket) {
    maxHeightJump = jumpRocketHeight;
    speedJump = numSpeedAct * speedJumpRocket;
    kinematic = true;
    timeLerpJump = 0.02f;
    Modules::PlayAudioClipFree(Modules::audioRocket);
  } else if (Modules::useCable) {
    maxHeightJump = jumpCableHeight;
    speedJump = numSpeedAct * speedJumpCable;
    kinematic = true;
    timeLerpJump = 0.02f;
    Modules::PlayAudioClipFree(Modules::audioCable);
  } else if (Modules::usePower) {
    // The high jump needs headroom: nothing overhead lower than the apex plus a margin.
    RaycastHit hit;
    const Vector3 from = pointCheckRay ? pointCheckRay->transform.Position() : transform().Position();
    // With y = 0 and the default power height of 7, the limit is 10.6: a ceiling hit at 10 blocks
    // the high jump, one at 11 does not. When blocked, the normal height and speed set above stay
    // in force.
    const bool blocked =
        Physics::Raycast(from, Vector3::Up(), hit, Mathf::Infinity, Physics::AllLayers, kSolids) &&
        hit.point.y <= y + jumpPowerHeight + 3.6f;
    if (!blocked) {
      maxHeightJump = y + jumpPowerHeight;
      speedJump = numSpeedAct * speedJumpPower;
    }
  }
  if (Modules::usePower) countTimeFallPower = 0;
  // The body is made kinematic for the bonus road and the flights only, so the scripted climb
  // alone drives them; ordinary jumps leave it non-kinematic.
  SetBodyMode(kinematic, false, false);
  // Stays false through climb, hover and fall, so MoveUp can't start a second jump in the air.
  // HandleOnTerrain or a roll sets it again.
  doneJumpHero = false;
  addMoreMove = 0;
  mesStartJump = true;
  timeBeginJump = 1.0f;
  // A flight's follow time grows with height: a factor of 0.02 gives 0.2 at y = 10. RunJumpHero
  // keeps updating it as the runner climbs. Other jumps use the factor as it is.
  SetCameraTimeFollow(FlightInUse() ? timeLerpJump * y : timeLerpJump);
}

// Carries out one step of the climb and does nothing unless mesStartJump is set. It also runs the
// hover: at the apex it keeps handing over to SetFallJumpHero on each call until that method
// clears mesStartJump.
void HeroController::RunJumpHero() {
  if (Modules::statusGame == StatusGame::flyScene) mesStartJump = false;
  if (!mesStartJump) return;
  // The divisor grows by 0.01 per call, counting calls and not seconds, and stops at 1.5 after 50
  // calls. A climb at 2 units per second thus slows to about 1.33.
  timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
  const Vector3 p = transform().Position();
  // MoveTowards stops exactly on the target, so the apex test below is sure to fire. The target
  // keeps the current x, which lets a lane change run during the climb.
  transform().SetPosition(
      Vector3::MoveTowards(p, {p.x, maxHeightJump, 0}, speedJump / timeBeginJump * Time::DeltaTime()));
  const float y = transform().Position().y;
  if (maxHeightJump - y <= 0) {
    SetFallJumpHero();
    return;
  }
  const bool climbing = (Modules::useJumper && y < jumpJumperHeight) ||
                        (Modules::useRocket && y < jumpRocketHeight) ||
                        (Modules::useCable && y < jumpCableHeight);
  if (climbing) {
    SetCameraTimeFollow(timeLerpJump * y);
    // The camera's pitch drops by 70 degrees per second while a flight climbs.
    if (CameraController* cam = Camera()) {
      Vector3 e = cam->transform().EulerAngles();
      // Angles can be reported as 0 to 360, so a slight upward tilt may read as 350. It is turned
      // into -10 first, and the clamp then gives 0; without this step the pitch would count down
      // from 350.
      float pitch = e.x > 180.f ? e.x - 360.f : e.x;
      pitch = std::max(0.f, pitch - 70.f * Time::DeltaTime());
      cam->transform().SetEulerAngles({pitch, e.y, e.z});
    }
  }
}

// Called again and again at the apex. Each early return leaves mesStartJump set, so the runner
// hangs there and the next call tries again. Only when every wait is over does the end of the
// method switch to falling.
void HeroController::SetFallJumpHero() {
  if (handleJumpSkisWall != 0) {
    handleJumpSkisWall = 0;
    GetCollWhenBack();
    HandleBackHero(0.5f);
    return;
  }
  RemoveSpeedSlow();
  // While the countdown is showing, a flight holds its height and its item is not removed yet.
  if (FlightCountdownShowing()) return;
  const float dt = Time::DeltaTime();
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    // Waits at the bonus height until startBonusRoad, which JumpHero cleared, becomes true.
    if (!Modules::startBonusRoad) {
      // The curtain covers the screen while the track brings in the bonus scene.
      const Vector3 p = transform().Position();
      transform().SetPosition({p.x, jumpBonusHeight, 0});
      Animator* curtain =
          Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->GetComponent<Animator>() : nullptr;
      // The scene is swapped only once the curtain has reached its covering state, so the change
      // isn't seen. hideMeshBonus makes sure the swap happens a single time although this branch
      // runs on every call.
      if (!hideMeshBonus && curtain && curtain->IsInState("BGEffectBonusRoadShow")) {
        hideMeshBonus = true;
        // Only the children are switched off. The runner's own object stays active.
        for (Transform* c : transform().Children()) c->gameObject().SetActive(false);
        numberLaneOld = numberLaneNew = 0;
        transform().SetPosition({0, transform().Position().y, 0});
        oldPointBefore = transform().Position();
        if (EnemyController* chaser = Chaser()) chaser->HideMesh();
        if (GameObject* track = Engine::Current().Find("MainCamera"))
          SceneOps::CallOn(track, "SetBonusScene");
        // The camera looks down on the bonus road while it scrolls in, then follows again.
        if (CameraController* cam = Camera())
          cam->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, Modules::timeShowChest, 1.0f);
        // The bonus road's music takes over the background music's player.
        Modules::PlayAudioClipLoop(Modules::audioRoadBonus, SceneOps::MusicObject());
        SceneOps::SetTrigger(Modules::panelBGEffectBonus, "TriClose");
      }
      return;
    }
    // Leaving bonusEffect keeps this branch from running again. The move flags are set to finished
    // because RunMoveHero drops a glide during the bonus effect without marking it done, and
    // MoveSide would then refuse new swipes.
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    doneMoveLeftRight = true;
    mesStartMove = false;
    mesStartBack = false;
    doneBackHero = true;
    hideMeshBonus = false;
    for (Transform* c : transform().Children()) c->gameObject().SetActive(true);
    SetAniFalling();
    ResetCameraTimeFollow();
  }
  // The waits run one after another, not side by side: a jumper flight with power on hovers for
  // the jumper time, then the power time, then the normal time. Waits of 2, 1 and 0.1 seconds
  // would add up to about 3.1.
  if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
    countTimeFallJumper += dt;
    return;
  }
  if (Modules::usePower && countTimeFallPower < timeFallPower) {
    countTimeFallPower += dt;
    return;
  }
  if (countTimeFallNormal < timeFallNormal) {
    countTimeFallNormal += dt;
    return;
  }
  checkFalling = true;
  // Ends RunJumpHero's work on this jump; from here physics moves the runner down.
  mesStartJump = false;
  SetRigibodyNormal();
  oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), transform().Position().y, 0};
  AddForceHero(7.0f);
  // Read before the item is removed, so that the camera reset below doesn't depend on what the
  // removal does to the flags.
  const bool flight = FlightInUse();
  if (Modules::useJumper)
    RemoveJumperItem(true);
  else if (Modules::useRocket)
    RemoveRocketItem(true);
  else if (Modules::useCable)
    RemoveCableItem(true);
  if (flight) ResetCameraTimeFollow();
}

// Starts a roll, also in mid-air, since doneJumpHero isn't tested: the climb is cut off and the
// runner is pushed down with 20 instead of the 7 of an ordinary fall. A swipe that can't be served
// yet is kept as move 4.
void HeroController::MoveDown(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || isDown || !CheckAniAllowDown()) {
    if (checkMoreMove) addMoreMove = 4;
    return;
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 3) {
    Modules::stepGuide = 4;
    ShowGuide(Tr(AllLanguages::playUseHoverboard), GuideArrow::hide);
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeDown);
  // The normal body mode must come before the push, because a kinematic body doesn't respond to
  // forces.
  SetRigibodyNormal();
  AddForceHero(20.0f);
  switch (typeAniRun) {
    case TypeAniRun::runNormal: CallAniNew(aniDownNormal, TypeAniRun::downNormal, false, 1.0f, 0, -1); break;
    case TypeAniRun::runMagnet: CallAniNew(aniDownMagnet, TypeAniRun::downMagnet, false, 1.0f, 0, -1); break;
    case TypeAniRun::runSkis: CallAniNew(aniDownSkis, TypeAniRun::downSkis, false, 1.0f, 0, -1); break;
    case TypeAniRun::runSkisMagnet:
      CallAniNew(aniDownSkisMagnet, TypeAniRun::downSkisMagnet, false, 1.0f, 0, -1);
      break;
    default: break;
  }
  // Size and position are both halved from the stored originals, not from the current values, so
  // repeated rolls can't shrink the collider further. For a unit-high shape with scale 2 centred
  // at 1, this gives scale 1 at 0.5, and the underside stays at 0.
  if (GameObject* c = myCollider.Get()) {
    const Vector3 s = c->transform.LocalScale();
    c->transform.SetLocalScale({s.x, originScaleY * 0.5f, s.z});
    const Vector3 p = c->transform.LocalPosition();
    c->transform.SetLocalPosition({p.x, originPointY * 0.5f, p.z});
  }
  mesStartJump = false;
  isDown = true;
  // Marks the jump as over before the runner has landed, so the next jump depends on the clip
  // check and not on touching the ground.
  doneJumpHero = true;
  addMoreMove = 0;
  if (handleJumpSkisWall != 0) {
    GetCollWhenBack();
    HandleBackHero(1.0f);
  }
}

void HeroController::SetAniFalling() {
  switch (typeAniRun) {
    case TypeAniRun::runNormal: CallAniNew(aniFallNormal, TypeAniRun::fallNormal, false, 1.0f, 0, -1); break;
    case TypeAniRun::runMagnet: CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet, false, 1.0f, 0, -1); break;
    case TypeAniRun::runSkis: CallAniNew(aniFallSkis, TypeAniRun::fallSkis, false, 1.0f, 0, -1); break;
    case TypeAniRun::runSkisMagnet:
      CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false, 1.0f, 0, -1);
      break;
    default: break;
  }
  statusHero = StatusHero::fall;
}

// Restores normal physics after an action and starts a fall if the ground is far below. It returns
// true only when the fall has begun; the push is applied even when it returns false. A runner
// still in a jump is left alone, as gravity would disturb the climb or hover.
bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    return false;
  if (FlightInUse() || !doneJumpHero) return false;
  SetRigibodyNormal();
  if (addFore) AddForceHero(7.0f);
  if (checkDown && !isDown && !CheckNearGround(5.5f)) {
    checkFalling = true;
    SetAniFalling();
    return true;
  }
  return false;
}

// Measures from the probe point if there is one, else from the runner. With the probe at 6 and
// ground at 0, a limit of 5.5 gives false; from 5 it gives true.
bool HeroController::CheckNearGround(float heightCheck) const {
  const Vector3 from = pointCheckRay ? pointCheckRay->transform.Position() : transform().Position();
  RaycastHit hit;
  // Finding nothing below counts as near, so a gap in the geometry doesn't set off the falling
  // clip.
  if (!Physics::Raycast(from, Vector3::Down(), hit, Mathf::Infinity, Physics::AllLayers, kSolids))
    return true;
  // A collapsing piece of the bonus road in its final drop is no ground.
  if (const BonusRoadDown* piece = hit.collider->gameObject().GetComponentInParent<BonusRoadDown>();
      piece && piece->GetStatusTrap())
    return false;
  return from.y - hit.point.y <= heightCheck;
}

// Finds the ground height in the middle of the road, at x = 0, whichever lane the runner is in.
// The result is 0 when no ground is found, which can't be told apart from ground at height 0.
float HeroController::GetGroundNear() const {
  const float rayY = pointCheckRay ? pointCheckRay->transform.Position().y : transform().Position().y;
  const int terrain = LayerMask::NameToLayer("KVL-Terrain");
  Vector3 from{0, rayY, 0};
  // Up to five stacked obstacles are looked through; the sixth ray is the last.
  for (int ray = 0; ray < 6; ++ray) {
    RaycastHit hit;
    if (!Physics::Raycast(from, Vector3::Down(), hit, Mathf::Infinity, Physics::AllLayers, kSolids)) return 0;
    const GameObject& o = hit.collider->gameObject();
    const BarrierInformation* b = o.GetComponent<BarrierInformation>();
    // Ground is terrain that isn't also a barrier, or a barrier marked neverDestroy.
    if ((o.layer == terrain && !b) || (b && b->neverDestroy)) return hit.point.y;
    // The next ray starts just under the surface that was hit: an obstacle top at 3 gives a start
    // at 2.9, so the same surface isn't hit again.
    from = {0, hit.point.y - 0.1f, 0};
  }
  return 0;
}

// Closes the jump on landing. Setting doneJumpHero lets MoveUp work again, and clearing
// checkFalling lets lane changes play their own clips.
void HeroController::HandleOnTerrain() {
  oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), transform().Position().y, 0};
  doneJumpHero = true;
  checkFalling = false;
  mesStartJump = false;
  ResetCameraTimeFollow();
  statusHero = StatusHero::run;
}

}  // namespace zk

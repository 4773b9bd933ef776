// Contacts: where on the body a touch happened and what the obstacle says decide
// between a landing, a stumble with a push-back, and a death.

#include <cmath>

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "runner/RunnerWobble.h"
#include "runner/ScreenFlash.h"
#include "store/PlaySparksSkis.h"
#include "track/BarrierInformation.h"

namespace zk {

namespace {
// Camera shakes, in seconds and world units at their start.
constexpr float kCrashShakeSeconds = 0.45f, kCrashShakeAmount = 0.35f;
constexpr float kStumbleShakeSeconds = 0.3f, kStumbleShakeAmount = 0.15f;
// The crash flash: its opacity at the blow and how long it takes to die out.
constexpr float kCrashFlashPeak = 0.7f, kCrashFlashSeconds = 0.35f;
bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
bool InRun() {
  return Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::flyScene;
}
}  // namespace

// ---------------------------------------------------------------- classification

TypeCollider HeroController::ClassifyContact(const Collision& collision) {
  GameObject& other = *collision.gameObject;
  const BarrierInformation* b = other.GetComponent<BarrierInformation>();
  // Where the obstacle stands and how high it reaches are read from the touched
  // collider's box, so they hold whether an obstacle is a scaled unit box or a
  // group carrying sized colliders.
  Vector3 at = other.transform.Position();
  float top = at.y + other.transform.LocalScale().y * 0.5f;
  if (collision.collider && collision.collider->IsActiveAndEnabled()) {
    const Bounds box = collision.collider->GetBounds();
    at = box.center;
    top = box.Max().y;
  }
  const float laneOffset = std::fabs(at.x - oldPointBefore.x);
  TypeCollider type = TypeCollider::front;
  if (!collision.contacts.empty() && myCollider) {
    const Vector3 p = collision.contacts.back().point;
    const Vector3 local = myCollider->transform.InverseTransformPoint(p);
    if (local.y < (isDown ? -0.1f : -0.4f)) {
      type = TypeCollider::bottom;
      // Feet deep below the top of an obstacle: running into its foot, not onto it.
      if (b && b->typeBarrier != TypeBarrier::neverFall && p.y < top - 1.5f) type = TypeCollider::front;
    } else if (local.x < -0.05f || local.x > 0.05f) {
      type = local.x < 0 ? TypeCollider::left : TypeCollider::right;
      // Standing in the lane the runner came from, it is met head on.
      if (laneOffset < 1.5f) type = TypeCollider::front;
    } else if (at.z < transform().Position().z ||
               (b && b->typeBarrier == TypeBarrier::neverFall && laneOffset < 1.5f)) {
      type = TypeCollider::bottom;
    }
  }
  if (b) {
    bool wallTest = false;
    switch (b->typeBarrier) {
      case TypeBarrier::slowSpeed: type = TypeCollider::slower; break;
      case TypeBarrier::alwaysFall:
        type = TypeCollider::front;
        wallTest = true;
        break;
      default: wallTest = type == TypeCollider::front || type == TypeCollider::bottom; break;
    }
    if (wallTest && b->isWallLeft)
      type = TypeCollider::left;
    else if (wallTest && b->isWallRight)
      type = TypeCollider::right;
  }
  return type;
}

void HeroController::OnCollisionEnter(const Collision& collision) {
  if (onlyShowMenu >= 1 || !collision.gameObject) return;
  const uintptr_t id = InstanceId(collision.gameObject);
  if (!InRun()) {
    checkEnterExitCol = id;
    return;
  }
  doneJumpHero = true;
  if (Modules::statusGame != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
  typeCollider = ClassifyContact(collision);
  if (typeCollider == TypeCollider::bottom) checkEnterExitCol = id;
  DispatchContact(collision);
}

void HeroController::DispatchContact(const Collision& collision) {
  if (FlightInUse()) return;  // flights ignore contacts
  const BarrierInformation* b = collision.gameObject->GetComponent<BarrierInformation>();
  switch (typeCollider) {
    case TypeCollider::bottom:
      if (!checkFalling) return;
      if (Modules::statusGame == StatusGame::flyScene) {
        // Only the drop from the balloon lands; the lift-off's own contacts do not.
        if (mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(*collision.gameObject);
        return;
      }
      HandleOnTerrain();
      if (!isDown) SetReturnRunBasic(false);
      AutoControlLast();
      return;
    case TypeCollider::left:
    case TypeCollider::right: {
      const bool left = typeCollider == TypeCollider::left;
      if (!doneBackHero) {
        if (Modules::useSkis)
          RebornSkis();
        else
          ColliderWithBarrier(TypeFalling::backScene);
        return;
      }
      if (handleJumpSkisWall != 0) return;
      if (b && b->supportSkis && Modules::useSkis) {
        JumpHero();
        handleJumpSkisWall = left ? 1 : 2;
        if (left)
          CallAniNew(Modules::useMagnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                     Modules::useMagnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false,
                     1.0f, 0, -1);
        else
          CallAniNew(Modules::useMagnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                     Modules::useMagnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false,
                     1.0f, 0, -1);
        // The board in use throws sparks on the wall's side.
        if (skisNow)
          if (auto* sparks = skisNow->GetComponent<PlaySparksSkis>()) sparks->PlayParticle(left);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        return;
      }
      ColliderObjectSlowSpeed();
      GetCollWhenBack();
      HandleBackHero(1.0f);
      return;
    }
    case TypeCollider::front:
      if (Modules::useSkis) {
        RebornSkis();
        return;
      }
      if (!b) return;
      Modules::PlayAudioClipFree(Modules::audioColliderDie);
      // Thrown from the runner's chest, where it meets the obstacle.
      if (effectCrash)
        if (GameObject* burst = Engine::Current().Instantiate(effectCrash))
          burst->transform.SetPosition(transform().Position() + Vector3{0, 1.2f, 0.6f});
      if (CameraController* cam = Camera()) cam->Shake(kCrashShakeSeconds, kCrashShakeAmount);
      if (ScreenFlash* flash = ScreenFlash::Current()) flash->Flash(kCrashFlashPeak, kCrashFlashSeconds);
      ColliderWithBarrier(b->typeFalling);
      return;
    case TypeCollider::slower:
      ColliderObjectSlowSpeed();
      // No push-back follows to end this stop of the track: it ends after as long as a
      // push-back over one lane would take. Left alone it lasted until the next swipe.
      if (Modules::speedAddMoreUse < 1.0f) Invoke("RemoveSpeedSlow", SlowStumbleSeconds());
      return;
    default: return;
  }
}

void HeroController::OnCollisionExit(const Collision& collision) {
  if (onlyShowMenu >= 1 || Modules::statusGame != StatusGame::play || !collision.gameObject) return;
  if (InstanceId(collision.gameObject) != checkEnterExitCol) return;
  if (mesStartMove || mesStartJump || mesStartBack) return;
  SetRigibodyNormal();
  AddForceHero(7.0f);
  if (!isDown && !CheckNearGround(5.5f)) {
    checkFalling = true;
    SetAniFalling();
    ResetCameraTimeFollow();
  }
}

// ---------------------------------------------------------------- stumble and push-back

void HeroController::ColliderObjectSlowSpeed() {
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  Modules::distanceEnemy -= 1;
  if (Modules::distanceEnemy != 0) {
    if (!FlightInUse()) {
      Modules::speedAddMoreUse = Modules::speedSlowCollider;
      Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
  } else if (!Modules::useSkis) {
    ColliderWithBarrier(TypeFalling::policeCatch);
  } else {
    // The board saves the runner; its countdown closing ends the board.
    if (Modules::PanelShowing(TypeItems::hoverboard))
      Modules::RemoveProgress(TypeItems::hoverboard);
    else
      RemoveSkisItem(true);
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
  }
  // A stumble wobbles the view and the figure; a crash shakes the view harder.
  if (CameraController* cam = Camera()) cam->Shake(kStumbleShakeSeconds, kStumbleShakeAmount);
  RunnerWobble::Start(gameObject());
  Modules::PlayAudioClipFree(Modules::audioCollider);
}

float HeroController::SlowStumbleSeconds() const {
  const float speed = numSpeedAct * speedMoveBack;
  return speed > 0 ? std::fabs(moveLeftRight) / speed : 0.5f;
}

void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

void HeroController::GetCollWhenBack() {
  listCollCheck.clear();
  for (Collider* c :
       Physics::OverlapSphere(transform().Position(), 15.0f, LayerMask::GetMask({"KVL-Barrier"}),
                              QueryTriggerInteraction::Ignore))
    listCollCheck.emplace_back(c);
}

void HeroController::BackHero(float timeMore) {
  RemoveForceHero(true);
  sightCheckBack = 1;
  numberLaneNew = numberLaneOld;
  speedBack = numSpeedAct * speedMoveBack * timeMore;
  if (oldPointBefore.x < transform().Position().x) sightCheckBack = -1;
  backTimeLeft = PushBackAllowance();
  doneBackHero = false;
  SetBodyMode(false, false, true);
  mesStartMove = false;
  mesStartBack = true;
}

float HeroController::PushBackAllowance() const {
  // Twice the time the way back takes at the push-back's speed: a runner still on its
  // way then is held by something it cannot pass.
  const float way = std::fabs(oldPointBefore.x - transform().Position().x);
  return speedBack > 0 ? 2.f * way / speedBack + 0.25f : 0.25f;
}

void HeroController::HandleBackHero(float timeMore) {
  if (!doneBackHero) return;
  BackHero(timeMore);
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

void HeroController::RunBackHero() {
  if (Modules::statusGame == StatusGame::flyScene) mesStartBack = false;
  if (!mesStartBack) return;
  // Squeezed into an obstacle on the way back. The body's centre is tested: the
  // feet rest on the top face of whatever the runner stands on.
  const Vector3 body = myCollider ? myCollider->transform.Position() : transform().Position();
  bool squeezed = false;
  for (const Ref<Collider>& ref : listCollCheck)
    if (Collider* c = ref.Get(); c && c->GetBounds().Contains(body)) {
      squeezed = true;
      break;
    }
  // Held on the way back (wedged against a body the test above does not see, or pressed
  // under one): a squeeze as well. Left alone the push-back, and the stop of the track
  // that came with its stumble, lasted for ever.
  backTimeLeft -= Time::DeltaTime();
  // After a death the push-back goes on in the over state; only a running run is stuck.
  const bool held = backTimeLeft <= 0 && Modules::statusGame == StatusGame::play;
  if (squeezed || held) {
    if (Modules::useSkis) {
      RebornSkis();  // it clears what is around; the way back gets another allowance
      if (held) backTimeLeft = PushBackAllowance();
    } else {
      ColliderWithBarrier(TypeFalling::backScene);
      mesStartBack = false;
      return;
    }
  }
  const Vector3 p = transform().Position();
  const Vector3 target{oldPointBefore.x, p.y, 0};
  const Vector3 next = Vector3::MoveTowards(p, target, speedBack * Time::DeltaTime());
  transform().SetPosition(next);
  if ((target.x - next.x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
  RemoveSpeedSlow();
  doneBackHero = true;
  mesStartBack = false;
  handleJumpSkisWall = 0;
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
      FlightInUse())
    return;
  transform().SetPosition({oldPointBefore.x, transform().Position().y, 0});
  SetRigibodyNormal();
  if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
    if (Random::Range(0, 2) == 0)
      CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1.0f, 0, -1);
    else
      CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1.0f, 0, -1);
  }
  AddForceHero(7.0f);
}

// ---------------------------------------------------------------- death

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
  if (Modules::statusGame == StatusGame::stop) return;
  if (Modules::useBonus) {
    SetDownBonusRoad(1);
    return;
  }
  doneJumpHero = true;
  mesStartJump = false;
  SetBackObjectFollow();
  HandleBackHero(1.0f);
  CancelInvoke();
  float delay = 3.0f;
  switch (typeDie) {
    case TypeFalling::front:
    case TypeFalling::back:
      statusHero = StatusHero::fallA;
      if (typeDie == TypeFalling::front)
        CallAniNew(aniDieFront, TypeAniRun::dieFront, false, 1.0f, 0, -1);
      else
        CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1.0f, 0, -1);
      delay = 1.0f;
      break;
    case TypeFalling::backScene:
      statusHero = StatusHero::fallB;
      CallAniNew(aniDieBackScene, TypeAniRun::dieBackScene, false, 1.0f, 0, -1);
      SetCameraTimeFollow(0.01f);
      delay = 2.0f;
      break;
    default:
      statusHero = StatusHero::fallC;
      CallAniNew(aniDieCatch, TypeAniRun::dieCatch, false, 1.0f, 0, -1);
      Modules::distanceEnemy = 0;
      // The chaser keeps its x and comes to the runner's height at its close distance, shown.
      if (EnemyController* chaser = Chaser()) chaser->SetNearFarPoint(false);
      delay = 3.0f;
      break;
  }
  SceneOps::Show(Modules::panelMissions, false);
  Modules::statusGame = StatusGame::over;
  Invoke("ShowBoxSaveMe", delay);
}

void HeroController::ShowBoxSaveMe() {
  if (Modules::statusGame == StatusGame::stop) return;
  if (Modules::startViewOnline || Modules::statusGame != StatusGame::over) return;
  if (!Modules::mesSaveMeBox) return;
  Modules::mesSaveMeBox->SetActive(true);
  SceneOps::SetTrigger(Modules::mesSaveMeBox, "TriOpen");
  SceneOps::CallOn(Modules::mesSaveMeBox, "StartShowMessage");
}

void HeroController::ShowPanelCrack() {
  if (!Modules::panelCrackGlass || Modules::panelCrackGlass->ActiveSelf()) return;
  Modules::panelCrackGlass->SetActive(true);
  Modules::PlayAudioClipFree(Modules::audioBrokenGlass);
  ResetCameraTimeFollow();
}

void HeroController::SetStopGame() {
  SetRigibodyNormal();
  CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0, 1.0f);
  statusHero = StatusHero::fallB;
  Modules::statusGame = StatusGame::stop;
  CancelInvoke();
}

void HeroController::SetBackObjectFollow() {
  ResetCameraTimeFollow();
  if (CameraController* cam = Camera()) cam->SetObjectFollow(Modules::mainCharacter);
  if (GameObject* gate = itemCamera.Get()) Engine::Current().Destroy(gate);
  itemCamera.Reset();
}

void HeroController::CheckCeintBlock() {
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
  const Vector3 from = pointCheckRay ? pointCheckRay->transform.Position() : transform().Position();
  RaycastHit hit;
  if (!Physics::Raycast(from, Vector3::Up(), hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                        QueryTriggerInteraction::Ignore)) {
    Modules::SetAllowHoverbike(true);
    return;
  }
  if (hit.collider->gameObject().layer == LayerMask::NameToLayer("Default")) return;
  Modules::SetAllowHoverbike(false);
}

}  // namespace zk

// The balloon flight and the bonus road: the two pickups that take the runner
// out of the current scene and drop it onto another.

#include <algorithm>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaturatingMath.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "track/ChangeHeightFog.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TrackHooks.h"

namespace zk {

namespace {
ChangeHeightFog* Fog(CameraController* cam) {
  return cam ? cam->gameObject().GetComponentInChildren<ChangeHeightFog>(true) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- balloon

void HeroController::TakeBalloon(GameObject& pickup) {
  // The runner moves onto the pickup first, so the copy, given the pickup's pose below, keeps no
  // offset from it and rises with it as a child. A balloon left from an earlier flight goes before
  // the new one is made.
  transform().SetPosition(pickup.transform.Position());
  DestroyBalloon();
  // The runner hangs below a copy; the pickup itself goes back to the pool.
  PrefabRef model = TrackHooks::balloonModel ? TrackHooks::balloonModel() : nullptr;
  // A pickup that knows its prefab is copied itself, otherwise the hook's model is used. With
  // neither, the flight goes on without a visible balloon.
  GameObject* copy = pickup.SourcePrefab() ? Instantiate(pickup, &transform())
                     : model               ? Instantiate(model, &transform())
                                           : nullptr;
  if (!copy) return;
  copy->transform.SetPositionAndRotation(pickup.transform.Position(), pickup.transform.Rotation());
  // Without these two loops the copy would carry a pickup's colliders and item data along with the
  // runner.
  for (Collider* c : copy->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
  for (ItemInformation* info : copy->GetComponentsInChildren<ItemInformation>(true))
    Engine::Current().Destroy(info);
  copy->SetActive(true);
  copy->name = "HotAirBalloon";
  myHotAirBalloon = copy;
}

void HeroController::StartBalloon(float pointXItems) {
  SetLaneFollowItem(pointXItems);
  RemoveEffectItemFly();
  ResetStatus();
  Modules::distanceEnemy = 2;
  Modules::statusGame = StatusGame::flyScene;
  SetAniAddBalloon();
  if (CameraController* cam = Camera()) cam->UpdateDeltaPoint({0, 3, 0});
  if (HighItemsController* items = HighItemsController::Find()) items->ResetAllItems();
}

// Ends the other flights but leaves useSkis and useMagnet set, so SetAniAfterFall can pick the
// matching run for after the landing. The clip must not loop: ReturnRunBasic waits for its end
// before it calls FlyBalloon.
void HeroController::SetAniAddBalloon() {
  Modules::RemoveProgress(TypeItems::jetpack);
  Modules::RemoveProgress(TypeItems::hoverbike);
  skisHide = Modules::HideModelUseItem(Modules::mainCharacter, "Skis");
  if (Modules::useCable) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(Modules::mainCharacter, "Cable");
  }
  if (Modules::useRocket) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(Modules::mainCharacter, "Rocket");
  }
  Modules::useJumper = false;
  SetAniAfterFall();
  CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0, -1);
  // A figure without the clip lifts off at once: the return rule sees an ended balloonUp.
  mesAniRunNow = TypeAniRun::balloonUp;
}

void HeroController::FlyBalloon() {
  // While this is false, DispatchContact drops bottom contacts, so touching the ground during the
  // climb lands nobody.
  checkFalling = false;
  ResetCameraTimeFollow();
  speedFlying = numSpeedAct * speedBalloonFly;
  SetBodyMode(true, false, false);
  mesFlyBalloon = true;
  if (ChangeHeightFog* fog = Fog(Camera())) fog->SetEnabled(true);
  runTimeFlying = 0;
}

// Climbs to balloonHeight, stays there for timeFlying seconds, then lets go. The climb does not
// count towards that time.
void HeroController::RunFlyBalloon() {
  if (!mesFlyBalloon) return;
  const float dt = Time::DeltaTime();
  const Vector3 p = transform().Position();
  // MoveTowards stops exactly at its target, so the height tests below do reach equality.
  transform().SetPosition(Vector3::MoveTowards(p, {p.x, balloonHeight, 0}, speedFlying * dt));
  const float y = transform().Position().y;
  if (y < balloonHeight) {
    if (CameraController* cam = Camera()) {
      const Vector3 e = cam->transform().EulerAngles();
      // Euler angles may read 350 for a pitch of -10; the signed value lets the maximum level it
      // to 0 at once. A pitch of 35 takes half a second at 70 degrees per second.
      const float pitch = e.x > 180.f ? e.x - 360.f : e.x;
      cam->transform().SetEulerAngles({std::max(0.f, pitch - 70.f * dt), e.y, e.z});
    }
  }
  if (balloonHeight - y > 0) return;
  // isFlying makes the scene change happen once, on the first frame at full height.
  if (!isFlying) {
    if (TerrainController* track = SceneOps::MainTerrain()) track->SetNewScene(-1);
    isFlying = true;
  }
  runTimeFlying += dt;
  if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// The status stays flyScene and the type balloonDriver; together with checkFalling they are what
// DispatchContact needs to call LandBalloon.
void HeroController::SetFallBalloon() {
  RemoveSpeedSlow();
  isFlying = false;
  mesFlyBalloon = false;
  checkFalling = true;
  SetRigibodyNormal();
  if (CameraController* cam = Camera()) cam->ResetDeltaPoint();
}

void HeroController::LandBalloon(GameObject& ground) {
  HandleOnTerrain();
  CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0, -1);
  // Set by hand in case the clip is missing. It also stops a second landing, which needs
  // balloonDriver, and lets ReturnRunBasic switch to play when the clip ends.
  mesAniRunNow = TypeAniRun::balloonDown;
  // The balloon stays behind with the track while the runner runs on. Its end is the
  // engine's to keep: a runner gone before then (back to the menu) must not leave it on
  // a pooled segment for every later pass.
  if (GameObject* balloon = myHotAirBalloon) {
    balloon->transform.SetParent(&ground.transform, true);
    Engine::Current().Destroy(balloon, 3.0f);
  }
  if (ChangeHeightFog* fog = Fog(Camera())) {
    fog->ResetValue();
    fog->SetEnabled(false);
  }
}

void HeroController::DestroyBalloon() {
  if (GameObject* balloon = myHotAirBalloon) Engine::Current().Destroy(balloon);
  myHotAirBalloon.Reset();
}

// ---------------------------------------------------------------- bonus road

void HeroController::StartBonusRoad(float pointXItems) {
  SetLaneFollowItem(pointXItems);
  Modules::distanceEnemy = 2;
  // While this is set, ColliderWithBarrier leads to SetDownBonusRoad instead of a death.
  Modules::useBonus = true;
  Modules::SetAllowHoverbike(false);
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::runAffterDownBonus = false;
  SetAniAddBonus();
  JumpHero();
}

void HeroController::SetAniAddBonus() {
  for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                         TypeItems::jetpack, TypeItems::hoverbike})
    Modules::RemoveProgress(kind);
  if (Modules::useSkis) RemoveSkisItem(false);
  if (Modules::usePower) RemovePowerItem();
  if (Modules::useMagnet) RemoveMagnetItem(false);
  if (Modules::useXPoint) RemoveXPointItem();
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  // Comes after the removals, so runNormal stands whatever they left here.
  typeAniRun = TypeAniRun::runNormal;
  CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1.0f, 0, -1);
}

void HeroController::EatBonusBox() {
  Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
  // One reward of four, each to its stock's cap, shown as mission rewards are.
  const int kind = Random::Range(1, 5);
  static constexpr int kAmount[] = {0, 15, 15, 10, 7};
  Modules::BonusMissionsChallenge(kind, "", kAmount[kind], {0, 0, 0});
  SetDownBonusRoad(2);
}

void HeroController::SetDownBonusRoad(int typeAni) {
  // Doubles as a latch: a second contact while the curtain closes cannot start the ending again.
  if (Modules::statusGame == StatusGame::bonusEffect) return;
  // Keeps SetReturnRunBasic from replacing the pose chosen below.
  overBonusRoad = true;
  Modules::statusGame = StatusGame::bonusEffect;
  if (typeAni == 0)
    SetAniFalling();
  else if (typeAni == 1)
    CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1.0f, 0, -1);
  else
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0, 1.0f);
  if (GameObject* curtain = Modules::panelBGEffectBonus) {
    curtain->SetActive(true);
    SceneOps::SetTrigger(curtain, "TriOpen");
  }
  Invoke("CheckEffectBonusDone", 0.1f);
}

// Asks again every 0.1 seconds until the curtain reaches its shown state, then swaps road and
// runner behind it.
void HeroController::CheckEffectBonusDone() {
  GameObject* curtain = Modules::panelBGEffectBonus;
  Animator* animator = curtain ? curtain->GetComponent<Animator>() : nullptr;
  // Without a curtain there is nothing to wait for.
  if (animator && !animator->IsInState("BGEffectBonusRoadShow")) {
    Invoke("CheckEffectBonusDone", 0.1f);
    return;
  }
  RemoveSpeedSlow();
  Modules::useBonus = false;
  Modules::SetAllowHoverbike(true);
  // Lane, position and oldPointBefore must agree on the middle, since a push-back heads for
  // oldPointBefore.x.
  numberLaneOld = numberLaneNew = 0;
  transform().SetPosition({0, jumpCableHeight, 0});
  oldPointBefore = transform().Position();
  checkFalling = true;
  ResetStatus();
  doneJumpHero = false;
  SetAniFalling();
  SetRigibodyNormal();
  AddForceHero(7.0f);
  if (Modules::distanceEnemy < 2) {
    // useBonus has to be cleared before this, as ShowMesh shows nothing on the bonus road.
    if (EnemyController* chaser = Chaser()) chaser->ShowMesh();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  }
  ResetCameraTimeFollow();
  if (TerrainController* track = SceneOps::MainTerrain()) track->SetNewScene(-1);
  Modules::runAffterDownBonus = true;
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, SceneOps::MusicObject());
  if (curtain) SceneOps::SetTrigger(curtain, "TriClose");
  // Until here OnCollisionEnter only notes contacts; from now on the drop can land.
  Modules::statusGame = StatusGame::play;
  overBonusRoad = false;
}

}  // namespace zk

// The runner's life: creation, display copies, restart, and the per-frame order.

#include "runner/HeroController.h"

#include <algorithm>

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/ScreenFlash.h"
#include "track/ShadowFixed.h"

namespace zk {

// The address serves as the identity, so a null object gives 0, the value checkEnterExitCol uses
// for no ground. The number identifies an object only while that object lives, because a later
// allocation may reuse the address.
uintptr_t InstanceId(const GameObject* object) { return reinterpret_cast<uintptr_t>(object); }

Rigidbody* HeroController::Body() const { return body_.Get(); }

void HeroController::Awake() {
  body_ = gameObject().GetComponent<Rigidbody>();
  if (!aniHero) aniHero = gameObject().GetComponentInChildren<Animation>(true);
  // The rest values must be read before a roll or a flight rescales the collider, since
  // RemoveEffectItemFly writes originScaleX back. Without a collider the header defaults 1, 1 and
  // 0.5 stay.
  if (myCollider) {
    originScaleY = myCollider->transform.LocalScale().y;
    originScaleX = myCollider->transform.LocalScale().x;
    originPointY = myCollider->transform.LocalPosition().y;
  }
  if (!pointCheckRay) pointCheckRay = &gameObject();
}

void HeroController::SetupShowMenu(int indexValue) {
  onlyShowMenu = indexValue;
  if (indexValue < 1) return;
  // A display copy must neither fall nor collide: the body and the collider go now,
  // not at the end of the frame, so no step of this frame still sees them.
  if (Rigidbody* body = body_.Get()) {
    body->SetEnabled(false);
    Engine::Current().Destroy(body);
  }
  // With the reference cleared, Body() returns null and the body helpers such as AddForceHero and
  // SetBodyMode return early on a display copy.
  body_.Reset();
  if (GameObject* collider = myCollider.Get()) {
    for (Collider* c : collider->GetComponents<Collider>()) c->SetEnabled(false);
    collider->SetActive(false);
    Engine::Current().Destroy(collider);
  }
  myCollider.Reset();
  // A figure shown on a list entry drops no ground shadow.
  if (indexValue >= 2)
    if (auto* shadow = gameObject().GetComponent<ShadowFixed>()) Engine::Current().Destroy(shadow);
}

void HeroController::ResetStatus() {
  doneMoveLeftRight = true;
  mesStartMove = false;
  mesStartJump = false;
  doneJumpHero = true;
  mesStartBack = false;
  doneBackHero = true;
}

void HeroController::ReStart() {
  if (onlyShowMenu >= 1) return;
  ResetCameraTimeFollow();
  ResetStatus();
  ResetDown(false, false);
  numberLaneOld = numberLaneNew = 0;
  handleJumpSkisWall = 0;
  addMoreMove = 0;
  // The height is kept while x and z go to the middle lane. oldPointBefore is read back after the
  // move, so it agrees with lane 0 set above.
  const Vector3 p = transform().Position();
  transform().SetPosition({0, p.y, 0});
  oldPointBefore = transform().Position();
  overBonusRoad = false;
  checkFalling = false;
  fallSounded_ = false;
  AddForceHero(7.0f);
  typeAniRun = TypeAniRun::runNormal;
  statusHero = StatusHero::run;
  CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
  // Pending calls are dropped before the two below are scheduled. In the reverse order they would
  // be cancelled too, and without the cancel a second restart would stack another CheckCeintBlock
  // repetition.
  CancelInvoke();
  Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f);
}

void HeroController::Update() {
  // Only the stop state freezes the movement steps. In the over state they still run, and
  // CheckWorldBounds does its own test for play.
  if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
  ReturnRunBasic();
  RunMoveHero();
  RunJumpHero();
  RunBackHero();
  RunFlyBalloon();
  // RemoveForceHero(true) can put the body to sleep, and a sleeping body is not simulated, so it
  // is woken again on the next frame that gets here.
  if (Rigidbody* body = body_.Get(); body && body->IsSleeping()) body->WakeUp();
  CheckWorldBounds();
}

void HeroController::CheckWorldBounds() {
  if (Modules::statusGame != StatusGame::play) return;
  const Vector3 p = transform().Position();
  // On the bonus road a fall below -5 ends the road instead of the run, and the return skips the
  // game-over test. Between -3 and -5 the fall feedback still plays there.
  if (Modules::useBonus && p.y < -5.0f) {
    SetDownBonusRoad(0);
    return;
  }
  // The outer lanes sit exactly on the side bounds; a contact in the physics step can
  // leave a runner there a few millionths of a unit beyond, and it is still in its lane.
  constexpr float kSideSlack = 1e-4f;
  FallFeedback(p.y);
  if (p.y < -50.0f || p.x > 10.0f + kSideSlack || p.x < -10.0f - kSideSlack) {
    Modules::startViewOnline = false;
    // The state changes before the handler is called, and the play test at the top then keeps
    // later frames from reporting the same fall again.
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
  }
}

void HeroController::FallFeedback(float y) {
  // Below the lowest ground of the track there is nothing left to land on.
  constexpr float kFallStart = -3.0f, kFallDark = 40.0f, kDarkest = 0.85f;
  if (y >= kFallStart) return;
  // The flag holds the sound to one play per fall; ReStart clears it.
  if (!fallSounded_) {
    fallSounded_ = true;
    Modules::PlayAudioClipFree(Modules::audioFall);
  }
  // The darkness follows the depth: at y = -23 it is 20 / 40 = 0.5, and from y = -37 down it stays
  // at the cap of 0.85.
  if (ScreenFlash* flash = ScreenFlash::Current())
    flash->Darken(std::min(kDarkest, (kFallStart - y) / kFallDark));
}

// ---------------------------------------------------------------- body

void HeroController::RemoveForceHero(bool sleep) {
  Rigidbody* body = body_.Get();
  if (!body) return;
  body->SetVelocity({0, 0, 0});
  body->SetAngularVelocity({0, 0, 0});
  if (sleep) body->Sleep();
}

void HeroController::AddForceHero(float value) {
  // The old velocity is cleared first, so the result is an exact downward speed and not a sum with
  // an earlier fall. A value of 7 with both factors at 1 gives 7 units per second, whatever the
  // mass, because the mode is VelocityChange.
  RemoveForceHero(false);
  Rigidbody* body = body_.Get();
  if (!body) return;
  body->AddForce(Vector3::Down() * (value * Modules::speedGame * numSpeedAct), ForceMode::VelocityChange);
  body->WakeUp();
}

void HeroController::SetRigibodyNormal() { SetBodyMode(false, true, true); }

void HeroController::SetBodyMode(bool kinematic, bool gravity, bool interpolate) {
  Rigidbody* body = body_.Get();
  if (!body) return;
  body->SetIsKinematic(kinematic);
  body->SetUseGravity(gravity);
  body->SetInterpolation(interpolate ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None);
}

// ---------------------------------------------------------------- camera and guide

CameraController* HeroController::Camera() {
  if (!camera_) camera_ = SceneOps::MainCameraRig();
  return camera_.Get();
}

EnemyController* HeroController::Chaser() {
  // The lookup is repeated on each call until the page and its chaser exist, so callers must
  // expect null before that.
  if (!chaser_)
    if (PageMainGame* page = PageMainGame::Find())
      if (GameObject* chaser = page->createEnemyLeft.Get()) chaser_ = chaser->GetComponent<EnemyController>();
  return chaser_.Get();
}

void HeroController::SetCameraTimeFollow(float value) {
  if (CameraController* cam = Camera()) cam->timeFollow = value;
}

void HeroController::ResetCameraTimeFollow() {
  if (CameraController* cam = Camera()) cam->ResetTimeFollow();
}

void HeroController::ShowGuide(const std::string& text, GuideArrow arrow, Vector3 arrowAngles) {
  GameObject* panel = Modules::panelGameGuide;
  if (!panel) return;
  if (Transform* t = panel->transform.Find("TextGuide")) SceneOps::SetText(&t->gameObject(), text);
  // The text is already set here, so a panel without an arrow still shows its message. With keep,
  // the arrow is left as it was.
  Transform* t = panel->transform.Find("ArrowGuide");
  if (!t) return;
  if (arrow == GuideArrow::turn) t->SetLocalEulerAngles(arrowAngles);
  if (arrow == GuideArrow::hide) t->gameObject().SetActive(false);
}

}  // namespace zk

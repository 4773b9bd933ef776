/*
 * Drives the camera from a polled start animation to a smoothed follow. CheckDoneAnimation re-arms
 * itself by name until the animation is done, then picks the target and offsets that LateUpdate
 * uses each frame. Following needs mesStartFollow, a live target and allowFollow together, and a
 * parked view works by clearing the last of these. The shake is a separate layer, removed before
 * smoothing and put back after it.
 */
#include "runner/CameraController.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "runner/HeroController.h"

namespace zk {

void CameraController::Awake() {
  allowFollow = true;
  originTimeFollow = timeFollow;
  if (!aniCamera) aniCamera = gameObject().GetComponentInParent<Animator>();
}

void CameraController::OnEnable() {
  // Drops any check still pending, so that only one polling chain runs.
  CancelInvoke();
  Invoke("CheckDoneAnimation", 0.1f);
}

void CameraController::OnDisable() { CancelInvoke(); }

void CameraController::CallStart() {
  CancelInvoke();
  shakeLeft_ = 0;
  // The view is about to be set absolutely; a remembered offset would be subtracted from it in the
  // next LateUpdate.
  shakeOffset_ = {};
  deltaPoint = {};
  deltaAngle = {};
  allowFollow = true;
  ResetPointAngle();
  timeFollow = originTimeFollow;
  Invoke("CheckDoneAnimation", 0.1f);
}

void CameraController::CheckDoneAnimation() {
  Animator* moveIn = aniCamera.Get();
  if (moveIn && !moveIn->IsInState("CameraMenuRun")) {
    Invoke("CheckDoneAnimation", 0.1f);
    return;
  }
  objectFollow = Modules::mainCharacter;
  // The move-in samples the camera's pose every frame; it has to stop for the follow to show.
  if (moveIn) moveIn->SetEnabled(false);
  mesStartFollow = true;
  // The start position doubles as the follow offset, so the run view matches the start view for a
  // target at the world origin.
  deltaPoint = originDeltaPoint = originPoint;
  deltaAngle = originAngle;
}

void CameraController::SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay,
                                     float newTimeFollow) {
  allowFollow = false;
  // The new smoothing time outlasts the parked view; it holds until ResetTimeFollow, CallStart or
  // another change.
  timeFollow = newTimeFollow;
  transform().SetPositionAndRotation(newPoint, Quaternion::Euler(newAngle));
  Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() { allowFollow = true; }

void CameraController::ResetPointAngle() {
  transform().SetPositionAndRotation(originPoint, Quaternion::Euler(originAngle));
}

void CameraController::ResetTimeFollow() { timeFollow = originTimeFollow; }
void CameraController::ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
void CameraController::UpdateDeltaPoint(Vector3 addMore) { deltaPoint += addMore; }
void CameraController::SetObjectFollow(GameObject* target) { objectFollow = target; }

float CameraController::FollowHeightOffset(Vector3 followed) const {
  if (Modules::useJumper || Modules::useRocket || Modules::useCable) return deltaPoint.y;
  if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return deltaPoint.y;
  // Only the runner itself is damped: a gate view or a flight keeps the plain offset.
  GameObject* target = objectFollow.Get();
  const HeroController* runner =
      target && target == Modules::mainCharacter.Get() ? target->GetComponent<HeroController>() : nullptr;
  if (!runner || runner->hideMeshBonus) return deltaPoint.y;
  // Below heightBasic the reference drops to heightUnder, so damping is measured from a lower
  // ground level.
  const float base = followed.y < heightBasic ? heightUnder : heightBasic;
  if (followed.y >= base + heightMaxAllow) return deltaPoint.y;
  // The camera takes up only part of a climb. With the default values and the runner at y 4, base
  // is -1 and the offset is 5.6 - 5 / 2.5 = 3.6, so the camera aims for 7.6 instead of 9.6.
  return deltaPoint.y - (followed.y - base) / numConver;
}

void CameraController::Shake(float seconds, float amount) {
  if (Modules::reducedEffect >= 2 || seconds <= 0 || amount <= 0) return;
  if (Modules::reducedEffect == 1) amount *= 0.5f;
  // The shake in progress, at its present strength.
  const float now = shakeSeconds_ > 0 ? shakeAmount_ * shakeLeft_ / shakeSeconds_ : 0;
  // Strength fades linearly: a shake of 0.4 over 1 s stands at 0.2 halfway, so a new one of 0.15
  // is ignored and one of 0.2 or more takes over.
  if (amount < now) return;
  shakeSeconds_ = shakeLeft_ = seconds;
  shakeAmount_ = amount;
}

void CameraController::LateUpdate() {
  const float dt = Time::DeltaTime();
  Transform& me = transform();
  // The shake rides on top of the view: smoothing must not chase it.
  if (shakeOffset_.x != 0 || shakeOffset_.y != 0 || shakeOffset_.z != 0) {
    me.SetPosition(me.Position() - shakeOffset_);
    shakeOffset_ = {};
  }
  GameObject* target = objectFollow.Get();
  if (mesStartFollow && target && allowFollow) {
    const Vector3 followed = target->transform.Position();
    const Vector3 wanted = followed + Vector3{deltaPoint.x, FollowHeightOffset(followed), deltaPoint.z};
    // velocityPoint and velocityRotate carry the smoothing's speed from frame to frame, so they
    // must persist between calls.
    const Vector3 position = Vector3::SmoothDamp(me.Position(), wanted, velocityPoint, timeFollow, dt);
    const Vector3 angles = Vector3::SmoothDamp(me.EulerAngles(), target->transform.EulerAngles() + deltaAngle,
                                               velocityRotate, timeFollow, dt);
    me.SetPositionAndRotation(position, Quaternion::Euler(angles));
  }
  if (shakeLeft_ > 0) {
    shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
    // Two unrelated frequencies, no random source: the same run shakes the same way.
    const float t = shakeSeconds_ - shakeLeft_;
    // Reaches exactly 0 when the time runs out, so the last step adds no offset and leaves the
    // view where the follow put it.
    const float strength = shakeAmount_ * shakeLeft_ / shakeSeconds_;
    shakeOffset_ = Vector3{std::sin(t * 71.f), 0.7f * std::sin(t * 53.f + 1.3f), 0} * strength;
    me.SetPosition(me.Position() + shakeOffset_);
  }
}

}  // namespace zk

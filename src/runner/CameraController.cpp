#include "runner/CameraController.h"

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
  CancelInvoke();
  Invoke("CheckDoneAnimation", 0.1f);
}

void CameraController::OnDisable() { CancelInvoke(); }

void CameraController::CallStart() {
  CancelInvoke();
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
  deltaPoint = originDeltaPoint = originPoint;
  deltaAngle = originAngle;
}

void CameraController::SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay,
                                     float newTimeFollow) {
  allowFollow = false;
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
  const float base = followed.y < heightBasic ? heightUnder : heightBasic;
  if (followed.y >= base + heightMaxAllow) return deltaPoint.y;
  return deltaPoint.y - (followed.y - base) / numConver;
}

void CameraController::LateUpdate() {
  GameObject* target = objectFollow.Get();
  if (!mesStartFollow || !target || !allowFollow) return;
  const float dt = Time::DeltaTime();
  const Vector3 followed = target->transform.Position();
  const Vector3 wanted = followed + Vector3{deltaPoint.x, FollowHeightOffset(followed), deltaPoint.z};
  Transform& me = transform();
  const Vector3 position = Vector3::SmoothDamp(me.Position(), wanted, velocityPoint, timeFollow, dt);
  const Vector3 angles = Vector3::SmoothDamp(me.EulerAngles(), target->transform.EulerAngles() + deltaAngle,
                                             velocityRotate, timeFollow, dt);
  me.SetPositionAndRotation(position, Quaternion::Euler(angles));
}

}  // namespace zk

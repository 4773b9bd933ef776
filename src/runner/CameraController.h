#pragma once
// The run camera. It holds the start view until the main screen's move-in has
// reached the run view (the animation state "CameraMenuRun"), then follows an
// object (normally the runner) with an offset and an angle through critically
// damped smoothing of position and Euler angles; it can be parked at a fixed view
// for a while. Angles are smoothed component by component without wrap-around, so
// a change across 0/360 degrees turns the long way, through 180.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class Animator;
class GameObject;

class CameraController : public Behaviour {
 public:
  ZK_BEHAVIOUR(CameraController, ZK_METHOD(CameraController, CheckDoneAnimation),
               ZK_METHOD(CameraController, StartAllowFollow))

  /// Smoothing time of position and rotation; other parts of the game change it.
  float timeFollow = 0.25f;
  /// The rest value of timeFollow, taken when the camera is created.
  float originTimeFollow = 0.25f;
  /// The start view, and the offset and angle added to the followed object in a run.
  Vector3 originPoint{0, 5.6f, -9.5f};
  Vector3 originAngle{16, 0, 0};
  Vector3 originDeltaPoint, deltaPoint, deltaAngle;
  bool mesStartFollow = false;
  Vector3 velocityPoint, velocityRotate;
  Ref<GameObject> objectFollow;
  float heightBasic = -1.0f, heightUnder = -20.7f, numConver = 2.5f, heightMaxAllow = 15.0f;
  /// False while a parked view is held.
  bool allowFollow = true;
  /// The animation controller of the move-in; found among the parents when not set.
  Ref<Animator> aniCamera;

  /// Back to the start view: offsets cleared, smoothing time restored, waiting for the move-in.
  void CallStart();
  /// Starts following once the move-in has reached "CameraMenuRun" (disabling its
  /// controller); otherwise checks again in 0.1 s. Without a controller it starts at once.
  void CheckDoneAnimation();
  /// Parks the camera at a world position and angle with a new smoothing time;
  /// following resumes after timeStay seconds.
  void SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow);
  /// Ends a parked view.
  void StartAllowFollow();
  /// Puts the camera at originPoint and originAngle (world space).
  void ResetPointAngle();
  /// timeFollow = originTimeFollow.
  void ResetTimeFollow();
  /// deltaPoint = originDeltaPoint.
  void ResetDeltaPoint();
  /// Adds to the offset in use.
  void UpdateDeltaPoint(Vector3 addMore);
  void SetObjectFollow(GameObject* target);
  /// Shakes the view for seconds, amount world units at first and dying out; a stronger
  /// shake replaces a weaker one. Half as strong at the medium effect level, none at the low one.
  void Shake(float seconds, float amount);
  /// The shake still to come, in seconds.
  float ShakeLeft() const { return shakeLeft_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Follows after every Update, so it sees this frame's runner movement.
  void LateUpdate() override;

 private:
  /// The height offset in use, damped while something is overhead.
  float FollowHeightOffset(Vector3 followed) const;

  float shakeSeconds_ = 0, shakeLeft_ = 0, shakeAmount_ = 0;
  /// The shake offset put on the camera last frame, taken off before smoothing.
  Vector3 shakeOffset_;
};

}  // namespace zk

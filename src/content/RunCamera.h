#pragma once
// The main screen's camera: the rig placed at ground height, the camera under it,
// and the main screen's animation controller, whose states move the camera from
// the menu view into the run view.

#include "platform/anim/AnimatorController.h"

namespace zk {

class GameObject;
class Transform;

/// "CameraMenu" holds the menu view; "TriPlay" moves through "CameraMenuPlay"
/// (0.6 s) into "CameraMenuRun", where the camera's follow takes over; "TriReset"
/// returns to the menu view. Its clips drive the object named "CameraView".
AnimatorControllerRef MainScreenController();

/// Builds "CameraRig" under parent (the main screen's animated object) with the
/// camera "CameraView" and its CameraController below it; returns the rig.
GameObject& BuildCameraRig(Transform* parent);

}  // namespace zk

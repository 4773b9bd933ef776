#include "content/RunCamera.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/Camera.h"
#include "runner/CameraController.h"

namespace zk {

namespace {
// Views relative to the rig (the ground under the runner, who stands at the origin
// facing +z). The menu view looks at the runner's face from the front right; the
// run view is the follow offset, so the follow starts where the move-in ends.
constexpr Vector3 kMenuPoint{2.8f, 3.6f, 8.6f}, kMenuAngle{10, 197, 0};
// Half way the camera passes the runner's right side, clear of the chaser on the left.
constexpr Vector3 kSidePoint{7.4f, 5.6f, 0.3f}, kSideAngle{16, 270, 0};
constexpr Vector3 kRunPoint{0, 5.6f, -9.5f}, kRunAngle{16, 360, 0};
constexpr float kMoveSeconds = 0.6f;
}  // namespace

AnimatorControllerRef MainScreenController() {
  static AnimatorControllerRef controller = [] {
    auto menu = std::make_shared<AnimationClip>("CameraMenu", 1.0f);
    menu->PositionKey("CameraView", 0, kMenuPoint).EulerKey("CameraView", 0, kMenuAngle);
    auto move = std::make_shared<AnimationClip>("CameraMenuPlay", kMoveSeconds);
    move->PositionKey("CameraView", 0, kMenuPoint)
        .PositionKey("CameraView", kMoveSeconds * 0.5f, kSidePoint)
        .PositionKey("CameraView", kMoveSeconds, kRunPoint)
        .EulerKey("CameraView", 0, kMenuAngle)
        .EulerKey("CameraView", kMoveSeconds * 0.5f, kSideAngle)
        .EulerKey("CameraView", kMoveSeconds, kRunAngle);
    auto run = std::make_shared<AnimationClip>("CameraMenuRun", 1.0f);
    run->PositionKey("CameraView", 0, kRunPoint).EulerKey("CameraView", 0, kRunAngle);

    auto c = std::make_shared<AnimatorController>("MainScreen");
    c->AddState("CameraMenu", menu, true);
    c->AddState("CameraMenuPlay", move);
    c->AddState("CameraMenuRun", run, true);
    c->AddTransition("", "CameraMenuPlay", "TriPlay");
    c->AddTransition("", "CameraMenu", "TriReset");
    c->AddEndTransition("CameraMenuPlay", "CameraMenuRun");
    return AnimatorControllerRef(c);
  }();
  return controller;
}

GameObject& BuildCameraRig(Transform* parent) {
  GameObject* rig = GameObject::Create("CameraRig", parent);
  GameObject* view = GameObject::Create("CameraView", &rig->transform);
  view->transform.SetLocalPosition(kMenuPoint);
  view->transform.SetLocalEulerAngles(kMenuAngle);
  view->tag = "MainCamera";
  Camera* lens = view->AddComponent<Camera>();
  lens->fieldOfView = 62;
  lens->nearClipPlane = 0.3f;
  lens->farClipPlane = 260;
  auto* camera = view->AddComponent<CameraController>();
  camera->originPoint = kRunPoint;
  camera->originAngle = {kRunAngle.x, 0, kRunAngle.z};
  camera->timeFollow = 0.25f;
  return *rig;
}

}  // namespace zk

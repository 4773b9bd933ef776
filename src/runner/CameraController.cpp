#include "runner/CameraController.h"

namespace zk {

// Following and parking arrive with the camera rig; the start view is the scene's own placement.
void CameraController::CallStart() {}

}  // namespace zk

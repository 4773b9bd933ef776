#pragma once
// The camera of a list of 3D thumbnails on an interface strip: orthographic, it
// sees the strip's part of the canvas (whose world space is screen pixels) and
// draws only into the strip's rectangle, so entries scrolled past its ends are cut.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class Camera;
class RectTransform;

class ThumbnailCamera : public Behaviour {
 public:
  ZK_BEHAVIOUR(ThumbnailCamera)

  Ref<Camera> lens;
  /// The strip the thumbnails stand on.
  Ref<RectTransform> strip;
  /// How far in front of the canvas the camera stands, in pixels.
  float distance = 2000;

 protected:
  void LateUpdate() override;
};

}  // namespace zk

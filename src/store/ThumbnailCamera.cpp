/*
 * Fits an orthographic camera to the on-screen part of an interface strip, in LateUpdate so that
 * it follows changes made in the frame's Update calls.
 */
#include "store/ThumbnailCamera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void ThumbnailCamera::LateUpdate() {
  Camera* cam = lens.Get();
  RectTransform* rt = strip.Get();
  const Input& input = Engine::Current().GetInput();
  const float w = static_cast<float>(input.ScreenWidth()), h = static_cast<float>(input.ScreenHeight());
  if (!cam || !rt || w <= 0 || h <= 0) return;
  const UiRect r = rt->Rect();
  const Vector3 lo = rt->transform().TransformPoint({r.x, r.y, 0});
  const Vector3 hi = rt->transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
  const float x0 = std::clamp(lo.x, 0.f, w), x1 = std::clamp(hi.x, 0.f, w);
  const float y0 = std::clamp(lo.y, 0.f, h), y1 = std::clamp(hi.y, 0.f, h);
  // A strip wholly off screen clamps to an empty rectangle, and the camera keeps its last setup.
  if (x1 <= x0 || y1 <= y0) return;
  cam->orthographic = true;
  // The size is half the visible height, which keeps one world unit per pixel: a strip 300 high
  // gives 150.
  cam->orthographicSize = (y1 - y0) * 0.5f;
  cam->viewport = {x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h};
  cam->nearClipPlane = 1;
  cam->farClipPlane = distance * 2;
  cam->transform().SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, lo.z - distance});
  cam->transform().SetRotation(Quaternion::Identity());
}

}  // namespace zk

/*
 * Scales the fog distances and the backdrop's alpha linearly with the runner's height during the
 * fly scene.
 */
#include "track/ChangeHeightFog.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/scene/RenderSettings.h"

namespace zk {

void ChangeHeightFog::FixedUpdate() {
  if (!Modules::mainCharacter || Modules::statusGame != StatusGame::flyScene) return;
  // With the defaults, height 25 gives k = 0.5, so the fog runs from 35 to 65; above maxHeight k
  // exceeds 1 and the lower limits take over.
  const float k = Modules::mainCharacter->transform.Position().y / maxHeight;
  RenderSettings::fogStartDistance = std::max(fogOrigin.x * (1 - k), fogMinValue.x);
  RenderSettings::fogEndDistance = std::max(fogOrigin.y * (1 - k), fogMinValue.y);
  if (matBGFakeCity) {
    Color c = colorOrigin;
    c.a = std::max(1 - k, 0.f);
    matBGFakeCity->color = c;
  }
}

void ChangeHeightFog::ResetValue() {
  RenderSettings::fogStartDistance = fogOrigin.x;
  RenderSettings::fogEndDistance = fogOrigin.y;
  if (matBGFakeCity) matBGFakeCity->color = colorOrigin;
}

}  // namespace zk

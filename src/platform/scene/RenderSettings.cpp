/*
 * Puts the shared static drawing settings back to their starting values; these repeat the
 * initialisers in the header, so both must change together.
 */
#include "platform/scene/RenderSettings.h"

namespace zk {

void RenderSettings::Reset() {
  fog = true;
  fogColor = {0.78f, 0.88f, 0.98f, 1};
  fogStartDistance = 70;
  fogEndDistance = 130;
  fogCulling = false;
  ambientLight = {0.5f, 0.52f, 0.6f, 1};
  hemisphereLight = false;
  skyLight = {0.5f, 0.52f, 0.6f, 1};
  groundLight = {0.5f, 0.52f, 0.6f, 1};
  rimLight = {0, 0, 0, 1};
  skybox.reset();
  blobShadowHeight = 0;
  blobShadowStrength = 0.5f;
}

}  // namespace zk

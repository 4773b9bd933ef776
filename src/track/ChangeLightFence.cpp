/*
 * Runs the light as a self-renewing timer: Start arms the first change, and each UpdateNewLight
 * picks a material from two flags and arms another.
 */
#include "track/ChangeLightFence.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/MeshRenderer.h"

namespace zk {

void ChangeLightFence::Start() {
  if (!myRenderer) myRenderer = gameObject().GetComponent<MeshRenderer>();
  lightRedNow = true;
  Invoke("UpdateNewLight", LookRandom::Range(timeChange.x, timeChange.y));
}

void ChangeLightFence::UpdateNewLight() {
  MaterialRef next;
  if (lightRedNow) {
    next = lightGreen;
    // Clearing the yellow flag too makes the next change show yellow; left set, it would skip
    // straight to red.
    lightRedNow = lightYellowNow = false;
  } else if (lightYellow) {
    if (lightYellowNow) {
      next = lightRed;
      lightRedNow = true;
    } else {
      next = lightYellow;
      lightYellowNow = true;
    }
  } else {
    next = lightRed;
    lightRedNow = true;
  }
  if (MeshRenderer* r = myRenderer) r->material = next;
  Invoke("UpdateNewLight", LookRandom::Range(timeChange.x, timeChange.y));
}

}  // namespace zk

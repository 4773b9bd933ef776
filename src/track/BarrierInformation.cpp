/*
 * Names the obstacle kinds and settles which object stands for the whole obstacle: one set in
 * advance wins, otherwise the object carrying the component.
 */
#include "track/BarrierInformation.h"
#include "platform/GameObject.h"

namespace zk {

const char* ToString(TypeBarrier type) {
  switch (type) {
    case TypeBarrier::normal: return "normal";
    case TypeBarrier::alwaysFall: return "alwaysFall";
    case TypeBarrier::neverFall: return "neverFall";
    case TypeBarrier::slowSpeed: return "slowSpeed";
  }
  // Reached only by a value outside the four enumerators.
  return "unknown";
}

void BarrierInformation::Awake() {
  if (!parentBarrier) parentBarrier = &gameObject();
}

GameObject& BarrierInformation::ParentBarrier() const {
  GameObject* p = parentBarrier;
  return p ? *p : gameObject();
}

}  // namespace zk

/*
 * Start schedules the first attempt and each PlayAnimation schedules the next, so the chain keeps
 * itself going.
 */
#include "dialogs/CallAniRandom.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace zk {

void CallAniRandom::Start() { Invoke("PlayAnimation", LookRandom::Range(timeRandom.x, timeRandom.y)); }

void CallAniRandom::PlayAnimation() {
  const Transform* parent = transform().Parent();
  const bool shown = gameObject().ActiveInHierarchy() && parent && parent->gameObject().ActiveInHierarchy() &&
                     SceneOps::IsShown(Modules::containMainGame);
  if (Animator* a = myAnimator; shown && a) a->SetTrigger(nameTrigger);
  // Stands outside the check so that a hidden prop tries again later; the pause is drawn afresh
  // each time.
  Invoke("PlayAnimation", LookRandom::Range(timeRandom.x, timeRandom.y));
}

}  // namespace zk

/*
 * Each fixed step shows meshShowSkis when the bone has no child and totalSkis is above zero, and
 * hides it otherwise.
 */
#include "runner/CheckUseSkis.h"

#include "core/Modules.h"
#include "platform/GameObject.h"

namespace zk {

void CheckUseSkis::FixedUpdate() {
  GameObject* bone = boneControllSkis.Get();
  GameObject* mesh = meshShowSkis.Get();
  if (!bone || !mesh) return;
  const bool show = bone->transform.ChildCount() == 0 && Modules::totalSkis > 0;
  if (mesh->ActiveSelf() != show) mesh->SetActive(show);
}

}  // namespace zk

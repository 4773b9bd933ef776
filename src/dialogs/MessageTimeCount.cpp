/*
 * Creates the digit under this dialog and hands it the dialog to hide and the number to start
 * from. The caller must set effectTimeShow before StartCount.
 */
#include "dialogs/MessageTimeCount.h"

#include <string>

#include "core/CurrentText.h"
#include "core/SceneOps.h"
#include "dialogs/UpdateCountTime.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zk {

void MessageTimeCount::StartCount() {
  SceneOps::SetFont(textStartIn, false);
  SceneOps::SetText(textStartIn, Tr(AllLanguages::playStartIn));
  GameObject* digit = effectTimeShow ? Instantiate(effectTimeShow, &transform()) : nullptr;
  if (!digit) {
    // Without the digit nothing would ever restart the clock.
    Log::Error("countdown \"", gameObject().name, "\": no digit effect to show; resuming at once");
    Time::SetTimeScale(1);
    gameObject().SetActive(false);
    return;
  }
  digit->transform.SetLocalRotation(Quaternion::Identity());
  digit->transform.SetLocalPosition(pointShow);
  // Both values must be in place before the digit's Start writes its first number from timeBegin.
  if (auto* count = digit->GetComponent<UpdateCountTime>()) {
    count->parentMe = &gameObject();
    count->timeBegin = numberBegin;
  }
}

}  // namespace zk

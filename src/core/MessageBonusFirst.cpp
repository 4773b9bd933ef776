/*
 * Hides the box before running the game over, then plays the button sound.
 */
#include "core/MessageBonusFirst.h"

#include "core/Modules.h"
#include "platform/GameObject.h"

namespace zk {

void MessageBonusFirst::ButtonCloseBox() {
  gameObject().SetActive(false);
  Modules::HandleGameOver();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

}  // namespace zk

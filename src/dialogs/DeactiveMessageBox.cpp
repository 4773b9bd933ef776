/*
 * Gives animation events two actions: hiding the carrying object and playing the message sound.
 */
#include "dialogs/DeactiveMessageBox.h"

#include "core/Modules.h"
#include "platform/GameObject.h"

namespace zk {

void DeactiveMessageBox::DeactiveBox() { gameObject().SetActive(false); }

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }

}  // namespace zk

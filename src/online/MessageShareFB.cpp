/*
 * Fills the share dialog's labels; its button runs Modules::ClickShareFB before the dialog closes.
 */
#include "online/MessageShareFB.h"

#include "core/Modules.h"

namespace zk {

void MessageShareFB::StartShowMessage() {
  Fill(AllLanguages::menuShare, AllLanguages::menuNoteShare, AllLanguages::menuButtonShare);
}

void MessageShareFB::ButtonShareClick() {
  Modules::ClickShareFB();
  ButtonCloseClick();
}

}  // namespace zk

/*
 * Hands the invitation dialog's three AllLanguages texts to Fill.
 */
#include "online/MessageInviteFB.h"

namespace zk {

void MessageInviteFB::StartShowMessage() {
  Fill(AllLanguages::menuInvite, AllLanguages::menuNoteInvite, AllLanguages::menuButtonInvite);
}

}  // namespace zk

#pragma once
// The invitation dialog: it tells of the coins per invited friend; no invitation
// is sent and nothing is paid.

#include "online/SocialMessage.h"

namespace zk {

class MessageInviteFB : public SocialMessage {
 public:
  ZK_BEHAVIOUR(MessageInviteFB, ZK_METHOD(MessageInviteFB, StartShowMessage),
               ZK_METHOD(MessageInviteFB, ButtonInviteClick), ZK_METHOD(MessageInviteFB, ButtonCloseClick))

  /// Fills the labels: menuInvite, menuNoteInvite, menuButtonInvite.
  void StartShowMessage();
  /// Does nothing: there is no service to send invitations through.
  void ButtonInviteClick() {}
};

}  // namespace zk

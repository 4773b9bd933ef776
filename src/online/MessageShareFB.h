#pragma once
// The share dialog: it promises a character for sharing; its button composes the
// share text and closes the dialog. Nothing is unlocked.

#include "online/SocialMessage.h"

namespace zk {

class MessageShareFB : public SocialMessage {
 public:
  ZK_BEHAVIOUR(MessageShareFB, ZK_METHOD(MessageShareFB, StartShowMessage),
               ZK_METHOD(MessageShareFB, ButtonShareClick), ZK_METHOD(MessageShareFB, ButtonCloseClick))

  /// Fills the labels: menuShare, menuNoteShare, menuButtonShare.
  void StartShowMessage();
  /// Modules::ClickShareFB, then closes the dialog.
  void ButtonShareClick();
};

}  // namespace zk

#pragma once
// Lets a dialog's own animations hide the dialog and play the dialog sound
// through animation events.

#include "platform/Behaviour.h"

namespace zk {

class DeactiveMessageBox : public Behaviour {
 public:
  ZK_BEHAVIOUR(DeactiveMessageBox, ZK_METHOD(DeactiveMessageBox, DeactiveBox),
               ZK_METHOD(DeactiveMessageBox, PlayAudioShow))
  /// Hides the object that carries it (the end of a closing animation).
  void DeactiveBox();
  /// Plays the dialog sound (the start of an opening animation).
  void PlayAudioShow();
};

}  // namespace zk

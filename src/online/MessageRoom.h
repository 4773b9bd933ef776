#pragma once
// The room dialog of a live match, and a room's button in the online dialog's
// list. There is no live match server: the dialog only keeps its default look
// and its actions play the button sound.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class MessageRoom : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageRoom, ZK_METHOD(MessageRoom, CallStart), ZK_METHOD(MessageRoom, ResetDefault),
               ZK_METHOD(MessageRoom, UpdateStatus), ZK_METHOD(MessageRoom, ButtonKick),
               ZK_METHOD(MessageRoom, ButtonClose), ZK_METHOD(MessageRoom, ButtonStart))

  Ref<GameObject> textTitleMessage, nameCompetitor, butKick, butStart;

  void CallStart() { ResetDefault(); }
  /// The competitor's label reads "COMPETITOR" and the kick button is disabled.
  void ResetDefault();
  /// The default look again while at most one player is in the room.
  void UpdateStatus();
  void ButtonKick();
  void ButtonClose();
  void ButtonStart() {}
};

class ButtonRoom : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonRoom, ZK_METHOD(ButtonRoom, ClickButton))

  std::string nameRoom = "Room1";
  /// The online dialog that is told which room was chosen.
  Ref<GameObject> networkManagerBox;

  void ClickButton();
};

}  // namespace zk

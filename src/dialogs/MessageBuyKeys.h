#pragma once
// The not-enough-keys dialog: opened by the continue dialog when the keys do not
// cover the price; it shows what is needed and owned, can open the free-key
// dialog, and from then on decides between continuing and declining.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class MessageBuyKeys : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageBuyKeys, ZK_METHOD(MessageBuyKeys, StartShowMessage),
               ZK_METHOD(MessageBuyKeys, ButtonApply), ZK_METHOD(MessageBuyKeys, ButtonCancel),
               ZK_METHOD(MessageBuyKeys, ButtonGetKeys))

  /// Caption of the button that opens the free-key dialog.
  Ref<GameObject> textGetKeys;

  /// Writes the keys the next continue costs and the keys owned into the main screen's labels.
  void StartShowMessage();
  /// Tries the continue again; declines when the keys still do not suffice. Hides the dialog.
  void ButtonApply();
  /// Declines (first-run bonus or game over) and hides the dialog.
  void ButtonCancel();
  /// Opens the free-key dialog over this one.
  void ButtonGetKeys();

 private:
  static void Decline();
};

}  // namespace zk

#pragma once
// The countdown digit of the resume countdown.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

/// The countdown digit: shows its number at start; each call of UpdateValueCount
/// (an event of its own real-time animation) counts one down, and the call that
/// reaches 0 restarts the game clock, hides the dialog and destroys the digit.
class UpdateCountTime : public Behaviour {
 public:
  ZK_BEHAVIOUR(UpdateCountTime, ZK_METHOD(UpdateCountTime, UpdateValueCount))

  /// The countdown dialog hidden at the end.
  Ref<GameObject> parentMe;
  int timeBegin = 3;

  /// One count step.
  void UpdateValueCount();

 protected:
  void Start() override;

 private:
  void Show();
  Ref<GameObject> myText;
};

}  // namespace zk

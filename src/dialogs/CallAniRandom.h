#pragma once
// A prop of the main screen that now and then plays its idle animation, after a
// random pause; on other pages it waits.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class Animator;

class CallAniRandom : public Behaviour {
 public:
  ZK_BEHAVIOUR(CallAniRandom, ZK_METHOD(CallAniRandom, PlayAnimation))

  Ref<Animator> myAnimator;
  std::string nameTrigger = "TriPlay";
  /// Range of the pause between two attempts, in seconds, both ends included.
  Vector2 timeRandom{1.0f, 5.0f};

  /// One attempt: the trigger is given only while the prop, its parent and the
  /// main screen are shown; the next attempt is scheduled in any case.
  void PlayAnimation();

 protected:
  void Start() override;
};

}  // namespace zk

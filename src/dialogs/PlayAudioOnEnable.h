#pragma once
// Plays the bonus-text sound whenever its object appears.

#include "platform/Behaviour.h"

namespace zk {

class PlayAudioOnEnable : public Behaviour {
 public:
  ZK_BEHAVIOUR(PlayAudioOnEnable)

 protected:
  void OnEnable() override;
};

}  // namespace zk

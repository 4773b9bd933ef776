#pragma once
// Keeps the segment pool shown exactly while its object is: the track is drawn
// with the main screen and hidden with it.

#include "platform/Behaviour.h"

namespace zk {

class CheckActiveMain : public Behaviour {
 public:
  ZK_BEHAVIOUR(CheckActiveMain)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zk

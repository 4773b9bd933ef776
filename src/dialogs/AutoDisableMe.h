#pragma once
// A loading indicator over a picture being downloaded: it hides itself in the
// first physics step after the picture arrives.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class Image;

class AutoDisableMe : public Behaviour {
 public:
  ZK_BEHAVIOUR(AutoDisableMe)

  /// The image whose picture is awaited.
  Ref<Image> imageCheck;

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

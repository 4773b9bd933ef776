#pragma once
// A button with two looks: enabled and disabled.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class Image;
class Text;

class ButtonStatus : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonStatus, ZK_METHOD(ButtonStatus, Enable), ZK_METHOD(ButtonStatus, Disable))

  Ref<Image> myBackground;
  Ref<Text> myText;
  Ref<Image> myIcon;
  Color enableColorBackground{1, 1, 1, 1}, disableColorBackground{0.45f, 0.45f, 0.5f, 0.8f};
  Color enableColorText{1, 1, 1, 1}, disableColorText{0.7f, 0.7f, 0.7f, 1};

  /// Interactable, in the enabled colours.
  void Enable();
  /// Not interactable, in the disabled colours.
  void Disable();
};

}  // namespace zk

#pragma once
// The animated loading text: "Loading" in the current language followed by zero
// to three full stops, one more every second.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class TextLoading : public Behaviour {
 public:
  ZK_BEHAVIOUR(TextLoading, ZK_METHOD(TextLoading, CallStart), ZK_METHOD(TextLoading, StepLoading))

  /// The label that shows the text.
  Ref<GameObject> textLoading;
  std::string originText = "Loading";
  int numDots = 0;

  /// Starts again from no dots: the first step after 0.25 s, then one every second.
  void CallStart();
  /// One more dot (after three: none); schedules the next step.
  void StepLoading();
};

/// A label whose background grows with its text: the background is widthStart plus
/// widthPerUnit per character wide, and the label keeps its margin inside it.
class AutoScaleUILabel : public Behaviour {
 public:
  ZK_BEHAVIOUR(AutoScaleUILabel)

  float widthStart = 100;
  float widthPerUnit = 7;
  /// The background image's rectangle, and the own label.
  Ref<GameObject> background, myText;
  /// Background width minus label width, taken when the object is created.
  float deltaWidth = 0;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace zk

#pragma once
// A count-up on a score label: the number climbs to its target over timeEffect
// fixed steps while the label pulses to colorEffect and a larger size and back.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class Text;

class EffectUpScore : public Behaviour {
 public:
  ZK_BEHAVIOUR(EffectUpScore)

  int timeEffect = 10;
  int timeHalfEffect = 5;
  Color colorEffect = Color(1, 0.92f, 0.016f, 1);
  int addSizeFont = 5;

  int runTime = 0;
  bool mesEffect = false;
  bool runUp = true;
  Color oldColor = Color::White();
  float oldSize = 20;
  float stepScore = 0;
  Color stepColor = Color::White();
  float stepSize = 0;
  float scoreNew = 0;
  float scoreRun = 0;

  /// Counts the label up from 0 to score; it ends showing score rounded, in the
  /// label's own colour and size.
  void StartEffect(float score);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  /// Takes the label's own colour and size once, also when StartEffect comes first.
  void TakeLabelStart();
  void Show(float value);
  Text* label_ = nullptr;
  bool taken_ = false;
};

}  // namespace zk

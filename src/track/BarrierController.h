#pragma once
// An optional or moving obstacle of a segment: decides on each pass whether it
// is shown, drives towards the runner, sounds its horn and hides far behind.

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class BarrierController : public Behaviour {
 public:
  ZK_BEHAVIOUR(BarrierController, ZK_METHOD(BarrierController, CallStart),
               ZK_METHOD(BarrierController, ResetBarrier))

  /// Length along z; the near end is z - 0.5 * lengthBarrier.
  float lengthBarrier = 0;
  int percentShow = 100;
  /// Movement along z per physics step per unit of game speed (negative: towards the runner).
  float speedMove = 0;
  Ref<GameObject> objectOther;
  float farMoreHide = 0;
  Ref<GameObject> listLights;
  /// The horn sound; empty for none.
  AudioClipRef audioHorn;
  int percentPlay = 100;
  float distancePlay = 70.0f;
  bool statusPlay = false;
  bool startNow = false;

  /// Decides whether the obstacle is shown on this pass (or gives way to its alternative).
  void CallStart();
  /// Stops the obstacle for the rest of the pass.
  void ResetBarrier();

  /// The runner must be nearer than this on x (the same lane) to hear the horn.
  static constexpr float kHornRangeX = 5.0f;
  /// ... and nearer than this on y.
  static constexpr float kHornRangeY = 7.0f;
  /// Obstacles this short are not placed while the runner flies.
  static constexpr float kShortLength = 3.0f;

 protected:
  void FixedUpdate() override;
};

}  // namespace zk

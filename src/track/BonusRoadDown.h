#pragma once
// A piece of the bonus road that gives way under the runner: a short dip, a rise
// back, a random wait, then the drop out of the road.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class BonusRoadDown : public Behaviour {
 public:
  ZK_BEHAVIOUR(BonusRoadDown, ZK_METHOD(BonusRoadDown, StartTrap))

  /// The object that moves (the piece).
  Ref<GameObject> parentTran;
  /// Shortest and longest wait before the final drop, seconds.
  Vector2 timeFall{0.1f, 0.5f};
  float timeDownStart = 0.2f, speedDownStart = 16.0f;
  float timeDownEnd = 0.4f, speedDownEnd = 8.0f;
  float timeDownTrap = 2.0f, speedDownTrap = 70.0f;
  /// Chance in percent that a touch starts the collapse.
  int percentPlay = 100;
  bool statusRun = false;
  float runStart = 0, runEnd = 0, runTrap = 0;
  bool startRunStart = false, startRunEnd = false, startRunTrap = false;

  /// The final drop is in progress: the piece is no ground any more.
  bool GetStatusTrap() const { return startRunTrap; }
  void StartTrap();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Move(float dy);
  Vector3 restPosition_;
  bool haveRest_ = false;
};

}  // namespace zk

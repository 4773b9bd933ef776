#pragma once
// A runner's movement values, apart from the controller so that the roster
// reader can carry them without the controller's header.

namespace zk {

/// How a runner moves (asset): animation speeds, lane change, jump heights and speeds.
struct HeroMovement {
  float numSpeedAni = 3.0f;
  float numSpeedAct = 2.0f;
  float moveLeftRight = 5.0f;
  float speedMoveLeftRight = 1.0f;
  float speedMoveBack = 1.0f;
  float jumpNormalHeight = 5.0f, speedJumpNormal = 1.0f;
  float jumpPowerHeight = 7.0f, speedJumpPower = 1.0f;
  float jumpRocketHeight = 20.0f, speedJumpRocket = 1.0f;
  float jumpJumperHeight = 20.0f, speedJumpJumper = 1.0f;
  float jumpCableHeight = 20.0f, speedJumpCable = 1.0f;
  float jumpBonusHeight = 10.0f, speedJumpBonus = 1.0f;
  float balloonHeight = 100.0f, speedBalloonFly = 1.0f;
};

}  // namespace zk

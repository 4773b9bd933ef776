#pragma once
// The chaser: a figure behind the runner that replays the runner's sideways
// position and coarse state a few physics steps late, comes close when
// Modules::distanceEnemy drops to 1 and falls back (and hides) when it rises to 2,
// and plays a catch or stun clip when the run ends.

#include <deque>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "runner/HeroEnums.h"

namespace zk {

class Animation;
class HeroController;

class EnemyController : public Behaviour {
 public:
  ZK_BEHAVIOUR(EnemyController)

  // ---- figure (set on the template) ----
  /// The clip player; found on the figure's root when not set.
  Ref<Animation> aniEnemy;
  std::string aniRun = "Run", aniJump = "Jump", aniFall = "Fall", aniStan = "Stan", aniAttack = "Attack",
              aniIdleStart = "IdleStart";
  /// Playback speed factor of every clip started through CallAniNew.
  float numEditSpeed = 0.75f;
  /// z of the close and the far position; x taken at a restart.
  float pointZNear = -1.8f, pointZFar = -22.0f, pointX = -1.1f;
  /// Length of the replay queue in physics steps (the replay is one step shorter).
  int timeDelayFollow = 10;
  /// Approach and retreat speed in units of Modules::speedGame per second.
  int speedMoveNearFar = 15;
  bool playAudio = true;

  // ---- state ----
  StatusHero mesRunAniNow = StatusHero::run;
  StatusHero mesRunAniOld = StatusHero::run;
  Vector3 detalPoint;
  std::deque<Vector3> stepHero;
  std::deque<StatusHero> aniHero;
  int oldDistanceEnemy = 1;
  bool mesMoveNearFar = false;
  bool overGame = false;
  Ref<HeroController> myHero;
  Vector3 pointNewEnemy;
  float speedMove = 1.0f, pointFinalMove = 1.0f;
  int sightCheckMove = 1;

  /// Restarts the chase: empties the replay, places the chaser by the current
  /// distance and takes the runner's offset; unless firstStart, the run clip plays.
  void ReStart(bool firstStart);
  /// Places the chaser at its close or far z (by Modules::distanceEnemy) at the
  /// runner's height, at pointX when newPointX, else at its own x; shows it only when close.
  void SetNearFarPoint(bool newPointX);
  /// Shows every child of the chaser (the figure), except while the bonus road is in use.
  void ShowMesh();
  /// Hides every child of the chaser.
  void HideMesh();
  /// Starts a clip as a runner state: speed = speedAdd + numEditSpeed * speedMore,
  /// capped at maxSpeed unless it is -1; looped or once. Nothing without the player or the clip.
  void CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  /// Plays a clip at a speed without touching its wrap mode; returns its playing time (0 when missing).
  float CallAniMenu(const std::string& clip, float speedAni);
  /// Starts the clip of the replayed runner state (run, jump or fall).
  void PlayAnimation();
  /// Outside the over state, restarts the replayed state's clip once nothing plays.
  void ReturnRunBasic();
  /// Starts the approach (distance 1) or the retreat (distance 2) with its sound.
  void MoveNearFarFollow();
  /// One frame of the approach or retreat; hides the figure when the retreat ends.
  void RunMoveNearFarFollow();
  /// The idle clip of the main screen, looped.
  void PlayIdleStart();
  /// The run clip at speed 1, for the start animation of a run.
  void PlayRun();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  /// The chase runs only with the clock running and outside menu, start and pause.
  static bool Chasing();
};

}  // namespace zk

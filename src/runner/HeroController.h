#pragma once
// The player character of a run (and, with onlyShowMenu > 0, a display figure on
// menu pages): its action state (lane glide, jump, roll, fall, push-back), its
// physics body and body collider, the classification of its contacts, and the
// choice of the animation clip for every state.
//
// Per frame, in this order: return to the run clip, lane glide, jump ascent,
// push-back, balloon flight, then the world-bounds check. The runner has no work
// of its own in the fixed steps; contacts arrive after them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Picture.h"
#include "platform/anim/AnimationClip.h"
#include "runner/HeroEnums.h"
#include "runner/HeroMovement.h"
#include "track/TypeItems.h"

namespace zk {

class Animation;
class CameraController;
class Collider;
class EnemyController;
class GameObject;
class Prefab;
class Rigidbody;
struct Collision;

using ClipList = std::vector<AnimationClipRef>;

/// The clips a runner plays (asset): one set per character, made by the content.
struct HeroClips {
  AnimationClipRef aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
      aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
  ClipList aniJumpNormal, aniJumpMagnet, aniJumpSkis, aniJumpSkisMagnet, aniJumpPower, aniJumpMagnetPower,
      aniJumpSkisPower, aniJumpSkisMagnetPower;
  ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
  AnimationClipRef aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket,
      aniRightRocket, aniLeftRocketMagnet, aniRightRocketMagnet, aniLeftSkis, aniRightSkis, aniLeftSkisMagnet,
      aniRightSkisMagnet;
  ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
  AnimationClipRef aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
  AnimationClipRef aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
      aniFallCable;
  AnimationClipRef aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
  AnimationClipRef aniMoveUp, aniMoveDown, aniDriver;
  AnimationClipRef aniIdleMenu, aniActionMenu, aniOhNoMenu, aniSideLeft, aniSideRight, aniCallSkis;
};

class HeroController : public Behaviour, public HeroClips, public HeroMovement {
 public:
  ZK_BEHAVIOUR(HeroController, ZK_METHOD(HeroController, UpdateFarEnemy),
               ZK_METHOD(HeroController, CheckCeintBlock), ZK_METHOD(HeroController, ShowBoxSaveMe),
               ZK_METHOD(HeroController, SetBackObjectFollow), ZK_METHOD(HeroController, ReStart),
               ZK_METHOD(HeroController, SetStopGame), ZK_METHOD(HeroController, RemoveGuide),
               ZK_METHOD(HeroController, UpdateXPoint), ZK_METHOD(HeroController, EndLostSkis),
               ZK_METHOD(HeroController, RemoveSpeedSlow), ZK_METHOD(HeroController, DestroyBalloon),
               ZK_METHOD(HeroController, CheckEffectBonusDone))

  // ---- identity and menu data (asset) ----
  std::string idHero = "001";
  std::string codeBody = "N01";
  float costHero = 10000;
  int noteHero = 0;
  PictureRef iconSale;
  std::vector<Ref<GameObject>> listObjectHide;
  Ref<GameObject> modelIdelStun, modelIdelWin, modelIdelLose;

  // ---- animation (asset) ----
  Ref<Animation> aniHero;

  TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
  TypeAniRun typeAniRun = TypeAniRun::runNormal;

  // ---- scene references (asset) ----
  Ref<GameObject> pointCheckRay;
  Ref<GameObject> pointShowHero;
  /// The hoverboard model template fitted when a board is used.
  Ref<GameObject> mySkis;
  /// Carries the body collider; squashed while rolling.
  Ref<GameObject> myCollider;
  /// Thrown at a frontal crash (it removes itself); none when not set.
  std::shared_ptr<const Prefab> effectCrash;
  /// The replayable effect group (PlayParticle) for a power-up running out.
  Ref<GameObject> effectPowerEnd;

  // ---- collider rest values (taken when the object is created) ----
  float originScaleY = 1.0f, originScaleX = 1.0f, originPointY = 0.5f;

  // ---- action state ----
  StatusHero statusHero = StatusHero::run;
  int onlyShowMenu = 0;
  /// Queued action: 0 none, 1 left, 2 right, 3 jump, 4 roll.
  int addMoreMove = 0;
  bool isDown = false;
  bool mesStartMove = false;
  float speedMove = 1.0f;
  bool doneMoveLeftRight = true;
  bool stopMoveLeftRight = false;
  int sightCheckMove = 1;
  bool mesStartJump = false;
  float speedJump = 1.0f;
  bool doneJumpHero = true;
  bool checkFalling = false;
  float timeLerpJump = 100, maxHeightJump = 100, timeBeginJump = 0;
  float timeFallJumper = 2.0f, countTimeFallJumper = 0;
  float timeFallPower = 0.3f, countTimeFallPower = 0;
  float timeFallNormal = 0.2f, countTimeFallNormal = 0;
  bool hideMeshBonus = false, overBonusRoad = false;
  bool mesStartBack = false;
  float speedBack = 1.0f;
  /// Game seconds the running push-back may still take before it counts as held.
  float backTimeLeft = 0;
  bool doneBackHero = true;
  int sightCheckBack = 1;
  /// Hoverboard wall ride: 0 none, 1 wall on the left, 2 wall on the right.
  int handleJumpSkisWall = 0;
  Vector3 oldPointBefore;
  int numberLaneOld = 0, numberLaneNew = 0;
  TypeCollider typeCollider = TypeCollider::top;
  /// Instance of the object the runner stands on (0 for none).
  uintptr_t checkEnterExitCol = 0;
  std::vector<Ref<Collider>> listCollCheck;
  std::string valueChallenge;
  int indexChallenge = -1;
  Ref<GameObject> itemCamera;
  Ref<GameObject> skisHide, skisNow;
  Ref<GameObject> myHotAirBalloon;
  float speedFlying = 1.0f, timeFlying = 0, runTimeFlying = 0;
  bool isFlying = false, mesFlyBalloon = false;

  // ================================================================ state and animation
  /// Marks a display copy (0 for the runner of a run); >= 1 drops the body and the collider.
  void SetupShowMenu(int indexValue);
  /// Prepares the runner for a run or for a continue (nothing for a display copy).
  void ReStart();
  /// Clears the movement flags.
  void ResetStatus();
  /// Starts a clip at speedAdd + numSpeedAni * speedMore (capped unless maxSpeed is -1); a missing
  /// player or clip does nothing.
  void CallAniNew(const AnimationClipRef& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                  float speedAdd, float maxSpeed);
  /// One clip drawn uniformly from a list, as CallAniNew.
  void CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  /// Starts a menu clip and returns how long it takes (0 without player or clip).
  float CallAniMenu(const AnimationClipRef& clip, float speedAni, bool loopAni);
  /// A run clip (kinds runNormal to runJumper) is current.
  bool CheckAniRunBasic() const;
  /// No jump or fall clip is current.
  bool CheckAniAllowReturnRun() const;
  /// Neither a jump clip nor a flight power-up is current.
  bool CheckAniAllowJump() const;
  /// No flight power-up is in use.
  bool CheckAniAllowDown() const;
  /// No hoverboard and no flight power-up is in use.
  bool CheckAniAllowSkis() const;
  /// Per frame: back to the run clip once a one-shot clip has ended.
  void ReturnRunBasic();
  /// Starts the run clip of the current run mode and replays the queued action.
  void SetReturnRunBasic(bool autoReturn);
  /// The run mode from the hoverboard and magnet flags.
  void SetAniAfterFall();
  /// Replays the queued action (play state only).
  void AutoControlLast();
  /// Ends a roll; true when that started a fall.
  bool ResetDown(bool addFore, bool checkDown);
  /// Ends a stumble slow-down (a flight boost above 1 is kept).
  void RemoveSpeedSlow();

  // ================================================================ lane changes
  /// Swipe left: glides one lane left, or queues the move while another action runs.
  void MoveLeft(bool checkMoreMove);
  /// Swipe right, the mirror of MoveLeft.
  void MoveRight(bool checkMoreMove);
  /// Starts the glide.
  void MoveHero(bool moveLeft);
  /// Per frame: the glide step.
  void RunMoveHero();
  /// Ends the glide in the target lane.
  void SetDoneMoveLeftRight();
  /// The position of the lane the runner left or stands in.
  Vector3 GetOldPoint() const { return oldPointBefore; }

  // ================================================================ jump, roll and fall
  /// Swipe up.
  void MoveUp(bool checkMoreMove);
  /// The launch of a jump or of a flight.
  void JumpHero();
  /// Per frame: the ascent step.
  void RunJumpHero();
  /// Per frame at the apex: hover, then the fall.
  void SetFallJumpHero();
  /// Swipe down.
  void MoveDown(bool checkMoreMove);
  /// The fall clip of the run mode; statusHero becomes fall.
  void SetAniFalling();
  /// After an action: gravity back, optional push down, fall when the ground is far; true when a fall
  /// started.
  bool SetFallingAfterAction(bool addFore, bool checkDown);
  /// Whether ground lies within heightCheck below the ray point (true when nothing is below).
  bool CheckNearGround(float heightCheck) const;
  /// The ground height under the middle lane, skipping up to five stacked obstacles (0 when none).
  float GetGroundNear() const;
  /// Stops the body, then a downward velocity of value * speedGame * numSpeedAct.
  void AddForceHero(float value);
  /// Stops the body; optionally puts it to sleep.
  void RemoveForceHero(bool sleep);
  /// Non-kinematic, gravity on, interpolation on.
  void SetRigibodyNormal();
  /// Landing bookkeeping.
  void HandleOnTerrain();

  // ================================================================ collisions, stumble and death
  /// A stumble: the chaser comes close and the track stops for a moment, or the runner is caught.
  void ColliderObjectSlowSpeed();
  /// Collects the obstacle colliders within 15 of the runner.
  void GetCollWhenBack();
  /// Starts a push-back towards the lane left (speed factor timeMore).
  void BackHero(float timeMore);
  /// Starts a push-back unless one runs, and freezes the lane glide.
  void HandleBackHero(float timeMore);
  /// Per frame: the push-back step.
  void RunBackHero();
  /// Ends the push-back in the lane left.
  void SetDoneBackHero();
  /// A death of the given kind; the continue offer opens after a delay.
  void ColliderWithBarrier(TypeFalling typeDie);
  /// Opens the continue offer (scheduled by a death).
  void ShowBoxSaveMe();
  /// The cracked-screen effect after a fall into the screen.
  void ShowPanelCrack();
  /// Stops the runner from outside (the end of an online race).
  void SetStopGame();
  /// Hands the camera back to the runner.
  void SetBackObjectFollow();
  /// The chaser one step further away (scheduled).
  void UpdateFarEnemy();
  /// How long a stumble on a slowing obstacle stops the track: a push-back over one lane.
  float SlowStumbleSeconds() const;
  /// Game seconds a push-back from here may take before the runner counts as held (squeezed).
  float PushBackAllowance() const;
  /// Every 0.5 s: locks the head-start button while something is overhead.
  void CheckCeintBlock();

  // ================================================================ power-ups and the hoverboard
  /// A double tap: rides a hoverboard when one may be used.
  void UseSkis();
  /// Ends the tutorial's display.
  void RemoveGuide();
  /// The hoverboard is lost instead of a crash.
  void RebornSkis();
  /// Ends the hoverboard.
  void RemoveSkisItem(bool setAni);
  /// Ends the board lost in a crash (scheduled by RebornSkis).
  void EndLostSkis();
  /// Back from the board run clip to the one on foot.
  void SetAniRemoveSkis();
  /// The continue path: removes every item model from the runner.
  void ResetItemUse();
  /// Hands a collected pickup (or an in-run purchase, useBuy) to the power-up logic.
  void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  /// The multiplier label shows "x" and the current multiplier.
  void UpdateXPoint();
  /// End the super sneakers, the coin magnet (its run clip back when setAni) or the 2x multiplier.
  void RemovePowerItem();
  void RemoveMagnetItem(bool setAni);
  void SetAniRemoveMagnet();
  void RemoveXPointItem();
  /// End the trampoline, jetpack or hoverbike (and its flight boost), with its landing clip when setAni.
  void RemoveJumperItem(bool setAni);
  void RemoveRocketItem(bool setAni);
  void RemoveCableItem(bool setAni);
  /// The landing clip of the flight in use, then the run mode from the board and magnet flags.
  void SetAniRemoveJumperRocketCable();
  /// Puts the runner into the lane nearest x (halves to the even lane).
  void SetLaneFollowItem(float pointItems);
  /// The flight boost: faster track, speed particles, a body twice as wide.
  void CreateEffectItemFly(float speedMore);
  /// The magnet variant of the current run mode, its clip at once.
  void SetAniAddMagnet();
  /// Onto the jetpack: ends a hoverbike or trampoline, hides the board, the flight clip.
  void SetAniAddRocket();
  /// Onto the trampoline: ends a jetpack or hoverbike, hides the board, the launch clip.
  void SetAniAddJumper();
  /// Onto the hoverbike: ends a jetpack or trampoline, hides the board, the ride clip.
  void SetAniAddCable();
  /// Track speed, speed particles and collider width back to normal.
  void RemoveEffectItemFly();
  /// The balloon pickup: the runner is put on it and carries a copy without collider.
  void TakeBalloon(GameObject& pickup);
  /// The balloon's start: every action stops, the balloonUp clip, the camera raised.
  void StartBalloon(float pointXItems);
  void SetAniAddBalloon();
  /// The balloon's lift-off, and its climb every frame.
  void FlyBalloon();
  void RunFlyBalloon();
  /// At the top: the runner drops onto the new scene.
  void SetFallBalloon();
  /// Touching down from the balloon on the given object.
  void LandBalloon(GameObject& ground);
  void DestroyBalloon();
  /// The bonus-road pickup: every power-up ends and the bonus launch starts.
  void StartBonusRoad(float pointXItems);
  void SetAniAddBonus();
  /// A reward box of the bonus road: one reward, then the road ends.
  void EatBonusBox();
  /// The end of the bonus road (0 fell through, 1 crashed, otherwise a reward box).
  void SetDownBonusRoad(int typeAni);
  /// Behind the closed curtain: the runner is dropped onto a new normal scene.
  void CheckEffectBonusDone();

  /// The body (null for a display copy).
  Rigidbody* Body() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  /// The body's simulation mode in one call.
  void SetBodyMode(bool kinematic, bool gravity, bool interpolate);
  /// Whether the countdown of a jetpack or hoverbike is still showing.
  bool FlightCountdownShowing() const;
  /// The camera's smoothing time, and its rest value.
  void SetCameraTimeFollow(float value);
  void ResetCameraTimeFollow();
  enum class GuideArrow { keep, turn, hide };
  /// Guide panel text of the first-run tutorial, and what becomes of its arrow.
  void ShowGuide(const std::string& text, GuideArrow arrow, Vector3 arrowAngles = {});
  /// A swipe to one side: MoveLeft when left, MoveRight otherwise.
  void MoveSide(bool left, bool checkMoreMove);
  void CheckWorldBounds();
  /// Feedback of a fall out of the world: a sound once, and the screen darkening with the depth.
  void FallFeedback(float y);
  /// The run camera and the chaser of the main screen, found once and kept.
  CameraController* Camera();
  EnemyController* Chaser();
  TypeCollider ClassifyContact(const Collision& collision);
  void DispatchContact(const Collision& collision);

  Ref<Rigidbody> body_;
  Ref<CameraController> camera_;
  Ref<EnemyController> chaser_;
  /// The fall sound has played in this run.
  bool fallSounded_ = false;
};

/// The identity number of an object, as stored in checkEnterExitCol.
uintptr_t InstanceId(const GameObject* object);

}  // namespace zk

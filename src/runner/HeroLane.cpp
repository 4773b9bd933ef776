// Lane changes: a straight glide on x towards the next lane at constant speed.

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "runner/HeroController.h"

namespace zk {

namespace {
// Matters twice here: a flight ignores swipes beyond the outer lanes, and it plays glide clips
// although its jump still counts as unfinished.
bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// For each run mode, the clip (or the list of clips) of a glide [left, right]
// and the mode it puts the runner in.
struct GlideClips {
  // The run mode that selects this row.
  TypeAniRun run;
  // Pointers to members, so the table names a clip slot and the clip itself is read from the
  // runner when needed. Index 0 is left and 1 is right.
  AnimationClipRef HeroClips::*one[2];
  // A row fills either this pair or the single clips; the pair left as {} is null and gets
  // skipped.
  ClipList HeroClips::*list[2];
  TypeAniRun kind[2];
};

using A = TypeAniRun;
using H = HeroClips;
// A run mode without a row still changes lane, just without a new clip.
constexpr GlideClips kGlideClips[] = {
    {A::runNormal, {&H::aniLeftNormal, &H::aniRightNormal}, {}, {A::moveNormalLeft, A::moveNormalRight}},
    {A::runMagnet, {&H::aniLeftMagnet, &H::aniRightMagnet}, {}, {A::moveMagnetLeft, A::moveMagnetRight}},
    {A::runSkis, {&H::aniLeftSkis, &H::aniRightSkis}, {}, {A::moveSkisLeft, A::moveSkisRight}},
    {A::runSkisMagnet,
     {&H::aniLeftSkisMagnet, &H::aniRightSkisMagnet},
     {},
     {A::moveSkisMagnetLeft, A::moveSkisMagnetRight}},
    {A::runRocket, {&H::aniLeftRocket, &H::aniRightRocket}, {}, {A::moveRocketLeft, A::moveRocketRight}},
    {A::runRocketMagnet,
     {&H::aniLeftRocketMagnet, &H::aniRightRocketMagnet},
     {},
     {A::moveRocketMagnetLeft, A::moveRocketMagnetRight}},
    {A::runCable, {}, {&H::aniLeftCable, &H::aniRightCable}, {A::moveCableLeft, A::moveCableRight}},
    {A::runCableMagnet,
     {},
     {&H::aniLeftCableMagnet, &H::aniRightCableMagnet},
     {A::moveCableMagnetLeft, A::moveCableMagnetRight}},
};
}  // namespace

void HeroController::MoveLeft(bool checkMoreMove) { MoveSide(true, checkMoreMove); }

void HeroController::MoveRight(bool checkMoreMove) { MoveSide(false, checkMoreMove); }

// Handles both directions. A swipe during a glide or a return is kept as move 1 (left) or 2
// (right) if checkMoreMove is set, otherwise dropped.
void HeroController::MoveSide(bool left, bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = left ? 1 : 2;
    return;
  }
  // The road's lanes are -1, 0 and 1. An outward swipe from an outer lane is ignored only in the
  // tutorial, on the bonus road or in flight; otherwise MoveHero aims one lane further, for
  // example from 1 to 2, which is x = 10 at the default width of 5.
  const bool atEdge = left ? numberLaneOld <= -1 : numberLaneOld >= 1;
  if (atEdge && (Modules::gameGuide == "YES" || Modules::useBonus || FlightInUse())) return;
  // The tutorial asks for a swipe right after the left one, then for a jump.
  if (Modules::gameGuide == "YES" && Modules::stepGuide == (left ? 0 : 1)) {
    Modules::stepGuide = left ? 1 : 2;
    ShowGuide(Tr(left ? AllLanguages::playSwipeRight : AllLanguages::playSwipeUp), GuideArrow::turn,
              {0, 0, left ? 180.f : 270.f});
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeMove);
  MoveHero(left);
  // A glide during an ordinary jump or a fall moves the runner but leaves the jump or fall clip
  // playing.
  if (!((doneJumpHero || FlightInUse()) && !checkFalling)) return;
  const int side = left ? 0 : 1;
  for (const GlideClips& c : kGlideClips) {
    if (c.run != typeAniRun) continue;
    if (c.one[side]) CallAniNew(this->*c.one[side], c.kind[side], false, 0.75f, 0.0f, -1.0f);
    if (c.list[side]) CallAniNew(this->*c.list[side], c.kind[side], false, 0.75f, 0.0f, -1.0f);
    return;
  }
}

// Sets up the glide that RunMoveHero then carries out. The start lane stays in numberLaneOld until
// arrival, so the runner's origin is known throughout.
void HeroController::MoveHero(bool moveLeft) {
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    // Towards the wall being ridden: the runner keeps its lane.
    if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
  }
  ResetDown(false, false);
  speedMove = numSpeedAct * speedMoveLeftRight;
  ResetCameraTimeFollow();
  oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), transform().Position().y, 0};
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  doneMoveLeftRight = false;
  // The sign of the direction, used by RunMoveHero to notice the arrival.
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  mesStartMove = true;
  stopMoveLeftRight = false;
  addMoreMove = 0;
}

// Moves the runner one step sideways. The target takes the current y, so a jump or fall can change
// the height at the same time.
void HeroController::RunMoveHero() {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    mesStartMove = false;
  if (stopMoveLeftRight || !mesStartMove) return;
  const Vector3 p = transform().Position();
  const Vector3 target{moveLeftRight * static_cast<float>(numberLaneNew), p.y, 0};
  const Vector3 next = Vector3::MoveTowards(p, target, speedMove * Time::DeltaTime());
  transform().SetPosition(next);
  // The sign makes one test serve both directions. Going left to -5, a runner at -3 gives (-5 + 3)
  // * -1 = 2 and goes on; at -5 the result is 0 and the glide ends.
  if ((target.x - next.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

// Finishes the glide exactly on the lane, so rounding can't build up over many changes. The old
// lane is updated and the flags are cleared before the fall check, which starts a fall if the new
// lane has no ground close below.
void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  doneMoveLeftRight = true;
  mesStartMove = false;
  transform().SetPosition({moveLeftRight * static_cast<float>(numberLaneNew), transform().Position().y, 0});
  numberLaneOld = numberLaneNew;
  oldPointBefore = transform().Position();
  SetFallingAfterAction(true, true);
  AutoControlLast();
}

}  // namespace zk

/*
 * Generates a character's whole set of animation clips in code from the numbers in its
 * FigureStyle. Small functions return full-body poses, some of them at a phase or sway; the clip
 * functions adjust such poses and string them together through ClipMaker, which writes a pose as
 * keys on the bones. Make fills a HeroClipSet this way, and ClipsFor keeps one finished set per
 * look. AssignTo then hands the set to a controller, while All lists its clips in one vector.
 */
#include "content/characters/FigureClips.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "content/characters/FigureLook.h"
#include "content/characters/FigureRig.h"

namespace zk {

namespace {

using namespace FigureBones;

// Angles are degrees. On a hanging limb +x swings it backwards and -x forwards;
// on the spine +x leans forwards. +z moves a hanging limb towards +x (the right).

struct Pose {
  // The pose functions set just the joints they need and leave the others at Vector3's default.
  // SplitJump relies on that default being zero when it tests boardPos.y.
  Vector3 model, hips, spine, chest, head;
  Vector3 hipsPos;  // offset from the rest position
  Vector3 armL, armR, foreL, foreR, handL, handR;
  Vector3 legL, legR, shinL, shinR, footL, footR;
  // boardPos is an offset from the board's rest position, as hipsPos is for the hips.
  Vector3 board, boardPos;
};

// Reflecting across the plane x = 0 keeps a turn about x and reverses turns about y and z: {10,
// 20, 5} becomes {10, -20, -5}.
Vector3 Flip(Vector3 e) { return {e.x, -e.y, -e.z}; }

/// The same pose seen in a mirror across the figure's middle.
Pose Mirror(const Pose& p) {
  // Starting from a copy keeps the y and z parts of hipsPos and boardPos, since height and depth
  // don't change in the mirror. A joint added to Pose must also be handled below, or it passes
  // through unmirrored.
  Pose m = p;
  m.model = Flip(p.model), m.hips = Flip(p.hips), m.spine = Flip(p.spine), m.chest = Flip(p.chest);
  m.head = Flip(p.head);
  m.hipsPos.x = -p.hipsPos.x;
  // Limbs change sides as well as signs: a left arm at {4, 0, -8} becomes a right arm at {4, 0,
  // 8}.
  m.armL = Flip(p.armR), m.armR = Flip(p.armL), m.foreL = Flip(p.foreR), m.foreR = Flip(p.foreL);
  m.handL = Flip(p.handR), m.handR = Flip(p.handL);
  m.legL = Flip(p.legR), m.legR = Flip(p.legL), m.shinL = Flip(p.shinR), m.shinR = Flip(p.shinL);
  m.footL = Flip(p.footR), m.footR = Flip(p.footL);
  m.board = Flip(p.board);
  m.boardPos.x = -p.boardPos.x;
  return m;
}

// Builds one clip by chained calls. The maker is usually a temporary, so the references returned
// by Key and Sampled hold just until the end of the full expression; Done hands out the clip,
// which outlives it.
class ClipMaker {
 public:
  ClipMaker(std::string name, float length, bool loop)
      : clip_(std::make_shared<AnimationClip>(std::move(name), length)) {
    clip_->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
  }
  // Writes every joint at every key, even those left at rest, so a clip describes the whole figure
  // and two neighbouring keys always have matching channels to blend. A joint added to Pose needs
  // a line here to have any effect.
  ClipMaker& Key(float t, const Pose& p) {
    AnimationClip& c = *clip_;
    c.EulerKey(kModel, t, p.model);
    c.EulerKey(kHips, t, p.hips);
    // Hips and board are the two bones that also move; the offset is added to the rest position,
    // so a zero offset leaves them in place.
    c.PositionKey(kHips, t, kHipsRest + p.hipsPos);
    c.EulerKey(kSpine, t, p.spine);
    c.EulerKey(kChest, t, p.chest);
    c.EulerKey(kHead, t, p.head);
    c.EulerKey(kArmL, t, p.armL);
    c.EulerKey(kArmR, t, p.armR);
    c.EulerKey(kForearmL, t, p.foreL);
    c.EulerKey(kForearmR, t, p.foreR);
    c.EulerKey(kHandL, t, p.handL);
    c.EulerKey(kHandR, t, p.handR);
    c.EulerKey(kLegL, t, p.legL);
    c.EulerKey(kLegR, t, p.legR);
    c.EulerKey(kShinL, t, p.shinL);
    c.EulerKey(kShinR, t, p.shinR);
    c.EulerKey(kFootL, t, p.footL);
    c.EulerKey(kFootR, t, p.footR);
    c.EulerKey(kBoard, t, p.board);
    c.PositionKey(kBoard, t, kBoardRest + p.boardPos);
    return *this;
  }
  /// Keys f(u) at n + 1 evenly spaced times, u running from 0 to 1.
  template <class F>
  ClipMaker& Sampled(int n, F f) {
    // The bound is inclusive so that both ends get a key: 8 steps over 0.6 give 9 keys, 0.075
    // apart. A looping clip closes without a jump when f(0) and f(1) are the same pose. n must be
    // above zero, as it divides.
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      Key(u * clip_->length, f(u));
    }
    return *this;
  }
  // Shares the clip rather than copying it, so further keys on the same maker would still show up
  // in it.
  AnimationClipRef Done() { return clip_; }

 private:
  std::shared_ptr<AnimationClip> clip_;
};

constexpr float kTau = 6.2831853f;

// ---------------------------------------------------------------- base poses

Pose Stand(const FigureStyle& s) {
  // The neutral pose, used as the start for many others. It takes just a fifth of the running
  // lean, with the arms slightly out and the elbows a little bent.
  Pose p;
  p.spine = {s.lean * 0.2f, 0, 0};
  p.armL = {4, 0, -8};
  p.armR = {4, 0, 8};
  p.foreL = p.foreR = {-12, 0, 0};
  return p;
}

/// The run cycle at phase u (0 to 1): the left leg passes under the body at 0.
Pose RunAt(const FigureStyle& s, float u, float strideScale = 1) {
  // One sine drives both sides with opposite signs. At u = 0.25 the left leg is at -stride, fully
  // forward, and the right at +stride, fully back; at 0.75 they have changed places.
  const float a = u * kTau;
  const float sn = std::sin(a), cs = std::cos(a);
  const float stride = s.stride * strideScale;
  Pose p;
  p.spine = {s.lean, -6 * sn, 0};
  p.chest = {2, -8 * sn, 0};
  // Tips the head back by 0.6 of the lean and turns it against the chest's twist, which keeps the
  // gaze steadier than the shoulders.
  p.head = {-s.lean * 0.6f, 4 * sn, 0};
  // The absolute sine rises twice per cycle, once for each stride. The body is lowest, at -0.5
  // bounce, as the legs pass and highest, at +0.5 bounce, when they are furthest apart.
  p.hipsPos = {0, s.bounce * (std::fabs(sn) - 0.5f), 0};
  p.hips = {0, 6 * sn, 0};
  p.legL = {-stride * sn, 0, -2};
  p.legR = {stride * sn, 0, 2};
  // The knee bends most while its leg swings through. At u = 0 the left shin is at 15 + 60 = 75
  // and the right one, under the weight, at 15; at 0.5 they swap. The sine term adds up to 20 on
  // the leg stretched out behind.
  p.shinL = {15 + 60 * std::max(0.f, cs) + 20 * std::max(0.f, -sn), 0, 0};
  p.shinR = {15 + 60 * std::max(0.f, -cs) + 20 * std::max(0.f, sn), 0, 0};
  p.footL = {-10 * cs, 0, 0};
  p.footR = {10 * cs, 0, 0};
  // Each arm swings against the leg on its own side: at u = 0.25 the left leg is forward and the
  // left arm back.
  p.armL = {s.armSwing * sn, 0, -10};
  p.armR = {-s.armSwing * sn, 0, 10};
  p.foreL = {-75 - 10 * sn, 0, 0};
  p.foreR = {-75 + 10 * sn, 0, 0};
  return p;
}

/// The right arm held out in front, pulling coins in.
Pose HoldMagnet(Pose p) {
  // Replaces the right arm outright instead of adding to it, so it has to be applied after any
  // other change to that arm. The pose comes in by value and the caller's copy is untouched.
  p.armR = {-82, 0, 6};
  p.foreR = {-8, 0, 0};
  p.handR = {0, 0, 0};
  return p;
}

/// Standing on the board sideways, feet along it, knees soft, shoulders and head
/// turned back towards the run; sway from -1 to 1. The body is raised onto the deck.
Pose BoardStance(const FigureStyle& s, float sway) {
  Pose p;
  // The turns down the body nearly cancel: 70 at the hips, -40 at the spine and -28 at the head
  // leave the face about 2 degrees off the running direction.
  p.hips = {0, 70, 0};
  p.hipsPos = {0, 0.15f, 0};
  p.spine = {s.lean * 0.8f, -40, 0};
  p.head = {-6, -28, 0};
  p.legL = {-32, 0, -14};
  p.legR = {-22, 0, 14};
  p.shinL = {55, 0, 0};
  p.shinR = {48, 0, 0};
  p.footL = {-18, -20, 0};
  p.footR = {-22, -20, 0};
  // Both arms get the same -8 * sway, so they tilt together like a balancing pole: at sway 1 they
  // are at -46 and 30 instead of spreading evenly.
  p.armL = {-10, 0, -38 - 8 * sway};
  p.armR = {10, 0, 38 - 8 * sway};
  p.foreL = p.foreR = {-25, 0, 0};
  // Body and board roll opposite ways, the body by up to 5 degrees and the board by up to 3, so
  // the rider seems to balance over it.
  p.model = {0, 0, 5 * sway};
  p.board = {0, 0, -3 * sway};
  p.boardPos = {0, 0.18f, 0};
  return p;
}

/// Carried by the jetpack: leaning into the flight, legs trailing.
Pose Flying(const FigureStyle& s, float sway) {
  Pose p;
  p.model = {22, 0, 4 * sway};
  p.spine = {s.lean * 0.5f, 0, 0};
  // Tips the head back against the 22 degrees of body tilt, so the face still looks ahead.
  p.head = {-24, 0, 0};
  // The legs take the sway with opposite signs and paddle slightly, between 8 and 20 degrees.
  p.legL = {14 + 6 * sway, 0, -4};
  p.legR = {14 - 6 * sway, 0, 4};
  p.shinL = p.shinR = {30, 0, 0};
  p.footL = p.footR = {30, 0, 0};
  p.armL = {20, 0, -30};
  p.armR = {20, 0, 30};
  p.foreL = p.foreR = {-30, 0, 0};
  p.hipsPos = {0, 0.06f * sway, 0};
  return p;
}

/// Seated on the hoverbike, hands on the bars.
Pose Seated(const FigureStyle& s, float bob) {
  Pose p;
  p.hipsPos = {0, -0.45f + 0.04f * bob, 0};
  p.spine = {s.lean + 10, 0, 0};
  p.head = {-20, 0, 0};
  // Thigh and shin nearly cancel, -78 + 88 = 10, so the thighs lie almost level while the shins
  // hang close to upright.
  p.legL = {-78, 0, -10};
  p.legR = {-78, 0, 10};
  p.shinL = p.shinR = {88, 0, 0};
  p.footL = p.footR = {-10, 0, 0};
  p.armL = {-62, 0, -12};
  p.armR = {-62, 0, 12};
  p.foreL = p.foreR = {-28, 0, 0};
  return p;
}

// Bends the figure by depth, from upright at 0 to a deep squat at 1. Thigh, shin and foot scale
// together and add up to -60 + 110 - 45 = 5 degrees at full depth, so the soles stay nearly level
// at any depth. The hips sink with them: a depth of 0.4 lowers them by 0.22.
Pose Crouch(const FigureStyle& s, float depth) {
  Pose p;
  p.hipsPos = {0, -0.55f * depth, 0};
  p.spine = {s.lean + 25 * depth, 0, 0};
  p.head = {-20 * depth, 0, 0};
  p.legL = {-60 * depth, 0, -6};
  p.legR = {-60 * depth, 0, 6};
  p.shinL = p.shinR = {110 * depth, 0, 0};
  p.footL = p.footR = {-45 * depth, 0, 0};
  p.armL = {30 * depth, 0, -14};
  p.armR = {30 * depth, 0, 14};
  p.foreL = p.foreR = {-30, 0, 0};
  return p;
}

/// Knees to the chest, arms round the shins.
Pose Tuck(const FigureStyle& s) {
  Pose p;
  p.spine = {s.lean + 28, 0, 0};
  p.head = {-10, 0, 0};
  p.legL = {-100, 0, -8};
  p.legR = {-100, 0, 8};
  p.shinL = p.shinR = {125, 0, 0};
  p.armL = {-60, 0, -10};
  p.armR = {-60, 0, 10};
  p.foreL = p.foreR = {-70, 0, 0};
  // Raises the hips by 0.25 for the jumps; RollClip and CallSkis overwrite this offset with their
  // own.
  p.hipsPos = {0, 0.25f, 0};
  return p;
}

// Swings the arms forward and up to 168 degrees, just short of straight overhead, and leaves the
// rest of the pose as it was passed in.
Pose ArmsUp(Pose p) {
  p.armL = {-168, 0, -12};
  p.armR = {-168, 0, 12};
  p.foreL = p.foreR = {-8, 0, 0};
  return p;
}

// Arms and legs flung wide. It takes no style, so the pose is the same for all characters.
Pose SpreadEagle() {
  Pose p;
  p.armL = {-20, 0, -120};
  p.armR = {-20, 0, 120};
  p.legL = {-10, 0, -28};
  p.legR = {-10, 0, 28};
  p.shinL = p.shinR = {20, 0, 0};
  p.head = {-10, 0, 0};
  return p;
}

/// Legs ready under the body for the touch-down.
Pose LandReady(const FigureStyle& s) {
  // A quarter crouch lowers the hips by about 0.14 and bends the knees by 27.5 degrees; the arms
  // are then replaced and held out for balance.
  Pose p = Crouch(s, 0.25f);
  p.armL = {-30, 0, -40};
  p.armR = {-30, 0, 40};
  return p;
}

/// Arms and legs thrashing while dropping; u runs over one beat.
Pose Flail(const FigureStyle& s, float u) {
  // The sine repeats, so u may run past 1; FallClip takes it up to 1.5. Left and right limbs use
  // opposite signs and thrash in turn.
  const float w = std::sin(u * kTau);
  Pose p;
  p.spine = {s.lean * 0.5f - 8, 0, 0};
  p.head = {-18, 0, 0};
  p.armL = {-120 - 30 * w, 0, -50};
  p.armR = {-120 + 30 * w, 0, 50};
  p.foreL = p.foreR = {-20, 0, 0};
  p.legL = {-35 - 25 * w, 0, -6};
  p.legR = {-35 + 25 * w, 0, 6};
  p.shinL = {60 + 20 * w, 0, 0};
  p.shinR = {60 - 20 * w, 0, 0};
  return p;
}

/// Hanging below the balloon by both hands, legs dangling.
Pose Hang(float swing) {
  // Built on an empty pose, not on Stand, so no style value enters and the body hangs straight
  // apart from the swing.
  Pose p = ArmsUp(Pose{});
  p.hipsPos = {0, 0.35f, 0};
  p.legL = {-10 + 12 * swing, 0, -4};
  p.legR = {-10 - 12 * swing, 0, 4};
  p.shinL = p.shinR = {20, 0, 0};
  p.footL = p.footR = {25, 0, 0};
  p.model = {4 * swing, 0, 0};
  return p;
}

// Blends joint by joint on the raw degrees, so a blend from 0 to 360 passes through 180 instead of
// staying put. t isn't clamped; values outside 0 to 1 go past the two poses.
Pose Lerp(const Pose& a, const Pose& b, float t) {
  auto l = [t](Vector3 x, Vector3 y) { return x + (y - x) * t; };
  Pose p;
  p.model = l(a.model, b.model), p.hips = l(a.hips, b.hips), p.spine = l(a.spine, b.spine);
  p.chest = l(a.chest, b.chest), p.head = l(a.head, b.head), p.hipsPos = l(a.hipsPos, b.hipsPos);
  p.armL = l(a.armL, b.armL), p.armR = l(a.armR, b.armR), p.foreL = l(a.foreL, b.foreL);
  p.foreR = l(a.foreR, b.foreR), p.handL = l(a.handL, b.handL), p.handR = l(a.handR, b.handR);
  p.legL = l(a.legL, b.legL), p.legR = l(a.legR, b.legR), p.shinL = l(a.shinL, b.shinL);
  p.shinR = l(a.shinR, b.shinR), p.footL = l(a.footL, b.footL), p.footR = l(a.footR, b.footR);
  p.board = l(a.board, b.board), p.boardPos = l(a.boardPos, b.boardPos);
  return p;
}

/// A character's own gesture for the menu idle, at phase u of its loop.
Pose Flair(const FigureStyle& s, float u) {
  // w swings once per loop and w2 twice. Both come back to their starting value at u = 1, which
  // lets the idle loop without a jump; anything added to a gesture should use whole cycles too.
  const float w = std::sin(u * kTau), w2 = std::sin(2 * u * kTau);
  Pose p = Stand(s);
  // Each case overrides just some joints of Stand, and the rest keep the neutral pose. Any flair
  // number without a case of its own gets the waving gesture.
  switch (s.flair) {
    case 0:  // shakes the spray can, shifting weight
      p.hipsPos = {0.04f * w, 0, 0};
      p.spine = {4, 0, -3 * w};
      p.armR = {-40, 0, 12};
      p.foreR = {-95 - 25 * w2, 0, 0};
      p.head = {6, -10, 0};
      break;
    case 1:  // a dance step with alternating arms
      p.hipsPos = {0.09f * w, 0.04f * std::fabs(w2), 0};
      p.hips = {0, 0, 6 * w};
      p.armL = {-140 - 20 * w, 0, -20};
      p.armR = {-40 + 30 * w, 0, 40};
      p.foreL = {-20, 0, 0};
      p.foreR = {-60, 0, 0};
      p.legL = {-10 * w, 0, -6};
      p.legR = {10 * w, 0, 6};
      p.head = {0, 12 * w, 6 * w};
      break;
    case 2:  // tall, the staff planted, looking about
      p.armR = {-38, 0, 10};
      p.foreR = {-45, 0, 0};
      p.head = {0, 25 * w, 0};
      p.spine = {-2, 0, 0};
      break;
    case 3:  // a fighting stance, bouncing on the toes
      p.hipsPos = {0, -0.12f + 0.04f * std::fabs(w2), 0};
      p.hips = {0, 30, 0};
      p.spine = {10, -20, 0};
      p.legL = {-25, 0, -14};
      p.legR = {18, 0, 14};
      p.shinL = p.shinR = {30, 0, 0};
      p.armL = {-70, 0, -10};
      p.armR = {-45, 0, 14};
      p.foreL = {-95, 0, 0};
      p.foreR = {-110, 0, 0};
      p.head = {-6, -25, 0};
      break;
    case 4:  // arms folded, floating a hand's width up and down
      p.hipsPos = {0, 0.05f * w, 0};
      // +z moves an arm towards the right, so 35 on the left arm and -35 on the right bring both
      // across the chest.
      p.armL = {-55, 0, 35};
      p.armR = {-55, 0, -35};
      p.foreL = p.foreR = {-100, 0, 0};
      p.head = {-5, 0, 0};
      break;
    case 5:  // air guitar with a nodding head
      p.armL = {-55, 0, -30};
      p.foreL = {-60, -20, 0};
      p.armR = {-20, 0, 20};
      p.foreR = {-50 - 30 * w2, 0, 0};
      p.head = {12 + 12 * w2, 0, 0};
      p.legL = {-8, 0, -10};
      p.legR = {8, 0, 10};
      break;
    default:  // both arms waving over the head, bouncing
      p.hipsPos = {0, 0.06f * std::fabs(w2), 0};
      // The sway has the same sign on both arms, so they wave side to side together rather than
      // opening and closing.
      p.armL = {-150, 0, -30 - 20 * w};
      p.armR = {-150, 0, 30 - 20 * w};
      p.foreL = p.foreR = {-20, 0, 0};
      p.head = {0, 0, 8 * w};
      break;
  }
  return p;
}

// ---------------------------------------------------------------- clips

AnimationClipRef RunClip(const std::string& name, const FigureStyle& s, bool magnet) {
  // Eight steps put a key on each quarter of the cycle, so the passing poses and the widest
  // strides are hit exactly. Keys at u = 0 and u = 1 hold the same pose and close the loop.
  return ClipMaker(name, 0.6f, true)
      .Sampled(8, [&](float u) { return magnet ? HoldMagnet(RunAt(s, u)) : RunAt(s, u); })
      .Done();
}

// Makes a clip from any pose function that takes a sway, feeding it one sine wave over the clip's
// length. The keys fall every 60 degrees of that wave, so the largest sway actually keyed is about
// 0.87, not 1.
AnimationClipRef SwayClip(const std::string& name, float length, bool loop,
                          Pose (*pose)(const FigureStyle&, float), const FigureStyle& s, bool magnet) {
  return ClipMaker(name, length, loop)
      .Sampled(6,
               [&](float u) {
                 Pose p = pose(s, std::sin(u * kTau));
                 return magnet ? HoldMagnet(p) : p;
               })
      .Done();
}

AnimationClipRef TuckJump(const std::string& name, const FigureStyle& s, bool magnet, bool board) {
  // Applied to every key, so the board height and the sideways hips are the same throughout. The
  // magnet arm comes last because ArmsUp and the tuck would otherwise replace it.
  auto m = [&](Pose p) {
    if (board) {
      p.boardPos = {0, 0.18f, 0};
      p.hips = {0, 20, 0};
    }
    return magnet ? HoldMagnet(p) : p;
  };
  Pose launch = Crouch(s, 0.35f);
  Pose tuck = Tuck(s);
  if (board) tuck.board = {0, 0, 0};
  // Without a board this stays equal to tuck, and the figure simply holds the tuck from 0.7 to
  // 1.3.
  Pose kick = tuck;
  if (board) kick.board = {0, 0, 360};
  return ClipMaker(name, 2.2f, false)
      .Key(0, m(launch))
      .Key(0.25f, m(ArmsUp(Stand(s))))
      .Key(0.7f, m(tuck))
      .Key(1.3f, m(kick))
      .Key(1.7f, m(Stand(s)))
      .Key(2.2f, m(LandReady(s)))
      .Done();
}

AnimationClipRef SplitJump(const std::string& name, const FigureStyle& s, bool magnet, bool board) {
  Pose split = Stand(s);
  split.legL = {-70, 0, -4};
  split.legR = {55, 0, 4};
  split.shinL = {10, 0, 0};
  split.shinR = {40, 0, 0};
  split.armL = {40, 0, -60};
  split.armR = {-60, 0, 60};
  split.spine = {s.lean + 10, 0, 0};
  // Replaces the split assembled above entirely; nothing set there carries over to the board
  // version.
  if (board) {
    // A grab: the right hand down to the board, which tips up at the nose.
    split = Crouch(s, 0.7f);
    split.armR = {-20, 0, 30};
    split.foreR = {-10, 0, 0};
    split.board = {-25, 0, 0};
    split.boardPos = {0, 0.45f, 0};
  }
  auto m = [&](Pose p) {
    // Fills in the riding height just where a pose has none, so the grab keeps its 0.45 while the
    // crouch, stand and landing get 0.18. The exact comparison works because those poses never
    // touch the field.
    if (board && p.boardPos.y == 0) p.boardPos = {0, 0.18f, 0};
    return magnet ? HoldMagnet(p) : p;
  };
  // The same split at 0.3 and 1.2 holds the trick in the air; the legs then come together before
  // the landing pose.
  return ClipMaker(name, 2.2f, false)
      .Key(0, m(Crouch(s, 0.3f)))
      .Key(0.3f, m(split))
      .Key(1.2f, m(split))
      .Key(1.7f, m(Stand(s)))
      .Key(2.2f, m(LandReady(s)))
      .Done();
}

AnimationClipRef SpinJump(const std::string& name, const FigureStyle& s, bool magnet) {
  auto at = [&](float spin, Pose p) {
    // The heading climbs from 0 through 120 to 360 and stays there in the last keys. 360 faces the
    // same way as 0, so the figure lands facing forward without its angle running back down.
    p.model.y = spin;
    p.boardPos = {0, 0.18f, 0};
    return magnet ? HoldMagnet(p) : p;
  };
  return ClipMaker(name, 2.2f, false)
      .Key(0, at(0, Crouch(s, 0.35f)))
      .Key(0.4f, at(120, Tuck(s)))
      .Key(0.9f, at(360, ArmsUp(Stand(s))))
      .Key(1.6f, at(360, Stand(s)))
      .Key(2.2f, at(360, LandReady(s)))
      .Done();
}

// Unlike the other jump clips this one loops, at the same 0.6 length as the run, so it can go on
// for as long as the jump lasts.
AnimationClipRef PowerJump(const std::string& name, const FigureStyle& s, bool magnet) {
  // Running on air: a long stride and the arms wheeling.
  return ClipMaker(name, 0.6f, true)
      .Sampled(8,
               [&](float u) {
                 Pose p = RunAt(s, u, 1.5f);
                 // The arms swing 120 degrees either side of -40, in opposite phase: when the sine
                 // is 1 the left is at -160, almost overhead, and the right at 80, behind the
                 // back.
                 p.armL = {-120 * std::sin(u * kTau) - 40, 0, -20};
                 p.armR = {120 * std::sin(u * kTau) - 40, 0, 20};
                 return magnet ? HoldMagnet(p) : p;
               })
      .Done();
}

AnimationClipRef RollClip(const std::string& name, const FigureStyle& s, bool magnet) {
  // A forward roll about the hips, low enough for the squashed collider.
  auto at = [&](float turn, float low) {
    Pose p = Tuck(s);
    // Overwrites the lift that Tuck gives the hips; with low at 1 they sit 0.8 below rest, lower
    // than the deepest crouch at 0.55.
    p.hipsPos = {0, -0.8f * low, 0};
    p.hips = {turn, 0, 0};
    return magnet ? HoldMagnet(p) : p;
  };
  // The turn goes in steps of 120 degrees, 0.2 apart and slightly quicker at the end, between a
  // crouch to go down and a shallower one to come up.
  return ClipMaker(name, 0.8f, false)
      .Key(0, magnet ? HoldMagnet(Crouch(s, 0.4f)) : Crouch(s, 0.4f))
      .Key(0.12f, at(0, 1))
      .Key(0.32f, at(120, 1))
      .Key(0.52f, at(240, 1))
      .Key(0.68f, at(360, 1))
      .Key(0.8f, magnet ? HoldMagnet(Crouch(s, 0.3f)) : Crouch(s, 0.3f))
      .Done();
}

AnimationClipRef SlideClip(const std::string& name, const FigureStyle& s, bool magnet) {
  Pose slide;
  slide.hipsPos = {0, -0.85f, 0};
  slide.model = {0, 0, 0};
  // The trunk leans back by 35 degrees while the head comes forward by 30, so the figure still
  // looks where it is sliding.
  slide.spine = {-35, 0, 0};
  slide.head = {30, 0, 0};
  // The left leg points almost straight ahead, while the right knee is bent so far that its shin
  // ends near upright: -55 + 70 = 15.
  slide.legL = {-85, 0, -6};
  slide.legR = {-55, 0, 8};
  slide.shinL = {10, 0, 0};
  slide.shinR = {70, 0, 0};
  slide.armL = {40, 0, -50};
  slide.armR = {40, 0, 50};
  auto m = [&](Pose p) { return magnet ? HoldMagnet(p) : p; };
  return ClipMaker(name, 0.8f, false)
      .Key(0, m(Crouch(s, 0.4f)))
      .Key(0.15f, m(slide))
      .Key(0.65f, m(slide))
      .Key(0.8f, m(Crouch(s, 0.3f)))
      .Done();
}

AnimationClipRef BoardDuck(const std::string& name, const FigureStyle& s, bool magnet, bool grab) {
  // Starts from the riding stance and shifts it, so the sideways turn and the board's height stay
  // as they are. The hips go from 0.15 to -0.4, the left thigh from -32 to -72 and its shin from
  // 55 to 115.
  Pose low = BoardStance(s, 0);
  low.hipsPos.y -= 0.55f;
  low.legL.x -= 40, low.legR.x -= 40;
  low.shinL.x += 60, low.shinR.x += 60;
  low.spine.x += 20;
  if (grab) {
    low.armR = {-10, 0, 20};
    low.foreR = {-5, 0, 0};
    low.board = {0, 0, -12};
  }
  // The magnet arm goes on after the grab and takes the place of the reaching right arm.
  auto m = [&](Pose p) { return magnet ? HoldMagnet(p) : p; };
  return ClipMaker(name, 0.8f, false)
      .Key(0, m(BoardStance(s, 0)))
      .Key(0.15f, m(low))
      .Key(0.65f, m(low))
      .Key(0.8f, m(BoardStance(s, 0)))
      .Done();
}

/// A side step to the left from the pose base; the right one is its mirror.
AnimationClipRef SideStep(const std::string& name, const Pose& base, float bank, bool right,
                          float length = 0.4f) {
  Pose lean = base;
  // bank is given for the left step and expected positive. With 14, a running body rolls to 14,
  // the head tips back by half of it, 7, to stay more level, and the board rolls along by 0.6 of
  // it.
  lean.model.z += bank;
  lean.legL.z -= 18;
  lean.legR.z -= 6;
  lean.armR.z += 30;
  lean.armL.z -= 14;
  lean.head.z -= bank * 0.5f;
  lean.board.z += bank * 0.6f;
  // The start pose is mirrored as well as the lean, so the right step is a full reflection: a head
  // turned by 35 in the base turns by -35.
  Pose a = right ? Mirror(base) : base;
  Pose b = right ? Mirror(lean) : lean;
  // The lean peaks at 40 percent of the length, so the figure tips over faster than it
  // straightens: 0.16 out and 0.24 back for the default 0.4.
  return ClipMaker(name, length, false).Key(0, a).Key(length * 0.4f, b).Key(length, a).Done();
}

// Rides along a wall with the board rolled much further than the body, 50 degrees against 24. It
// is posed for the left and mirrored for the right, with the tilt held from 0.2 to 0.6.
AnimationClipRef WallRide(const std::string& name, const FigureStyle& s, bool magnet, bool right) {
  Pose ride = BoardStance(s, 0);
  ride.board = {0, 0, 50};
  ride.model = {0, 0, 24};
  ride.hipsPos.y -= 0.2f;
  ride.armR.z += 40;
  if (magnet) ride = HoldMagnet(ride);
  Pose base = magnet ? HoldMagnet(BoardStance(s, 0)) : BoardStance(s, 0);
  if (right) {
    ride = Mirror(ride);
    base = Mirror(base);
  }
  return ClipMaker(name, 0.8f, false).Key(0, base).Key(0.2f, ride).Key(0.6f, ride).Key(0.8f, base).Done();
}

AnimationClipRef FallClip(const std::string& name, const FigureStyle& s,
                          Pose (*under)(const FigureStyle&, float), bool magnet) {
  return ClipMaker(name, 0.8f, false)
      .Sampled(6,
               [&](float u) {
                 // One and a half beats over the clip. With six steps each key lies a quarter beat
                 // from the next, so every crest of the thrashing gets its own key.
                 Pose p = Flail(s, u * 1.5f);
                 // under may be null, which leaves the whole body flailing, as for the falls on
                 // foot. Otherwise the spine, head and arms still come from Flail.
                 if (under) {
                   // Keep the lower body in the mode's stance, flail above it.
                   Pose base = under(s, 0);
                   p.hips = base.hips, p.hipsPos = base.hipsPos, p.legL = base.legL, p.legR = base.legR;
                   p.shinL = base.shinL, p.shinR = base.shinR, p.footL = base.footL, p.footR = base.footR;
                   p.board = base.board, p.boardPos = base.boardPos;
                 }
                 return magnet ? HoldMagnet(p) : p;
               })
      .Done();
}

AnimationClipRef TumbleClip(const std::string& name, const FigureStyle& s, float turn) {
  // The sine is zero at both 0 and 0.5, so a and b have practically the same limbs; what moves in
  // the first half is the hips' turn, out to turn and then back to 0 by the landing.
  Pose a = Flail(s, 0), b = Flail(s, 0.5f), c = LandReady(s);
  a.hips = {0, 0, 0};
  b.hips = {turn, 0, 0};
  c.hips = {0, 0, 0};
  return ClipMaker(name, 0.8f, false).Key(0, a).Key(0.4f, b).Key(0.8f, c).Done();
}

// ---------------------------------------------------------------- deaths

AnimationClipRef DieFront(const std::string& name, const FigureStyle& s) {
  Pose hit = ArmsUp(Stand(s));
  hit.model = {-15, 0, 0};
  hit.head = {-30, 0, 0};
  Pose down = Stand(s);
  down.model = {-88, 0, 0};
  down.armL = {-150, 0, -40};
  down.armR = {-150, 0, 40};
  down.legL = {-20, 0, -8};
  down.legR = {-5, 0, 10};
  down.shinL = {40, 0, 0};
  down.head = {-10, 0, 0};
  // The key at 0.5 is 60 percent of the way down, a tilt of -15 - 0.6 * 73, about -59 degrees, so
  // the fall covers more ground before it than after it. The last two keys are equal and leave the
  // figure lying still.
  return ClipMaker(name, 1.3f, false)
      .Key(0, RunAt(s, 0))
      .Key(0.12f, hit)
      .Key(0.5f, Lerp(hit, down, 0.6f))
      .Key(0.9f, down)
      .Key(1.3f, down)
      .Done();
}

// The opposite of DieFront: from a full stride the figure trips and falls forward to 88 degrees,
// with the arms stretched ahead and the head lifted off the ground.
AnimationClipRef DieBack(const std::string& name, const FigureStyle& s) {
  Pose trip = RunAt(s, 0.25f);
  trip.model = {25, 0, 0};
  trip.armL = trip.armR = {-90, 0, 0};
  Pose down = Stand(s);
  down.model = {88, 0, 0};
  down.armL = {-160, 0, -20};
  down.armR = {-160, 0, 20};
  down.head = {-40, 0, 0};
  down.legR = {10, 0, 4};
  down.shinR = {60, 0, 0};
  return ClipMaker(name, 1.3f, false)
      .Key(0, RunAt(s, 0))
      .Key(0.2f, trip)
      .Key(0.7f, down)
      .Key(1.3f, down)
      .Done();
}

AnimationClipRef DieBackScene(const std::string& name, const FigureStyle& s) {
  // Thrown back towards the screen, turning over, landing on the back.
  Pose up = SpreadEagle();
  // The flight is keyed as an offset of the hips, not of the figure's own object, which stays
  // where the crash happened while the body travels 4.2 back.
  up.hipsPos = {0.2f, 1.2f, -2.4f};
  up.model = {-40, 20, 10};
  Pose down = up;
  down.hipsPos = {0.4f, -0.9f, -4.2f};
  down.model = {-88, 30, 0};
  return ClipMaker(name, 1.6f, false)
      .Key(0, ArmsUp(Stand(s)))
      .Key(0.5f, up)
      .Key(1.1f, down)
      .Key(1.6f, down)
      .Done();
}

AnimationClipRef DieCatch(const std::string& name, const FigureStyle& s) {
  // Copies the startled arms overhead and then turns the head by 60 degrees for a look behind.
  Pose surprise = ArmsUp(Stand(s));
  surprise.head = {-15, -60, 0};
  Pose kneel;
  kneel.hipsPos = {0, -0.62f, 0};
  // The left shin adds up to -5 + 95 = 90 degrees and lies flat behind a grounded knee; the right
  // one, at -60 + 70 = 10, stands nearly upright on its foot.
  kneel.legL = {-5, 0, -6};
  kneel.legR = {-60, 0, 6};
  kneel.shinL = {95, 0, 0};
  kneel.shinR = {70, 0, 0};
  kneel.spine = {20, 0, 0};
  kneel.head = {35, 0, 0};
  kneel.armL = {-160, 0, -30};
  kneel.armR = {-160, 0, 30};
  kneel.foreL = kneel.foreR = {-30, 0, 0};
  return ClipMaker(name, 1.6f, false)
      .Key(0, RunAt(s, 0))
      .Key(0.3f, surprise)
      .Key(0.8f, kneel)
      .Key(1.6f, kneel)
      .Done();
}

// ---------------------------------------------------------------- menu

AnimationClipRef IdleMenu(const std::string& name, const FigureStyle& s) {
  // Twelve steps leave six keys for each swing of the gestures' faster wave.
  return ClipMaker(name, 2.4f, true).Sampled(12, [&](float u) { return Flair(s, u); }).Done();
}

AnimationClipRef ActionMenu(const std::string& name, const FigureStyle& s) {
  // Riding the board in place, the upper body doing the character's gesture.
  return ClipMaker(name, 2.0f, true)
      .Sampled(10,
               [&](float u) {
                 Pose p = BoardStance(s, std::sin(u * kTau));
                 Pose f = Flair(s, u);
                 // Takes just the arms and head from the gesture. Its hips, spine and legs are
                 // left out because they would replace the sideways stance and lift the feet off
                 // the board.
                 p.armL = f.armL, p.armR = f.armR, p.foreL = f.foreL, p.foreR = f.foreR, p.head = f.head;
                 return p;
               })
      .Done();
}

AnimationClipRef OhNoMenu(const std::string& name, const FigureStyle& s) {
  Pose startled = ArmsUp(Stand(s));
  // Together with the 30 degrees in the spine, the head ends up about 140 degrees round, looking
  // behind.
  startled.head = {-10, 110, 0};
  startled.spine = {0, 30, 0};
  startled.hipsPos = {0, 0.15f, 0};
  Pose turn = RunAt(s, 0.75f);
  turn.spine.x += 10;
  // Ends on RunAt at phase 0, the pose the run clip starts with, so the run can follow without a
  // jump.
  return ClipMaker(name, 1.2f, false)
      .Key(0, Stand(s))
      .Key(0.2f, startled)
      .Key(0.55f, startled)
      .Key(0.8f, turn)
      .Key(1.0f, RunAt(s, 0.5f))
      .Key(1.2f, RunAt(s, 0))
      .Done();
}

AnimationClipRef LookBack(const std::string& name, const FigureStyle& s, float side) {
  return ClipMaker(name, 0.8f, false)
      .Sampled(8,
               [&](float u) {
                 // 1.33 cycles over 0.8 is one cycle per 0.6, the pace of the run clip, so the
                 // legs keep their rhythm during the look.
                 Pose p = RunAt(s, u * 1.33f);
                 // Rises from 0 to 1 and returns to 0 at about u = 0.71. The clamp holds it there;
                 // without it the sine would go negative and turn the head the other way.
                 const float look = std::sin(std::min(1.f, u * 1.4f) * 3.14159f);
                 // Added to the run's own twist instead of replacing it. Head and chest give up to
                 // 105 degrees together, and side picks the direction.
                 p.head.y += side * 80 * look;
                 p.chest.y += side * 25 * look;
                 return p;
               })
      .Done();
}

// Hops from the run onto the board: crouch, tuck over the board at its riding height, then the
// stance with no sway, which is also the first key of the RunSkis clip.
AnimationClipRef CallSkis(const std::string& name, const FigureStyle& s) {
  Pose air = Tuck(s);
  air.hipsPos = {0, 0.5f, 0};
  air.boardPos = {0, 0.18f, 0};
  return ClipMaker(name, 0.6f, false)
      .Key(0, RunAt(s, 0))
      .Key(0.15f, Crouch(s, 0.4f))
      .Key(0.35f, air)
      .Key(0.6f, BoardStance(s, 0))
      .Done();
}

// Builds the full set for one style. A clip field added to the set has to be filled here and
// listed in All as well.
HeroClipSet Make(const FigureStyle& s) {
  HeroClipSet c;
  c.aniRunNormal = RunClip("RunNormal", s, false);
  c.aniRunMagnet = RunClip("RunMagnet", s, true);
  c.aniRunSkis = SwayClip("RunSkis", 1.2f, true, BoardStance, s, false);
  c.aniRunSkisMagnet = SwayClip("RunSkisMagnet", 1.2f, true, BoardStance, s, true);
  c.aniRunRocket = SwayClip("RunRocket", 1.0f, true, Flying, s, false);
  c.aniRunRocketMagnet = SwayClip("RunRocketMagnet", 1.0f, true, Flying, s, true);
  c.aniRunCable = SwayClip("RunCable", 1.0f, true, Seated, s, false);
  c.aniRunCableMagnet = SwayClip("RunCableMagnet", 1.0f, true, Seated, s, true);
  {
    // The trampoline: a front flip about the hips, then spread out for the glide.
    Pose t0 = Tuck(s), t1 = Tuck(s), t2 = Tuck(s);
    t1.hips = {180, 0, 0};
    t2.hips = {360, 0, 0};
    c.aniRunJumper = ClipMaker("RunJumper", 1.6f, false)
                         .Key(0, Crouch(s, 0.4f))
                         .Key(0.2f, t0)
                         .Key(0.6f, t1)
                         .Key(1.0f, t2)
                         .Key(1.3f, SpreadEagle())
                         .Key(1.6f, SpreadEagle())
                         .Done();
  }
  c.aniRunBonus = ClipMaker("RunBonus", 1.0f, false)
                      .Key(0, RunAt(s, 0))
                      .Key(0.25f, Crouch(s, 0.6f))
                      .Key(0.5f, ArmsUp(Stand(s)))
                      .Key(1.0f, SpreadEagle())
                      .Done();

  // The lists hold alternatives for the same move, here a tuck and a split; the power jumps below
  // have a single entry.
  c.aniJumpNormal = {TuckJump("JumpNormalA", s, false, false), SplitJump("JumpNormalB", s, false, false)};
  c.aniJumpMagnet = {TuckJump("JumpMagnetA", s, true, false), SplitJump("JumpMagnetB", s, true, false)};
  c.aniJumpSkis = {TuckJump("JumpSkisA", s, false, true), SplitJump("JumpSkisB", s, false, true)};
  c.aniJumpSkisMagnet = {TuckJump("JumpSkisMagnetA", s, true, true),
                         SplitJump("JumpSkisMagnetB", s, true, true)};
  c.aniJumpPower = {PowerJump("JumpPower", s, false)};
  c.aniJumpMagnetPower = {PowerJump("JumpMagnetPower", s, true)};
  c.aniJumpSkisPower = {SpinJump("JumpSkisPower", s, false)};
  c.aniJumpSkisMagnetPower = {SpinJump("JumpSkisMagnetPower", s, true)};

  c.aniDownNormal = {RollClip("DownNormalA", s, false), SlideClip("DownNormalB", s, false)};
  c.aniDownMagnet = {RollClip("DownMagnetA", s, true), SlideClip("DownMagnetB", s, true)};
  c.aniDownSkis = {BoardDuck("DownSkisA", s, false, false), BoardDuck("DownSkisB", s, false, true)};
  c.aniDownSkisMagnet = {BoardDuck("DownSkisMagnetA", s, true, false),
                         BoardDuck("DownSkisMagnetB", s, true, true)};

  // Side steps start from still poses, the modes taken at phase or sway 0, which is also the first
  // key of their looping clips.
  const Pose run = RunAt(s, 0), runMagnet = HoldMagnet(RunAt(s, 0));
  const Pose fly = Flying(s, 0), flyMagnet = HoldMagnet(Flying(s, 0));
  const Pose board = BoardStance(s, 0), boardMagnet = HoldMagnet(BoardStance(s, 0));
  const Pose seat = Seated(s, 0), seatMagnet = HoldMagnet(Seated(s, 0));
  c.aniLeftNormal = SideStep("LeftNormal", run, 14, false);
  c.aniRightNormal = SideStep("RightNormal", run, 14, true);
  c.aniLeftMagnet = SideStep("LeftMagnet", runMagnet, 14, false);
  c.aniRightMagnet = SideStep("RightMagnet", runMagnet, 14, true);
  c.aniLeftRocket = SideStep("LeftRocket", fly, 26, false);
  c.aniRightRocket = SideStep("RightRocket", fly, 26, true);
  c.aniLeftRocketMagnet = SideStep("LeftRocketMagnet", flyMagnet, 26, false);
  c.aniRightRocketMagnet = SideStep("RightRocketMagnet", flyMagnet, 26, true);
  c.aniLeftSkis = SideStep("LeftSkis", board, 18, false);
  c.aniRightSkis = SideStep("RightSkis", board, 18, true);
  c.aniLeftSkisMagnet = SideStep("LeftSkisMagnet", boardMagnet, 18, false);
  c.aniRightSkisMagnet = SideStep("RightSkisMagnet", boardMagnet, 18, true);
  // The hoverbike banks softly or hard with a look over the shoulder.
  Pose seatLook = seat, seatLookMagnet = seatMagnet;
  // One look angle serves both poses. The right-hand clips get it mirrored through SideStep, so
  // the head turns towards the side being taken up by the bank in each case.
  seatLook.head.y = seatLookMagnet.head.y = 35;
  // The second variant is slower, 0.5 instead of the default 0.4, to leave time for its steeper 30
  // degree bank.
  c.aniLeftCable = {SideStep("LeftCableA", seat, 18, false),
                    SideStep("LeftCableB", seatLook, 30, false, 0.5f)};
  c.aniRightCable = {SideStep("RightCableA", seat, 18, true),
                     SideStep("RightCableB", seatLook, 30, true, 0.5f)};
  c.aniLeftCableMagnet = {SideStep("LeftCableMagnetA", seatMagnet, 18, false),
                          SideStep("LeftCableMagnetB", seatLookMagnet, 30, false, 0.5f)};
  c.aniRightCableMagnet = {SideStep("RightCableMagnetA", seatMagnet, 18, true),
                           SideStep("RightCableMagnetB", seatLookMagnet, 30, true, 0.5f)};

  c.aniLeftSkisWall = WallRide("LeftSkisWall", s, false, false);
  c.aniRightSkisWall = WallRide("RightSkisWall", s, false, true);
  c.aniLeftSkisWallMagnet = WallRide("LeftSkisWallMagnet", s, true, false);
  c.aniRightSkisWallMagnet = WallRide("RightSkisWallMagnet", s, true, true);

  c.aniFallNormal = FallClip("FallNormal", s, nullptr, false);
  c.aniFallMagnet = FallClip("FallMagnet", s, nullptr, true);
  c.aniFallSkis = FallClip("FallSkis", s, BoardStance, false);
  c.aniFallSkisMagnet = FallClip("FallSkisMagnet", s, BoardStance, true);
  c.aniFallRocket = TumbleClip("FallRocket", s, -40);
  c.aniFallJumper = TumbleClip("FallJumper", s, 30);
  c.aniFallCable = FallClip("FallCable", s, Seated, false);

  c.aniDieFront = DieFront("DieFront", s);
  c.aniDieBack = DieBack("DieBack", s);
  c.aniDieBackScene = DieBackScene("DieBackScene", s);
  c.aniDieCatch = DieCatch("DieCatch", s);

  {
    Pose reach = ArmsUp(Stand(s)), lifted = Hang(0);
    // Pulls the knees up for the end of the lift, where Hang alone would leave the legs dangling.
    lifted.legL = lifted.legR = {-50, 0, 0};
    lifted.shinL = lifted.shinR = {80, 0, 0};
    c.aniMoveUp = ClipMaker("MoveUp", 1.0f, false).Key(0, Stand(s)).Key(0.3f, reach).Key(1.0f, lifted).Done();
    // Starts from the still hanging pose and ends on the first pose of the run, passing through a
    // short flail and a deep crouch for the landing.
    c.aniMoveDown = ClipMaker("MoveDown", 1.0f, false)
                        .Key(0, Hang(0))
                        .Key(0.3f, Flail(s, 0.25f))
                        .Key(0.7f, Crouch(s, 0.6f))
                        .Key(1.0f, RunAt(s, 0))
                        .Done();
    // The sine swings the body 4 degrees each way. Hang needs no style, so this clip has the same
    // keys for every character.
    c.aniDriver =
        ClipMaker("Driver", 1.2f, true).Sampled(6, [](float u) { return Hang(std::sin(u * kTau)); }).Done();
  }

  c.aniIdleMenu = IdleMenu("IdleMenu", s);
  c.aniActionMenu = ActionMenu("ActionMenu", s);
  c.aniOhNoMenu = OhNoMenu("OhNoMenu", s);
  c.aniSideLeft = LookBack("SideLeft", s, -1);
  c.aniSideRight = LookBack("SideRight", s, 1);
  c.aniCallSkis = CallSkis("CallSkis", s);
  return c;
}

}  // namespace

// Gathers the single clips first and then the contents of the lists. It is written out by hand, so
// a field missing here is silently absent from the result.
std::vector<AnimationClipRef> HeroClipSet::All() const {
  std::vector<AnimationClipRef> v = {aniRunNormal,
                                     aniRunMagnet,
                                     aniRunSkis,
                                     aniRunSkisMagnet,
                                     aniRunRocket,
                                     aniRunRocketMagnet,
                                     aniRunJumper,
                                     aniRunCable,
                                     aniRunCableMagnet,
                                     aniRunBonus,
                                     aniLeftNormal,
                                     aniRightNormal,
                                     aniLeftMagnet,
                                     aniRightMagnet,
                                     aniLeftRocket,
                                     aniRightRocket,
                                     aniLeftRocketMagnet,
                                     aniRightRocketMagnet,
                                     aniLeftSkis,
                                     aniRightSkis,
                                     aniLeftSkisMagnet,
                                     aniRightSkisMagnet,
                                     aniLeftSkisWall,
                                     aniRightSkisWall,
                                     aniLeftSkisWallMagnet,
                                     aniRightSkisWallMagnet,
                                     aniFallNormal,
                                     aniFallMagnet,
                                     aniFallSkis,
                                     aniFallSkisMagnet,
                                     aniFallRocket,
                                     aniFallJumper,
                                     aniFallCable,
                                     aniDieFront,
                                     aniDieBack,
                                     aniDieBackScene,
                                     aniDieCatch,
                                     aniMoveUp,
                                     aniMoveDown,
                                     aniDriver,
                                     aniIdleMenu,
                                     aniActionMenu,
                                     aniOhNoMenu,
                                     aniSideLeft,
                                     aniSideRight,
                                     aniCallSkis};
  // Goes through pointers so that the lists themselves aren't copied; an empty list adds nothing.
  for (const ClipList* list :
       {&aniJumpNormal, &aniJumpMagnet, &aniJumpSkis, &aniJumpSkisMagnet, &aniJumpPower, &aniJumpMagnetPower,
        &aniJumpSkisPower, &aniJumpSkisMagnetPower, &aniDownNormal, &aniDownMagnet, &aniDownSkis,
        &aniDownSkisMagnet, &aniLeftCable, &aniRightCable, &aniLeftCableMagnet, &aniRightCableMagnet})
    v.insert(v.end(), list->begin(), list->end());
  return v;
}

// The cast selects the HeroClips part of the controller, so the assignment replaces its clip
// fields and leaves the rest of its state alone.
void HeroClipSet::AssignTo(HeroController& h) const { static_cast<HeroClips&>(h) = *this; }

// Builds a set on the first request for a look and returns the same one afterwards. The look is
// the whole key: a style with the same look but another lean or stride gets the clips already
// built. Entries are never removed, so the reference stays valid while the program runs.
const HeroClipSet& ClipsFor(const FigureStyle& style) {
  static std::map<std::string, std::unique_ptr<HeroClipSet>> cache;
  auto& slot = cache[style.look];
  // The lookup above inserts an empty pointer for a new look, and that is what marks the set as
  // not built yet.
  if (!slot) slot = std::make_unique<HeroClipSet>(Make(style));
  return *slot;
}

}  // namespace zk

/*
 * Builds the opening, resting and closing clips from the options and wires them into one
 * controller, whose triggers start the opening or closing and whose end transition moves a
 * finished opening on to rest.
 */
#include "platform/anim/DialogAnimations.h"

namespace zk {

AnimatorControllerRef MakeDialogController(const DialogAnimationOptions& o) {
  auto c = std::make_shared<AnimatorController>("Dialog");
  const Vector3 small{o.smallScale, o.smallScale, 1}, full{1, 1, 1};

  auto open = std::make_shared<AnimationClip>("Open", o.openSeconds);
  open->ScaleKey("", 0, small)
      .ScaleKey("", o.openSeconds, full)
      .AlphaKey("", 0, 0)
      .AlphaKey("", o.openSeconds, 1);
  if (!o.openMethod.empty()) open->Event(0, o.openMethod);

  // Holds the values the opening ends on, scale 1 and alpha 1, so nothing jumps when it takes
  // over.
  auto shown = std::make_shared<AnimationClip>("Shown", 1.f);
  shown->ScaleKey("", 0, full).AlphaKey("", 0, 1);

  auto close = std::make_shared<AnimationClip>("Close", o.closeSeconds);
  close->ScaleKey("", 0, full)
      .ScaleKey("", o.closeSeconds, small)
      .AlphaKey("", 0, 1)
      .AlphaKey("", o.closeSeconds, 0);
  // Only one of the two is set: with a method named, the clip itself no longer hides the box.
  if (o.closeMethod.empty())
    close->DeactivateAt(o.closeSeconds);
  else
    close->Event(o.closeSeconds, o.closeMethod);

  c->AddEmptyState("Idle", 0);
  c->AddState("Open", open);
  c->AddState("Shown", shown, true);
  c->AddState("Close", close);
  c->AddTransition("", "Open", "TriOpen");
  c->AddTransition("", "Close", "TriClose");
  c->AddEndTransition("Open", "Shown");
  return c;
}

}  // namespace zk

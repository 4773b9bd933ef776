#pragma once
// The standard dialog controller: "TriOpen" pops the box in (scale up, fade in),
// "TriClose" shrinks and fades it out and hides it at the end. For the fade the
// box carries a CanvasGroup (otherwise only its own elements fade).

#include <string>

#include "platform/anim/AnimatorController.h"

namespace zk {

struct DialogAnimationOptions {
  float openSeconds = 0.25f;
  float closeSeconds = 0.2f;
  /// Scale the box grows from and shrinks to.
  float smallScale = 0.6f;
  /// Method of the box's behaviours called when the opening starts (for example
  /// "PlayAudioShow"); empty for none.
  std::string openMethod;
  /// Method called when the closing ends (for example "DeactiveBox", which hides the
  /// box); empty hides the box directly.
  std::string closeMethod;
};

/// States "Idle" (default), "Open", "Shown" and "Close"; "TriOpen" and "TriClose"
/// from any state.
AnimatorControllerRef MakeDialogController(const DialogAnimationOptions& options = {});

}  // namespace zk

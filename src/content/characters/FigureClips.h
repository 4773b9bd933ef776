#pragma once
// Every clip a character plays, generated as keyframed bone motion from the
// character's temperament. Each clip keys every bone, so a clip that replaces
// another never inherits a limb from it.

#include "runner/HeroController.h"

namespace zk {

struct FigureStyle;

/// The clip fields of a runner, filled for one character.
struct HeroClipSet : HeroClips {
  /// Every clip of the set, lists included.
  std::vector<AnimationClipRef> All() const;
  /// Gives the runner every clip.
  void AssignTo(HeroController& hero) const;
};

/// The clips of a character look, made once and shared by every copy of it.
const HeroClipSet& ClipsFor(const FigureStyle& style);

}  // namespace zk

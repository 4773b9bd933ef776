#pragma once
// The chaser's figure and its car, as templates for the main screen.

#include "platform/Engine.h"

namespace zk {

/// The chaser: a root with the EnemyController and its clip player ("Run", "Jump",
/// "Fall", "Stan", "Attack", "IdleStart"), and the figure as the root's only child,
/// so that showing and hiding the children shows and hides the whole figure.
PrefabRef ChaserTemplate();
/// The chaser's car, parked on the first segment at the start of a run; its roof
/// lights blink.
PrefabRef ChaserCarTemplate();

}  // namespace zk

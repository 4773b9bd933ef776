#pragma once

#include "platform/Engine.h"

namespace zk {

/// The in-run buy button's template: icon, stock number, lock, a 2D body and the
/// open/close animation.
PrefabRef ButtonItemBuyTemplate();

}  // namespace zk

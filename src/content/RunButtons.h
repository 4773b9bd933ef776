#pragma once

#include "platform/Engine.h"

namespace zk {

/// The in-run buy button's template: icon, stock number, lock, a 2D body and the
/// open/close animation.
PrefabRef ButtonItemBuyTemplate();

/// A power-up's countdown panel for the left or the right column: icon, draining
/// bar ("RunTime"), number, a 2D body and the open/close animation.
PrefabRef CountdownPanelTemplate(bool rightColumn);

}  // namespace zk

#pragma once
// The character page: header counters, the character and hoverboard tabs with
// their turning preview, buy-or-select button and thumbnail list, and the way on.

#include "platform/Object.h"

namespace zk {

class GameObject;

/// Builds the page's container (hidden), "MainCamera" carrying PageConstructHero.
Ref<GameObject> BuildHeroPage();

}  // namespace zk

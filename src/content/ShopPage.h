#pragma once
// Content of the shop page: the header with coins, keys and the best score, the
// goods and upgrades tabs with their entries, and the way on.

#include "platform/Object.h"

namespace zk {

class GameObject;

/// The hidden container "containShopItem": a "MainCamera" child with the page
/// behaviour, and the page's canvas.
Ref<GameObject> BuildShopPage();

}  // namespace zk

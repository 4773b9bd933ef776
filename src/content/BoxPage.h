#pragma once
// Content of the mystery-box page: the counters, the closed box with its glow, the
// five reward templates, the reward's title and description, and the page-wide tap.

#include "platform/Object.h"

namespace zk {

class GameObject;

/// The hidden container "containOpenBox": a "MainCamera" child with the page
/// behaviour, and the page's canvas.
Ref<GameObject> BuildBoxPage();

}  // namespace zk

#pragma once
// Content of the results page: counters, the run's figures, the character, the
// double-coins button, the leaderboard tabs and the way on.

#include "platform/Object.h"

namespace zk {

class GameObject;

/// The hidden container "containAchievement": a "MainCamera" child with the page
/// behaviour and the camera that shows the character, and the page's canvas.
Ref<GameObject> BuildResultsPage();

}  // namespace zk

#pragma once
// Content of the run's score effects: the bonus-road banner and the new-best page.

#include <string>

#include "platform/Object.h"
#include "platform/anim/AnimatorController.h"

namespace zk {

class GameObject;

/// The controller of a banner that pops in (scaled up past its size and back) and
/// fades out over its last 0.4 s, then calls "DisableObjects" (its DisableMe hides it).
AnimatorControllerRef PopBannerController(const std::string& name, const std::string& state, float seconds);

/// Fills the (empty, hidden) banner object: a backing strip as child 0 and, as
/// child 1, the two line labels with their gradients; its animator has the state
/// "TextEffectBonusRoadRun", which pops the banner in and hides it at its end.
void BuildBonusBanner(GameObject& banner);

/// The hidden container "containHighScore": a "MainCamera" child with the page
/// behaviour and the camera that shows the running character, and the page's
/// labels and full-screen tap control.
Ref<GameObject> BuildHighScorePage();

}  // namespace zk

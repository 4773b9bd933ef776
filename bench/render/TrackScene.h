#pragma once
// A representative running-game scene for measuring the renderer: a curved
// three-lane track of about 400 boxes (beds, rails, sleepers, barriers, trains,
// coins, houses) under fog and a clouded sky, a runner, and an interface of
// about 50 quads.

#include <vector>
#include "platform/Engine.h"

#include "platform/scene/Material.h"
#include "platform/scene/Overlay.h"

namespace zk::bench {

struct TrackScene {
  int renderers = 0;
  int blobShadows = 0;
  GameObject* world = nullptr;  // the track and its houses (not the runner, camera or sun)
  std::vector<MaterialRef> textured;
  std::vector<PictureRef> textures;
};

/// Builds the scene into engine; the track scrolls towards the camera as the engine steps.
TrackScene BuildTrackScene(Engine& engine);
/// Takes the pictures off the textured materials, or puts them back.
void SetTextures(TrackScene& scene, bool on);
/// The interface of a running game: score and coin panels, power-up bars, buttons.
void FillTrackOverlay(OverlayDrawList& list, int width, int height);

}  // namespace zk::bench

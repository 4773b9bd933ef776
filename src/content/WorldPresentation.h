#pragma once
// The world's presentation on the main scene: the wandering bend of the horizon,
// the camera's height fog and turning sky, and the debug overlay.

#include "platform/Engine.h"

namespace zk {

class GameObject;
class Transform;

namespace WorldPresentation {

/// The root "curvedWorld" with the bend's controller and its bounds; the
/// horizon starts bent as the run begins.
GameObject& BuildCurvedWorld();
/// The height fog and the turning sky on the camera's object.
void SetupCamera(GameObject& camera);
/// The speed-lines effect of the flying power-ups, ahead of the camera and
/// streaming past it; hidden until a flight shows it.
GameObject& BuildSpeedLines(GameObject& camera);
/// A blinking beacon on the middle of a low fence's top rail (red, green, yellow).
void AddFenceLight(GameObject& fence);
/// The ground shadow dropped under figures: a soft dark blob on a flat square.
PrefabRef BlobShadowTemplate();
/// A blob shadow on the ground under the figure, probed from probe (see ShadowFixed).
void AddGroundShadow(GameObject& figure, GameObject& probe);
/// The burst of a frontal crash: debris thrown up with a crunch; the copy removes
/// itself once its particles are done.
PrefabRef CrashBurstTemplate();
/// A replayable sparkle and chime (a PlayParticle group) on the runner for a power-up
/// running out.
GameObject& AddPowerEndEffect(GameObject& runner);
/// A main-screen prop that now and then wiggles (CallAniRandom's "TriPlay").
void AddIdleAnimation(GameObject& prop);
/// A picture slot named "Avatar" with a turning wait ring over it that hides
/// itself once the picture has arrived.
void AddAvatarSlot(GameObject& panel, Vector2 offset, float size);
/// A root canvas above everything with the debug label "TextDebug", hidden until F3.
GameObject& BuildDebugOverlay();

}  // namespace WorldPresentation
}  // namespace zk

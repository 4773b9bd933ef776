#pragma once
// Turns generated shapes into what the renderer draws: one merged mesh per
// object and material (lit surfaces, glowing lamps and windows, soft light beams).
// Kept apart from the colliders (TrackColliders): the scene and physics headers
// must not meet in one file.

#include <memory>
#include <vector>

#include "content/track/ShapeList.h"

namespace zk {

class GameObject;
class Material;
struct Mesh;
using MeshRef = std::shared_ptr<Mesh>;
using MaterialRef = std::shared_ptr<Material>;

/// One stretch of surfaces in one material, and its lighter version for views
/// from far down the track (empty when it would leave nothing out).
struct TrackStretch {
  MeshRef mesh, far;
};

/// The meshes of one shape list, built once and shared by every object that shows it.
struct TrackVisual {
  ShapeListRef shapes;
  /// Lit and glowing surfaces in stretches along z (a short object has one).
  std::vector<TrackStretch> lit, glow;
  /// Soft light beams, whole.
  MeshRef beam;
  bool Empty() const { return !shapes || (shapes->shapes.empty() && shapes->solids.empty()); }
};

class TrackMeshes {
 public:
  /// Builds the meshes of the shapes (nothing for an empty list).
  static TrackVisual Make(const ShapeListRef& shapes);
  /// Gives the object renderers for the meshes and colliders for the solids
  /// (TrackColliders). Renderers for further stretches, glow and beams sit on
  /// children, so the object's own renderer is its (first) lit surfaces.
  /// Stretches with a far version switch to it kFarAhead ahead of the camera.
  static void Attach(GameObject& object, const TrackVisual& visual);

  /// Inside the fog: where a face thinner than a tenth of a unit is a pixel at most.
  static constexpr float kFarAhead = 50.f;

  /// Lit surfaces showing their vertex colours.
  static const MaterialRef& LitMaterial();
  /// Surfaces in their own colour whatever the light (lamps, lit windows, neon).
  static const MaterialRef& GlowMaterial();
  /// Soft light added to what is behind (lamp beams, haze).
  static const MaterialRef& BeamMaterial();
};

}  // namespace zk

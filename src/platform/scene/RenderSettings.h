#pragma once
// World-wide drawing settings: fog, ambient light, the sky and blob shadows.

#include "platform/Math.h"
#include "platform/scene/Material.h"

namespace zk {

struct RenderSettings {
  static inline bool fog = true;
  static inline Color fogColor{0.78f, 0.88f, 0.98f, 1};
  /// Linear fog: clear up to the start distance, only fog colour from the end distance on.
  static inline float fogStartDistance = 70;
  static inline float fogEndDistance = 130;
  /// Leave out parts wholly beyond the fog's end distance. Only for worlds whose
  /// far view is the fog colour (the horizon and ground of the sky): there such
  /// a part would be drawn in that very colour.
  static inline bool fogCulling = false;
  /// Added to the sun's light on every lit surface.
  static inline Color ambientLight{0.5f, 0.52f, 0.6f, 1};
  /// Hemisphere light in place of ambientLight: skyLight on faces turned up,
  /// groundLight (the light thrown back by the ground) on faces turned down,
  /// blended by the height of the normal between them. The sides of figures
  /// then read apart from the ground they stand on.
  static inline bool hemisphereLight = false;
  static inline Color skyLight{0.5f, 0.52f, 0.6f, 1};
  static inline Color groundLight{0.5f, 0.52f, 0.6f, 1};
  /// Light added where a surface turns away from the view (its outline), in
  /// this colour; strength is in the colour, black leaves it out. Faces turned
  /// up (the ground, roofs) get none of it, so the ground seen edge-on far
  /// ahead does not brighten.
  static inline Color rimLight{0, 0, 0, 1};
  /// The sky drawn by cameras that clear to Skybox (see Sky.h); empty: a plain default sky.
  static inline MaterialRef skybox;
  /// Height of the ground that renderers with castBlobShadow throw their shadow on.
  static inline float blobShadowHeight = 0;
  /// Darkness of a blob shadow right under its object (0..1); it fades with height.
  static inline float blobShadowStrength = 0.5f;

  /// Back to the defaults above (no sky material).
  static void Reset();
};

}  // namespace zk

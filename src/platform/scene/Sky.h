#pragma once
// The sky material and pictures for it. A sky is a Material used as
// RenderSettings::skybox: a gradient from "_GroundColor" (below the horizon)
// through "_HorizonColor" to "_SkyColor" (overhead), with its texture (clouds,
// a distant skyline) wrapped twice around the horizon, from the horizon up to
// "_TextureTop" degrees of elevation, turned about the vertical axis by
// "_Rotation" degrees. The material colour tints the texture.

#include <cstdint>
#include <string_view>

#include "platform/Picture.h"
#include "platform/scene/Material.h"

namespace zk {

struct Sky {
  static constexpr std::string_view kRotation = "_Rotation";
  static constexpr std::string_view kSkyColor = "_SkyColor";
  static constexpr std::string_view kHorizonColor = "_HorizonColor";
  static constexpr std::string_view kGroundColor = "_GroundColor";
  static constexpr std::string_view kTextureTop = "_TextureTop";

  /// A sky material with these colours and an optional wrapped texture.
  static MaterialRef MakeMaterial(Color sky, Color horizon, Color ground, PictureRef texture = {});
  /// White clouds on a transparent picture that tiles left to right and fades
  /// out at its top and bottom rows; the same seed gives the same clouds.
  static PictureRef MakeClouds(int width, int height, uint32_t seed, float cover = 0.5f);
};

}  // namespace zk

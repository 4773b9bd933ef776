#pragma once
// How a surface looks: a colour, an optional picture, blending and lighting
// flags, and named float/colour properties for special materials (the sky's
// "_Rotation"). Materials are shared: changing one changes every renderer that
// uses it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace zk {

enum class BlendMode {
  Opaque,       // written to depth, drawn first
  Transparent,  // alpha blended, drawn after the opaque ones from far to near
  Additive,     // added to what is behind (glows, sparks), drawn with the transparent ones
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string n, Color c = Color::White()) : name(std::move(n)), color(c) {}

  std::string name;
  /// Multiplies the vertex colours and the texture.
  Color color = Color::White();
  /// Optional picture; empty means plain white.
  PictureRef texture;
  /// Texture coordinates are scaled by this, then offset (tiling along a track piece).
  Vector2 textureScale{1, 1};
  Vector2 textureOffset{0, 0};
  BlendMode blend = BlendMode::Opaque;
  /// Ignores the light: the colour shows as it is (signs, emissive parts, shadows).
  bool unlit = false;
  /// Draws both sides (flat cards, leaves).
  bool doubleSided = false;
  /// Fades into the fog colour with distance.
  bool fog = true;
  /// Follows the curved-world bend (everything of the world does; overlays do not).
  bool curved = true;

  bool IsTransparent() const { return blend != BlendMode::Opaque; }

  /// Named float property; fallback when it was never set.
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property, Color fallback = Color::White()) const;
  void SetColor(std::string_view property, Color value);
  bool HasProperty(std::string_view property) const;

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};
using MaterialRef = std::shared_ptr<Material>;

/// A new shared material.
inline MaterialRef MakeMaterial(std::string name, Color color = Color::White()) {
  return std::make_shared<Material>(std::move(name), color);
}

}  // namespace zk

#pragma once
// A view into the world: projection, what it clears, which layers it shows and
// in which order it draws among the other cameras.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/scene/Registry.h"

namespace zk {

enum class CameraClear {
  Skybox,      // clear depth, draw the sky behind everything
  SolidColor,  // clear to backgroundColor
  DepthOnly,   // keep the colour of earlier cameras (overlays of 3D figures)
  Nothing,
};

/// A part of the screen in 0..1 units, origin bottom-left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
 public:
  ~Camera() override;
  const char* TypeName() const override { return "Camera"; }

  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  /// Half the visible height when orthographic.
  float orthographicSize = 5;
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  /// Layers this camera draws (bit i = layer i).
  uint32_t cullingMask = LayerMask::Everything();
  /// Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0;
  ViewportRect viewport;

  /// Clip-space projection for a viewport of this aspect (width / height), OpenGL depth range.
  Matrix4x4 ProjectionMatrix(float aspect) const;
  /// World to view space, the camera looking down view -z (its own +z forward).
  Matrix4x4 ViewMatrix() const;
  /// Where a world point lands on a screen of width x height pixels: x, y in
  /// pixels from the bottom-left, z the distance in front of the camera (negative behind).
  Vector3 WorldToScreenPoint(Vector3 world, int width, int height) const;

  /// Every enabled, active camera in no particular order.
  static const std::vector<Camera*>& All();
  /// The same, in drawing order: increasing depth (ties keep list order).
  static std::vector<Camera*> AllByDepth();
  /// The first enabled camera whose object is tagged "MainCamera", else nullptr.
  static Camera* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Registry<Camera>;
  size_t registrySlot_ = Registry<Camera>::kNone;
};

}  // namespace zk

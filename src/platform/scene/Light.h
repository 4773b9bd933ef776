#pragma once
// The sun: a directional light shining along its object's forward axis. The
// ambient part of the lighting is in RenderSettings.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/scene/Registry.h"

namespace zk {

class Light : public Component {
 public:
  ~Light() override;
  const char* TypeName() const override { return "Light"; }

  Color color = Color::White();
  float intensity = 1;

  /// The direction the light travels, in world space.
  Vector3 Direction() const;
  /// Every enabled, active light; the renderer uses the first one.
  static const std::vector<Light*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Registry<Light>;
  size_t registrySlot_ = Registry<Light>::kNone;
};

}  // namespace zk

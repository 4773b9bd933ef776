/*
 * Tracks the enabled lights in a shared list, which the destructor leaves as well, and takes a
 * light's direction from its transform, so turning the object turns the light.
 */
#include "platform/scene/Light.h"

#include "platform/GameObject.h"

namespace zk {

namespace {
Registry<Light>& Live() {
  static Registry<Light> registry;
  return registry;
}
}  // namespace

Light::~Light() { Live().Remove(this, registrySlot_); }
void Light::OnEnable() { Live().Add(this, registrySlot_); }
void Light::OnDisable() { Live().Remove(this, registrySlot_); }
const std::vector<Light*>& Light::All() { return Live().Items(); }
Vector3 Light::Direction() const { return transform().Forward(); }

}  // namespace zk

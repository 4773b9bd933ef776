/*
 * Reaches the transform through gameObject, which must not be null.
 */
#include "platform/physics/Collision.h"

#include "platform/GameObject.h"

namespace zk {

Transform& Collision::transform() const { return gameObject->transform; }

}  // namespace zk

/*
 * Scales the turn by the fixed time step, so the spin rate does not depend on the step's length.
 */
#include "track/RotateQuads.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

void RotateQuads::FixedUpdate() { transform().Rotate({0, 0, speedRotate * Time::FixedDeltaTime()}); }

}  // namespace zk

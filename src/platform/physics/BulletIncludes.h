#pragma once
// Private to platform_physics: Bullet's headers, with the one warning their inline
// code raises under -Wall silenced (it is Bullet's, not ours).

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#pragma once
// Collision volumes of track objects: box colliders for generated solids and
// the trigger a runner touches to take a pickup.

#include "content/track/ShapeList.h"
#include "track/TypeItems.h"

namespace zk {

class GameObject;

class TrackColliders {
 public:
  /// A box collider per upright solid; a tilted solid gets a child "Slope" turned by its pitch.
  static void AttachSolids(GameObject& object, const ShapeList& shapes);
  /// The trigger volume of a pickup of this kind.
  static void AddPickupTrigger(GameObject& object, TypeItems kind);
};

}  // namespace zk

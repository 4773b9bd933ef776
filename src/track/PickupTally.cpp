/*
 * Keeps two arrays of counters indexed by kind; a kind outside 0 to 19 is ignored without a
 * message.
 */
#include "track/PickupTally.h"

namespace zk {

void PickupTally::Collected(TypeItems kind) {
  if (InRange(kind)) ++pickups_[static_cast<int>(kind)];
}

void PickupTally::Activated(TypeItems kind) {
  if (InRange(kind)) ++powerUps_[static_cast<int>(kind)];
}

void PickupTally::Reset() {
  pickups_.fill(0);
  powerUps_.fill(0);
}

}  // namespace zk

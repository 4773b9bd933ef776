#pragma once
// What this launch collected and started, by kind, for the run report: pickups
// taken off the track (by touch or by a magnet) and power-up activations.

#include <array>

#include "track/TypeItems.h"

namespace zk {

class PickupTally {
 public:
  static constexpr int kKinds = 20;
  using Counts = std::array<int, kKinds>;

  /// One pickup of this kind taken off the track.
  static void Collected(TypeItems kind);
  /// One start (or refresh) of this power-up.
  static void Activated(TypeItems kind);
  static const Counts& Pickups() { return pickups_; }
  static const Counts& PowerUps() { return powerUps_; }
  static int Pickups(TypeItems kind) { return InRange(kind) ? pickups_[static_cast<int>(kind)] : 0; }
  static int PowerUps(TypeItems kind) { return InRange(kind) ? powerUps_[static_cast<int>(kind)] : 0; }
  static void Reset();

 private:
  static bool InRange(TypeItems kind) {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kKinds;
  }
  inline static Counts pickups_{}, powerUps_{};
};

}  // namespace zk

#pragma once
// The kept pools of the air trail and of the pickup effects: air coins, air
// power-ups, reveal sparkles, collection bursts and their sounds.

namespace zk {

class HighItemsController;

namespace AirPickups {

/// Fills the controller's pools with hidden pieces made under its own object.
void Build(HighItemsController& controller);

}  // namespace AirPickups
}  // namespace zk

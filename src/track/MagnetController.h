#pragma once
// Pulls revealed coins towards a target while its object is shown: the coin
// magnet takes every coin around it, the sneaker and hoverboard sweepers only
// the coins of the runner's lane that the runner has passed over.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "track/TypeMagnet.h"

namespace zk {

class ItemInformation;

class MagnetController : public Behaviour {
 public:
  ZK_BEHAVIOUR(MagnetController)

  /// Search radius around the magnet object, world units.
  float radiusMagnet = 10.0f;
  /// Distance a pulled coin moves per physics step.
  float speedMove = 0.1f;
  /// Distance to the target at which a pulled coin is collected.
  float radiusEnd = 0.1f;
  TypeMagnet typeMagnet = TypeMagnet::magnet;
  /// Game time of the last search.
  float oldTime = 0;

  /// Gives the coin a pull towards target with this magnet's speed and end radius.
  void SetupCoins(GameObject& coin, GameObject& target);
  /// Whether this kind pulls now (the sweepers give way to the coin magnet and the sneakers).
  bool KindActive() const;
  /// Whether a coin at `coin` is one a sweeper takes from a runner at `runner`.
  static bool SweepTakes(Vector3 runner, Vector3 coin);

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Search();
  bool searched_ = false;
};

/// Whether the pickup is on its way to a magnet.
bool IsPulledByMagnet(const ItemInformation& item);

}  // namespace zk

#pragma once
// The air trail and the collection effects. While the runner is airborne on a
// power-up, coins (and now and then a power-up) are laid high ahead of it in
// runs along one lane; the trail pieces and the effects are fixed pools that are
// only shown, moved and hidden.

#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class TerrainController;

class HighItemsController : public Behaviour {
 public:
  ZK_BEHAVIOUR(HighItemsController, ZK_METHOD(HighItemsController, ResetAllItems))

  /// Height (y) of the trail.
  float heighItems = 27.0f;
  /// z at which trail pieces are placed.
  float farMaxItems = 50.0f;
  /// A lane run lasts from x to y - 1 coins; air items come at its coin x / 2.
  Vector2 rangeChange{15, 30};
  /// Chance in percent of air items at that coin.
  int percentItems = 5;
  std::vector<Ref<GameObject>> listCoins;
  std::vector<Ref<GameObject>> listItems;
  /// Coin reveal effects.
  std::vector<Ref<GameObject>> listParCoins;
  /// Coin and item collection effects.
  std::vector<Ref<GameObject>> listParEatCoins;
  std::vector<Ref<GameObject>> listParEatItems;
  /// The sounds of the two collection effects.
  AudioClipRef audioEatCoins, audioEatItems;
  /// The air pools have been cleared and nothing is laid.
  bool lockAllItem = true;
  int oldIndexCoins = 0;
  int runCoinLane = 0;
  int totalCoinLane = 15;
  /// Lane of the trail: -1 left, 0 middle, 1 right.
  int indexLane = 0;
  int oldLane = 0;
  /// Spacing of trail coins along z.
  float distance = 5.0f;

  /// Hides every air coin and air item.
  void ResetAllItems();
  /// Plays a free reveal effect attached to parent.
  void PlayEffectCoin(GameObject& parent);
  /// Plays a free coin or item collection effect (and its sound) at point.
  void PlayEffectEatCoins(Vector3 point);
  void PlayEffectEatItems(Vector3 point);

  /// The controller on the kept pool object, or null.
  static HighItemsController* Find();

 protected:
  void FixedUpdate() override;

 private:
  void LayTrail();
  void PlaceCoin(int index);
  void PlaceAirItems();
  void StartLaneRun();
  void Attach(GameObject& piece, float x);
  GameObject* TrailParent();
  static GameObject* FreeEffect(const std::vector<Ref<GameObject>>& pool);
  static bool Hidden(const Ref<GameObject>& piece);

  Ref<TerrainController> track_;
};

}  // namespace zk

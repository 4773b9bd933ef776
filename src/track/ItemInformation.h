#pragma once
// A pickup on the track: decides on each pass whether it is shown, reveals a
// coin's visible parts when the runner comes near, spins its model and hides
// itself once it is left behind. Collecting it belongs to the runner.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "track/TypeItems.h"

namespace zk {

class GameObject;
class ItemInformation : public Behaviour {
 public:
  ZK_BEHAVIOUR(ItemInformation, ZK_METHOD(ItemInformation, CallStart), ZK_METHOD(ItemInformation, ResetItem),
               ZK_METHOD(ItemInformation, UpdateShowItems))

  TypeItems typeItem = TypeItems::coin;
  int percentShow = 100;
  Ref<GameObject> objectOther;
  /// Gates only: the point the camera follows.
  Ref<GameObject> pointFllow;
  /// The visible model that spins; mission and challenge tokens make a new one on each pass.
  Ref<GameObject> meshShow;
  /// Degrees per second about the vertical axis.
  float speedRotate = 50.0f;
  /// Floats high, meant for a runner in the air.
  bool heightItem = false;
  /// Challenge tokens: the letter and its position in the challenge word.
  std::string valueText;
  int indexText = -1;
  /// The children are still hidden, waiting to be revealed.
  bool checkShowItems = false;
  /// Live on this pass.
  bool startNow = false;

  /// Decides whether the pickup is shown on this pass (or gives way to its alternative).
  void CallStart();
  /// Ends the pickup's pass and turns its model back to zero.
  void ResetItem();
  /// Reveals the children once the runner is near enough (coins and high pickups).
  void UpdateShowItems();

 protected:
  void FixedUpdate() override;

 private:
  bool RevealsChildren() const { return typeItem == TypeItems::coin || heightItem; }
  void ReplaceModel(const PrefabRef& model);
};

}  // namespace zk

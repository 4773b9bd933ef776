#pragma once
// What a hit on an obstacle body means to the runner's collision handling.

#include "platform/Component.h"
#include "platform/Object.h"
#include "runner/HeroEnums.h"

namespace zk {

class GameObject;

/// How a hit on an obstacle is classified.
enum class TypeBarrier : int { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

/// The value's declared name.
const char* ToString(TypeBarrier type);

class BarrierInformation : public Component {
 public:
  const char* TypeName() const override { return "BarrierInformation"; }

  bool supportSkis = false;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;
  bool isWallLeft = false;
  bool isWallRight = false;
  bool neverDestroy = false;
  /// The whole obstacle hidden when this one is cleared; the carrying object when unset.
  Ref<GameObject> parentBarrier;

  /// The parent obstacle, falling back to the carrying object before Awake has run.
  GameObject& ParentBarrier() const;

 protected:
  void Awake() override;
};

}  // namespace zk

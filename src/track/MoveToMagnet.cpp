/*
 * Flies a coin straight at its target by a fixed distance per physics step, counts it on arrival
 * and returns it to its segment. Begin has to run first, because it stores the parent that
 * DestroyMe restores. Both arrival and an aborted flight end in DestroyMe, which also resets and
 * hides the pickup and removes this component.
 */
#include "track/MoveToMagnet.h"

#include <string>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/PickupTally.h"

namespace zk {

void MoveToMagnet::Begin() {
  GameObject& coin = gameObject();
  if (Transform* parent = coin.transform.Parent()) oldParent = &parent->gameObject();
  coin.transform.SetParent(nullptr, true);
  if (auto* collider = coin.GetComponent<Collider>()) collider->SetEnabled(false);
}

void MoveToMagnet::FixedUpdate() {
  if (ended_) return;
  GameObject* target = myMagnet;
  // A vanished target or the end of the run breaks off the flight without counting the coin.
  if (!target || target->IsDestroying() || Modules::statusGame == StatusGame::over) {
    DestroyMe();
    return;
  }
  const Vector3 p = transform().Position(), to = target->transform.Position();
  // Distance is measured before the move, so a coin that comes within radiusEnd in this step is
  // counted in the next one.
  if (Vector3::Distance(p, to) > radiusEnd) {
    // Straight at the target: the same path as turning to face it and moving forward.
    transform().SetPosition(Vector3::MoveTowards(p, to, speedMove));
    return;
  }
  if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectEatCoins(p);
  Modules::coinPlayer += 1;
  SceneOps::SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
  PickupTally::Collected(TypeItems::coin);
  DestroyMe();
}

void MoveToMagnet::DestroyMe() {
  if (ended_) return;
  // Set before the clean-up, so that a further step or a second call finds the pull over and
  // cannot count or restore the coin again.
  ended_ = true;
  GameObject& coin = gameObject();
  GameObject* parent = oldParent;
  coin.transform.SetParent(parent ? &parent->transform : nullptr, true);
  if (auto* collider = coin.GetComponent<Collider>()) collider->SetEnabled(true);
  if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
  coin.SetActive(false);
  Engine::Current().Destroy(this);
}

}  // namespace zk

/*
 * At most about ten times per second of game time, an active puller searches a sphere around
 * itself and gives each suitable coin a MoveToMagnet component, which then flies the coin in and
 * counts it. Searches happen during play, for coins that are revealed and not yet being pulled.
 * The coin magnet draws coins to its own object, while the other two kinds draw them to the
 * runner.
 */
#include "track/MagnetController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "track/ItemInformation.h"
#include "track/MoveToMagnet.h"

namespace zk {

namespace {
// The first child stands for the rest: a coin without children, or with that child switched off,
// is not revealed.
bool Revealed(const GameObject& coin) {
  const Transform* first = coin.transform.ChildCount() > 0 ? coin.transform.GetChild(0) : nullptr;
  return first && first->gameObject().ActiveSelf();
}
}  // namespace

bool IsPulledByMagnet(const ItemInformation& item) {
  return item.gameObject().GetComponent<MoveToMagnet>() != nullptr;
}

bool MagnetController::KindActive() const {
  switch (typeMagnet) {
    case TypeMagnet::magnet: return true;
    // With useMagnet set both sweepers rest; with just usePower set the sneaker still pulls and
    // the hoverboard rests.
    case TypeMagnet::sneaker: return !Modules::useMagnet;
    case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
  }
  return false;
}

bool MagnetController::SweepTakes(Vector3 runner, Vector3 coin) {
  // A runner at (0, 3, 0) takes a coin at (0.4, 1, -0.2), but not one at x 0.6 nor one level with
  // him in y or z.
  return std::fabs(runner.x - coin.x) <= 0.5f && coin.y < runner.y && coin.z < runner.z;
}

void MagnetController::SetupCoins(GameObject& coin, GameObject& target) {
  auto* pull = coin.AddComponent<MoveToMagnet>();
  pull->myMagnet = &target;
  pull->speedMove = speedMove;
  pull->radiusEnd = radiusEnd;
  pull->Begin();
}

void MagnetController::OnEnable() {
  // A magnet that is shown again searches at once.
  searched_ = false;
}

void MagnetController::FixedUpdate() {
  const float now = static_cast<float>(Time::Now());
  if (searched_ && now - oldTime < 0.1f) return;
  searched_ = true;
  oldTime = now;
  Search();
}

void MagnetController::Search() {
  // Models shown on menu figures carry pullers too; coins are only won in a run.
  if (Modules::statusGame != StatusGame::play || !KindActive()) return;
  GameObject* runner = Modules::mainCharacter;
  if (typeMagnet != TypeMagnet::magnet && !runner) return;
  const Vector3 at = transform().Position();
  for (Collider* c :
       Physics::OverlapSphere(at, radiusMagnet, Physics::AllLayers, QueryTriggerInteraction::Collide)) {
    GameObject& coin = c->gameObject();
    ItemInformation* item = coin.GetComponent<ItemInformation>();
    // Skipping a coin that is already pulled keeps two magnets in reach of it from adding two
    // pulls and counting it twice.
    if (!item || item->typeItem != TypeItems::coin || IsPulledByMagnet(*item) || !Revealed(coin)) continue;
    if (typeMagnet == TypeMagnet::magnet) {
      SetupCoins(coin, gameObject());
    } else if (SweepTakes(runner->transform.Position(), coin.transform.Position())) {
      SetupCoins(coin, *runner);
    }
  }
}

}  // namespace zk

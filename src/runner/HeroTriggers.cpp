// Pickups and track markers the runner runs through.

#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/MissionsRules.h"
#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "platform/physics/Collider.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/MagnetController.h"
#include "track/PickupTally.h"

namespace zk {

// Decides what happens to the touched object, then counts it and passes its type to
// RunFunctionItem for the effect. Cases that return early skip both steps. The position is read
// first because the object may be moved or reset on the way.
void HeroController::OnTriggerEnter(Collider& other) {
  if (onlyShowMenu >= 1 || Modules::statusGame != StatusGame::play) return;
  GameObject& pickup = other.gameObject();
  ItemInformation* item = pickup.GetComponent<ItemInformation>();
  if (!item) return;
  const Vector3 at = pickup.transform.Position();
  HighItemsController* effects = HighItemsController::Find();
  // The usual end of a pickup: the effect plays where it lay, then it is reset and switched off.
  auto collect = [&] {
    if (effects) effects->PlayEffectEatItems(at);
    item->ResetItem();
    pickup.SetActive(false);
  };
  switch (item->typeItem) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus:
      // Launched from the pad itself, which stays there for the next runner.
      transform().SetPosition(at);
      if (effects) effects->PlayEffectEatItems(at);
      item->ResetItem();
      break;
    case TypeItems::balloon:
      // The balloon gets the object while it is still active and not yet reset.
      TakeBalloon(pickup);
      item->ResetItem();
      pickup.SetActive(false);
      break;
    case TypeItems::nextGate:
      // A gate without a follow point has no effect: it is neither counted nor acted on further
      // down.
      if (GameObject* follow = item->pointFllow.Get()) {
        // The camera looks through the gate for a moment, then comes back to the runner.
        itemCamera = &pickup;
        // Detached with its world position kept, so the gate no longer moves or disappears with
        // its former parent while the camera follows its point.
        pickup.transform.SetParent(nullptr, true);
        if (CameraController* cam = Camera()) {
          cam->SetObjectFollow(follow);
          cam->timeFollow = 0.5f;
        }
        Invoke("SetBackObjectFollow", 2.0f);
        return;
      }
      break;
    // Tunnel markers only switch the hoverbike permission and stay in place, without being reset
    // or counted.
    case TypeItems::startTunner: Modules::SetAllowHoverbike(false); return;
    case TypeItems::endTunner: Modules::SetAllowHoverbike(true); return;
    case TypeItems::coin: {
      // A coin on its way to the magnet, or not revealed yet, is not taken by touch.
      const Transform* model = pickup.transform.ChildCount() > 0 ? pickup.transform.GetChild(0) : nullptr;
      // Returning here leaves the coin active and uncounted.
      if (IsPulledByMagnet(*item) || (model && !model->gameObject().ActiveSelf())) return;
      if (effects) effects->PlayEffectEatCoins(at);
      item->ResetItem();
      pickup.SetActive(false);
      break;
    }
    case TypeItems::challenge:
      // Copied before collect() resets the item; RunFunctionItem reads them from the runner
      // afterwards.
      valueChallenge = item->valueText;
      indexChallenge = item->indexText;
      collect();
      break;
    default: collect(); break;
  }
  if (item->typeItem != TypeItems::nextGate) PickupTally::Collected(item->typeItem);
  RunFunctionItem(item->typeItem, at.x, false);
}

namespace {
PictureRef IconItem(size_t index) {
  // An index beyond the list gives an empty picture instead of reading past the end.
  return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : PictureRef{};
}
}  // namespace

// Applies a pickup's effect. pointXItems gives the lane for flights, the balloon and the bonus
// road, and useBuy matters only for the score booster. The second switch reports effects that have
// been switched on.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  GameObject* self = &gameObject();
  switch (codeItem) {
    case TypeItems::coin:
      // The sum stops at the type's limit instead of wrapping round.
      Modules::coinPlayer = SaturatingAdd(Modules::coinPlayer, 1);
      SceneOps::SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
      break;
    case TypeItems::key: Modules::totalKey = SaturatingAdd(Modules::totalKey, 1); break;
    case TypeItems::sneaker:
      // The model is attached only if the effect wasn't on already, so this test must come before
      // the flag is set. A repeated pickup just shows the panel again and doesn't add a second
      // pair of shoes.
      if (!Modules::usePower) {
        Modules::SetModelUseItem(self, codeBody, Modules::itemShoeLeft, "ShoeLeft", true);
        Modules::SetModelUseItem(self, codeBody, Modules::itemShoeRight, "ShoeRight", true);
      }
      Modules::usePower = true;
      Modules::SetPanelShowItem(TypeItems::sneaker, IconItem(1));
      break;
    case TypeItems::magnet:
      if (!Modules::useMagnet) Modules::SetModelUseItem(self, codeBody, Modules::itemMagnet, "Magnet", true);
      Modules::useMagnet = true;
      Modules::SetPanelShowItem(TypeItems::magnet, IconItem(2));
      SetAniAddMagnet();
      break;
    case TypeItems::jetpack:
      if (!Modules::useRocket) Modules::SetModelUseItem(self, codeBody, Modules::itemRocket, "Rocket", true);
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      // The flag has to be set before JumpHero, which chooses height, speed and sound by it;
      // otherwise the rocket would start as an ordinary jump.
      Modules::useRocket = true;
      Modules::SetPanelShowItem(TypeItems::jetpack, IconItem(3));
      CreateEffectItemFly(1.0f);
      SetAniAddRocket();
      JumpHero();
      break;
    case TypeItems::trampoline:
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      // JumpHero tests this flag before the rocket and cable, so the jumper's height wins if
      // another flight is still on.
      Modules::useJumper = true;
      CreateEffectItemFly(0.75f);
      SetAniAddJumper();
      JumpHero();
      break;
    case TypeItems::xpoint:
      // Doubles the multiplier once: from 3, numberXpoint becomes 3 and the total 6. A second
      // pickup while the effect is on adds nothing, and numberXpoint still holds the amount that
      // was added.
      if (!Modules::useXPoint) {
        Modules::numberXpoint = Modules::xPointPlayer;
        Modules::xPointPlayer += Modules::numberXpoint;
        Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, {0, 0, 0}, Modules::containEffectAddPoint,
                                         0.3f);
        Invoke("UpdateXPoint", 0.3f);
      }
      Modules::useXPoint = true;
      Modules::SetPanelShowItem(TypeItems::xpoint, IconItem(4));
      break;
    case TypeItems::hoverboard:
      Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
      break;
    case TypeItems::scoreBooster:
      // A bought booster raises the multiplier by 1 at once, while one found on the track goes
      // into stock, up to the maximum.
      if (useBuy) {
        Modules::xPointPlayer += 1;
        Modules::ShowPanelEffectAddPoint(1, {0, 0, 0}, Modules::containEffectAddPoint, 0.3f);
        // The label changes once the pop-up has had its moment.
        Invoke("UpdateXPoint", 0.3f);
      } else {
        Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
      }
      break;
    case TypeItems::headStart:
      Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
      break;
    case TypeItems::mysteryBox: Modules::totalMysteryBox = SaturatingAdd(Modules::totalMysteryBox, 1); break;
    case TypeItems::hoverbike:
      if (!Modules::useCable) Modules::SetModelUseItem(self, codeBody, Modules::itemCable, "Cable", true);
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useCable = true;
      Modules::SetPanelShowItem(TypeItems::hoverbike, IconItem(5));
      CreateEffectItemFly(1.0f);
      SetAniAddCable();
      JumpHero();
      break;
    case TypeItems::balloon: StartBalloon(pointXItems); break;
    case TypeItems::roadBonus: StartBonusRoad(pointXItems); break;
    case TypeItems::boxBonus:
      if (Modules::useBonus) EatBonusBox();
      break;
    case TypeItems::missions: MissionsRules::EatMissionItem(); break;
    // Uses the values that OnTriggerEnter stored just before this call.
    case TypeItems::challenge: MissionsRules::EatChallengeLetter(valueChallenge, indexChallenge); break;
    // Gates and tunnel markers are handled by the trigger.
    default: return;
  }
  // Only pickups that start a mode are reported as activated. Those that merely add to a count,
  // such as coins or keys, are not.
  switch (codeItem) {
    case TypeItems::sneaker:
    case TypeItems::magnet:
    case TypeItems::jetpack:
    case TypeItems::trampoline:
    case TypeItems::xpoint:
    case TypeItems::hoverbike:
    case TypeItems::balloon:
    case TypeItems::roadBonus: PickupTally::Activated(codeItem); break;
    default: break;
  }
}

// Called by name after a delay. It reads the multiplier when it runs, so if several changes fall
// close together the label ends on the latest total.
void HeroController::UpdateXPoint() {
  SceneOps::SetText(Modules::textXPointPlay, std::string("x").append(std::to_string(Modules::xPointPlayer)));
}

}  // namespace zk

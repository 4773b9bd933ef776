// Pickups and track markers the runner runs through.

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "platform/physics/Collider.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "track/ItemInformation.h"
#include "track/TrackHooks.h"

namespace zk {

void HeroController::OnTriggerEnter(Collider& other) {
  if (onlyShowMenu >= 1 || Modules::statusGame != StatusGame::play) return;
  GameObject& pickup = other.gameObject();
  ItemInformation* item = pickup.GetComponent<ItemInformation>();
  if (!item) return;
  const Vector3 at = pickup.transform.Position();
  auto collect = [&] {
    item->ResetItem();
    pickup.SetActive(false);
  };
  switch (item->typeItem) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus:
      // Launched from the pad itself, which stays there for the next runner.
      transform().SetPosition(at);
      item->ResetItem();
      break;
    case TypeItems::balloon:
      transform().SetPosition(at);
      if (GameObject* carried = myHotAirBalloon.Get()) Engine::Current().Destroy(carried);
      myHotAirBalloon.Reset();
      collect();
      break;
    case TypeItems::nextGate:
      if (GameObject* follow = item->pointFllow.Get()) {
        // The camera looks through the gate for a moment, then comes back to the runner.
        itemCamera = &pickup;
        pickup.transform.SetParent(nullptr, true);
        if (CameraController* cam = Camera()) {
          cam->SetObjectFollow(follow);
          cam->timeFollow = 0.5f;
        }
        Invoke("SetBackObjectFollow", 2.0f);
        return;
      }
      break;
    case TypeItems::startTunner: Modules::SetAllowHoverbike(false); return;
    case TypeItems::endTunner: Modules::SetAllowHoverbike(true); return;
    case TypeItems::coin: {
      // A coin on its way to the magnet, or not revealed yet, is not taken by touch.
      const Transform* model = pickup.transform.ChildCount() > 0 ? pickup.transform.GetChild(0) : nullptr;
      if (TrackHooks::IsPulledByMagnet(*item) || (model && !model->gameObject().ActiveSelf())) return;
      collect();
      break;
    }
    case TypeItems::challenge:
      valueChallenge = item->valueText;
      indexChallenge = item->indexText;
      collect();
      break;
    default: collect(); break;
  }
  RunFunctionItem(item->typeItem, at.x, false);
}

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  switch (codeItem) {
    case TypeItems::coin:
      Modules::coinPlayer = SaturatingAdd(Modules::coinPlayer, 1);
      SceneOps::SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
      break;
    case TypeItems::key: Modules::totalKey = SaturatingAdd(Modules::totalKey, 1); break;
    case TypeItems::hoverboard:
      Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
      break;
    case TypeItems::scoreBooster:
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
    case TypeItems::mysteryBox:
      Modules::totalMysteryBox = SaturatingAdd(Modules::totalMysteryBox, 1);
      break;
    case TypeItems::hoverbike:
      if (!Modules::useCable)
        Modules::SetModelUseItem(&gameObject(), codeBody, Modules::itemCable, "Cable", true);
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useCable = true;
      Modules::SetPanelShowItem(TypeItems::hoverbike, Modules::listIconItem.size() > 5 ? Modules::listIconItem[5]
                                                                                         : PictureRef{});
      CreateEffectItemFly(1.0f);
      SetAniAddCable();
      JumpHero();
      break;
    // The timed and flight power-ups, the balloon, the bonus road and the mission and
    // challenge tokens start their effects with the power-ups; collecting them only
    // takes them off the track until then.
    default: break;
  }
}

void HeroController::UpdateXPoint() {
  SceneOps::SetText(Modules::textXPointPlay, std::string("x").append(std::to_string(Modules::xPointPlayer)));
}

}  // namespace zk

/*
 * Remembers a segment's movable contents once and puts them back in their authored state each time
 * the segment is reused. GetStart fills listDisplays and listInsteads together with parallel lists
 * of components and positions, in which one index means the same object throughout. Restart then
 * resets everything at once, or only arms a cursor made of typeReset and runReset that Update
 * moves forward a few steps per frame. GetStart has to come first, because until then the lists
 * are empty and a restart resets no contents.
 */
#include "track/TerrainInformation.h"

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace zk {

// Pushes to all three lists even when no component is found, since ResetDisplay reads them by one
// shared index. An obstacle component wins when both are present.
void TerrainInformation::AddDisplay(GameObject& o) {
  listDisplays.emplace_back(&o);
  BarrierController* barrier = o.GetComponent<BarrierController>();
  ItemInformation* item = barrier ? nullptr : o.GetComponent<ItemInformation>();
  if (!barrier && !item)
    Log::Error("segment ", codeTerrain, ": display \"", o.name, "\" has neither an obstacle nor a pickup");
  displayBarriers_.emplace_back(barrier);
  displayItems_.emplace_back(item);
}

void TerrainInformation::GetStart() {
  listDisplays.clear();
  listInsteads.clear();
  displayBarriers_.clear();
  displayItems_.clear();
  if (GameObject* c = containDisplays)
    for (Transform* child : c->transform.Children()) AddDisplay(child->gameObject());
  if (GameObject* c = containInsteads)
    for (Transform* child : c->transform.Children()) listInsteads.emplace_back(&child->gameObject());
  if (GameObject* c = coinDisplays) {
    for (Transform* row : c->transform.Children())
      for (Transform* coin : row->Children()) AddDisplay(coin->gameObject());
  } else {
    Log::Error("segment ", codeTerrain, ": no coin displays");
  }
  if (GameObject* c = coinInsteads) {
    for (Transform* row : c->transform.Children())
      for (Transform* coin : row->Children()) listInsteads.emplace_back(&coin->gameObject());
  } else {
    Log::Error("segment ", codeTerrain, ": no coin insteads");
  }
  // An entry that is itself an obstacle or pickup becomes a display; otherwise it counts as a mere
  // holder and its direct children are added.
  for (const Ref<GameObject>& entry : listObjectChilds) {
    GameObject* o = entry;
    if (!o) continue;
    if (o->GetComponent<BarrierController>() || o->GetComponent<ItemInformation>()) {
      AddDisplay(*o);
    } else {
      for (Transform* child : o->transform.Children()) AddDisplay(child->gameObject());
    }
  }
  listOriginPointDisplays.clear();
  listOriginPointInsteads.clear();
  for (const Ref<GameObject>& d : listDisplays)
    listOriginPointDisplays.push_back(d->transform.LocalPosition());
  for (const Ref<GameObject>& i : listInsteads)
    listOriginPointInsteads.push_back(i->transform.LocalPosition());
}

void TerrainInformation::ResetInstead(size_t index) {
  GameObject* o = listInsteads[index];
  if (!o) return;
  o->SetActive(false);
  o->transform.SetLocalPosition(listOriginPointInsteads[index]);
}

void TerrainInformation::ResetDisplay(size_t index) {
  GameObject* o = listDisplays[index];
  if (!o) return;
  o->SetActive(true);
  o->transform.SetLocalPosition(listOriginPointDisplays[index]);
  // CallStart comes last so that whatever it changes on the object stays; activating or moving the
  // object afterwards would overwrite it.
  if (BarrierController* barrier = displayBarriers_[index])
    barrier->CallStart();
  else if (ItemInformation* item = displayItems_[index])
    item->CallStart();
}

void TerrainInformation::Restart(bool handleSafe) {
  if (GameObject* side = objectTwoSide) side->SetActive(Modules::reducedEffect != 2);
  if (!handleSafe) {
    // Insteads are hidden before the displays start; in the other order, an instead turned on by a
    // display's CallStart would be hidden again.
    for (size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
    return;
  }
  runReset = 0;
  typeReset = 0;
  startReset = true;
}

void TerrainInformation::Update() {
  if (!startReset || handelPerTime <= 0) return;
  // With 10 steps per frame, 12 insteads and 15 displays take three frames: 10 insteads; then 2
  // insteads, one step to switch lists and 7 displays; then 8 displays and the closing step.
  for (int step = 0; step < handelPerTime; ++step) {
    if (typeReset == 0) {
      if (runReset < static_cast<int>(listInsteads.size())) {
        ResetInstead(static_cast<size_t>(runReset));
        ++runReset;
      } else {
        typeReset = 1;
        runReset = 0;
      }
      continue;
    }
    if (runReset >= static_cast<int>(listDisplays.size())) {
      runReset = 0;
      typeReset = 0;
      startReset = false;
      return;
    }
    ResetDisplay(static_cast<size_t>(runReset));
    ++runReset;
  }
}

}  // namespace zk

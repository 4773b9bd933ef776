/*
 * Lays coins and power-ups ahead of an airborne runner and plays the reveal and collection
 * effects. FixedUpdate either clears the pieces once or lets LayTrail place at most one coin per
 * step; PlaceCoin counts the lane run, adds air items partway and picks the next lane. Attach
 * parents each placed piece to the furthest segment so that it travels with the track. Effects
 * come from separate pools through FreeEffect and are skipped when no entry is free.
 */
#include "track/HighItemsController.h"

#include <algorithm>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackRules.h"

namespace zk {

namespace {
bool AirborneOnPowerUp() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

ParticleSystem* EffectOf(GameObject& o) { return o.GetComponentInChildren<ParticleSystem>(true); }
}  // namespace

HighItemsController* HighItemsController::Find() {
  GameObject* pool = Modules::poolOthers;
  return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

bool HighItemsController::Hidden(const Ref<GameObject>& piece) {
  // A piece carried off with a recycled segment is as free as one hidden outright.
  return !piece || !piece->ActiveInHierarchy();
}

void HighItemsController::ResetAllItems() {
  for (auto* pool : {&listCoins, &listItems})
    for (const Ref<GameObject>& piece : *pool)
      if (GameObject* o = piece) {
        if (auto* item = o->GetComponent<ItemInformation>()) item->ResetItem();
        o->SetActive(false);
        // Back under the pool, so a segment sent to its pool does not keep it.
        o->transform.SetParent(&transform(), false);
      }
}

void HighItemsController::FixedUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  if (!AirborneOnPowerUp()) {
    // The flag limits clearing to the first step after a flight ends; later steps touch nothing
    // until a power-up resets it.
    if (!lockAllItem) {
      ResetAllItems();
      lockAllItem = true;
    }
    return;
  }
  lockAllItem = false;
  LayTrail();
}

void HighItemsController::LayTrail() {
  if (listCoins.empty()) return;
  if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
  const Ref<GameObject>& last = listCoins[static_cast<size_t>(oldIndexCoins)];
  // A hidden newest coin means there is no trail to continue, so that same coin opens a fresh run
  // in the current lane.
  if (Hidden(last)) {
    if (!last) return;
    Attach(*last, 5.f * static_cast<float>(indexLane));
    StartLaneRun();
    return;
  }
  // With the defaults the next coin waits until the last one has come down to z 45, which leaves
  // at least 5 between them.
  if (last->transform.Position().z > farMaxItems - distance) return;
  for (size_t i = 0; i < listCoins.size(); ++i)
    if (Hidden(listCoins[i]) && listCoins[i]) {
      PlaceCoin(static_cast<int>(i));
      return;
    }
}

void HighItemsController::PlaceCoin(int index) {
  GameObject& coin = *listCoins[static_cast<size_t>(index)];
  float x = 5.f * static_cast<float>(indexLane);
  if (oldLane != indexLane) {
    // The first coin after a lane change sits halfway between the two lanes.
    x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
    oldLane = indexLane;
  }
  Attach(coin, x);
  oldIndexCoins = index;
  ++runCoinLane;
  // With rangeChange.x 15 this is count 8. The draw stands before the jumper test, so it is taken
  // either way.
  if (runCoinLane == Mathf::RoundToInt(rangeChange.x * 0.5f) &&
      (Random::Range(0, 100) < percentItems || Modules::useJumper))
    PlaceAirItems();
  if (runCoinLane >= totalCoinLane) {
    oldLane = indexLane;
    indexLane = indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1);
    StartLaneRun();
  }
}

// Needs one hidden item for each lane to fill and places none at all when there are too few.
void HighItemsController::PlaceAirItems() {
  const bool jumper = Modules::useJumper;
  std::vector<GameObject*> candidates;
  for (const Ref<GameObject>& piece : listItems) {
    if (!Hidden(piece) || !piece) continue;
    auto* item = piece->GetComponent<ItemInformation>();
    // Another flight would cut the one in use short.
    if (!jumper && item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike))
      continue;
    candidates.push_back(piece);
  }
  const int count = jumper ? 2 : 1 + Random::Range(0, 2);
  std::vector<int> lanes;
  if (count == 1) {
    if (candidates.empty()) return;
    // A single item never shares the coins' lane: from the middle it goes to a random side, from a
    // side to the middle.
    lanes.push_back(indexLane == 0 ? (Random::Range(0, 2) == 0 ? 1 : -1) : 0);
  } else {
    if (candidates.size() < 2) return;
    for (int lane : {-1, 0, 1})
      if (lane != indexLane) lanes.push_back(lane);
  }
  for (int lane : lanes) {
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    GameObject* item = candidates[static_cast<size_t>(pick)];
    // Removed so that the second lane cannot draw the same item.
    candidates.erase(candidates.begin() + pick);
    Attach(*item, 5.f * static_cast<float>(lane));
  }
}

// The counter starts at 1 and, with the default range, totalCoinLane lands between 14 and 29, so
// 13 to 28 further coins follow before the lane changes.
void HighItemsController::StartLaneRun() {
  runCoinLane = 1;
  totalCoinLane = Random::Range(Mathf::RoundToInt(rangeChange.x), Mathf::RoundToInt(rangeChange.y) + 1) - 1;
}

// Order matters: the world position is set after parenting, so the segment's own position does not
// shift the piece, and CallStart comes last because it reads the piece's z.
void HighItemsController::Attach(GameObject& piece, float x) {
  if (GameObject* segment = TrailParent()) piece.transform.SetParent(&segment->transform, false);
  piece.SetActive(true);
  piece.transform.SetPosition({x, heighItems, farMaxItems});
  if (auto* item = piece.GetComponent<ItemInformation>()) item->CallStart();
}

GameObject* HighItemsController::TrailParent() {
  if (!track_) track_ = SceneOps::MainTerrain();
  TerrainController* track = track_;
  if (!track) return nullptr;
  // The segment reaching furthest ahead, so the piece scrolls with the track.
  GameObject* best = nullptr;
  float bestZ = 0;
  for (const Ref<TerrainInformation>& t : track->listShowTerrain) {
    TerrainInformation* info = t;
    if (!info || !info->gameObject().ActiveInHierarchy()) continue;
    const float z = info->transform().Position().z;
    if (!best || z > bestZ) best = &info->gameObject(), bestZ = z;
  }
  return best;
}

GameObject* HighItemsController::FreeEffect(const std::vector<Ref<GameObject>>& pool) {
  for (const Ref<GameObject>& entry : pool) {
    GameObject* o = entry;
    if (!o) continue;
    ParticleSystem* effect = EffectOf(*o);
    // A hidden entry counts as free even if its effect still reports playing.
    if (!effect || !effect->IsPlaying() || !o->ActiveInHierarchy()) return o;
  }
  return nullptr;
}

void HighItemsController::PlayEffectCoin(GameObject& parent) {
  GameObject* o = FreeEffect(listParCoins);
  if (!o) return;
  o->transform.SetParent(&parent.transform, false);
  o->transform.SetLocalPosition(Vector3::Zero());
  o->SetActive(true);
  if (ParticleSystem* effect = EffectOf(*o)) effect->Play();
}

void HighItemsController::PlayEffectEatCoins(Vector3 point) {
  if (GameObject* o = FreeEffect(listParEatCoins)) {
    o->SetActive(true);
    o->transform.SetPosition(point);
    if (ParticleSystem* effect = EffectOf(*o)) effect->Play();
    Modules::PlayAudioClipFree(audioEatCoins, true);
  }
}

void HighItemsController::PlayEffectEatItems(Vector3 point) {
  if (GameObject* o = FreeEffect(listParEatItems)) {
    o->SetActive(true);
    o->transform.SetPosition(point);
    if (ParticleSystem* effect = EffectOf(*o)) effect->Play();
    Modules::PlayAudioClipFree(audioEatItems);
  }
}

}  // namespace zk

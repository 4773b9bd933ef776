/*
 * Runs one collectible through a pass: CallStart decides whether it shows, FixedUpdate spins it
 * and hides it once it is far behind, and ResetItem stops it. Items that reveal their children
 * begin with these hidden and checkShowItems set; UpdateShowItems later shows them once the runner
 * is near enough. Other mission and challenge tokens get their model swapped in by CallStart.
 */
#include "track/ItemInformation.h"

#include <vector>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "track/HighItemsController.h"
#include "track/MagnetController.h"
#include "track/TrackHooks.h"
#include "track/TrackRules.h"

namespace zk {

namespace {
void SetChildrenActive(GameObject& o, bool active) {
  for (Transform* child : o.transform.Children()) child->gameObject().SetActive(active);
}
}  // namespace

void ItemInformation::CallStart() {
  GameObject& self = gameObject();
  if (!PassesOpeningChecks(self, transform().Position().z, !heightItem)) return;
  if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
      (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
    self.SetActive(false);
    return;
  }
  // A token that always shows takes no draw: whether a mission or a challenge is
  // accepted (the offer arrives whenever the network answers) leaves the world's
  // random sequence, and so the track, as it would be without one.
  const bool token = typeItem == TypeItems::missions || typeItem == TypeItems::challenge;
  // The draw gives 0 to 99, so percentShow 30 shows the item in 30 of 100 cases.
  if ((token && percentShow >= 100) || Random::Range(0, 100) < percentShow) {
    if (RevealsChildren()) {
      SetChildrenActive(self, false);
      checkShowItems = true;
    } else if (typeItem == TypeItems::missions) {
      ReplaceModel(TrackHooks::missionModel ? TrackHooks::missionModel() : nullptr);
    } else if (typeItem == TypeItems::challenge) {
      // The count collected is the index of the next text needed: with two collected, entry 2, the
      // third, is shown. Past the end the text stays empty and the item is hidden.
      const size_t next = Modules::listTextColect.size();
      valueText = next < Modules::listTextRequire.size() ? Modules::listTextRequire[next] : std::string();
      indexText = static_cast<int>(next);
      PrefabRef model =
          TrackHooks::challengeModel && !valueText.empty() ? TrackHooks::challengeModel(valueText) : nullptr;
      if (model)
        ReplaceModel(model);
      else
        self.SetActive(false);
    }
    startNow = true;
    return;
  }
  if (GameObject* other = objectOther) ShowAlternative(*other);
  self.SetActive(false);
}

// The old model goes even when there is no new one; meshShow is then left empty, which FixedUpdate
// accepts.
void ItemInformation::ReplaceModel(const PrefabRef& model) {
  if (GameObject* old = meshShow) Destroy(old);
  meshShow = nullptr;
  if (!model) return;
  GameObject* copy = Instantiate(model, &transform());
  if (!copy) return;
  copy->transform.SetLocalPosition(Vector3::Zero());
  meshShow = copy;
}

void ItemInformation::ResetItem() {
  startNow = false;
  if (GameObject* mesh = meshShow) mesh->transform.SetLocalRotation(Quaternion::Identity());
}

void ItemInformation::FixedUpdate() {
  if (!startNow) return;
  if (GameObject* mesh = meshShow; mesh && mesh->ActiveInHierarchy())
    mesh->transform.Rotate({0, speedRotate * Time::FixedDeltaTime(), 0});
  if (Modules::statusGame == StatusGame::play && transform().Position().z <= -Modules::rangeHireBack) {
    gameObject().SetActive(false);
    return;
  }
  if (RevealsChildren()) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
  if (!startNow || !checkShowItems) return;
  if (IsPulledByMagnet(*this)) return;
  const bool flying = FlightInUse();
  // Ground items wait out a flight, while high items wait for a flight or the jumper;
  // checkShowItems stays set, so the test repeats next step.
  if (!heightItem && flying) return;
  if (heightItem && !(flying || Modules::useJumper)) return;
  const float z = transform().Position().z;
  GameObject* runner = Modules::mainCharacter;
  const float runnerZ = runner ? runner->transform.Position().z : 0.f;
  // The window runs from just ahead of the runner up to rangeShowCoin; children of an item already
  // passed stay hidden.
  if (z > Modules::rangeShowCoin || z <= runnerZ) return;
  if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
    if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectCoin(gameObject());
  SetChildrenActive(gameObject(), true);
  checkShowItems = false;
}

}  // namespace zk

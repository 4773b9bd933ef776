/*
 * Decides from global game state whether a display may appear. PassesOpeningChecks joins the
 * route, tutorial and flight flags into one refusal and deactivates the refused display at once.
 * ShowAlternative activates another object and starts that object's own decision.
 */
#include "track/TrackRules.h"

#include <vector>

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace zk {

DecisionRoute RouteByState() {
  switch (Modules::statusGame) {
    case StatusGame::play: return DecisionRoute::play;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene: return DecisionRoute::startArea;
    // useBonus picks the route here: set means play, clear means the start-area check.
    case StatusGame::bonusEffect: return Modules::useBonus ? DecisionRoute::play : DecisionRoute::startArea;
    default: return DecisionRoute::hide;
  }
}

bool TutorialPending() { return Modules::gameGuide == "YES"; }

bool FlightInUse() { return Modules::useRocket || Modules::useCable; }

bool PassesOpeningChecks(GameObject& display, float nearEnd, bool outOfReachInFlight) {
  const DecisionRoute route = RouteByState();
  // In the start area a nearEnd equal to rangeTakeOff is still refused; during play the distance
  // is not compared.
  const bool refused = TutorialPending() || route == DecisionRoute::hide ||
                       (route == DecisionRoute::startArea && nearEnd <= Modules::rangeTakeOff) ||
                       (FlightInUse() && outOfReachInFlight);
  if (refused) display.SetActive(false);
  return !refused;
}

void ShowAlternative(GameObject& other) {
  // Activation precedes CallStart, so a decision that hides the object is not undone.
  other.SetActive(true);
  if (auto* barrier = other.GetComponent<BarrierController>()) {
    barrier->CallStart();
  } else if (auto* item = other.GetComponent<ItemInformation>()) {
    item->CallStart();
  } else {
    // A copy: a child's decision hides only that child, but the walk must not depend on it.
    const std::vector<Transform*> children = other.transform.Children();
    for (Transform* child : children) {
      child->gameObject().SetActive(true);
      if (auto* childItem = child->gameObject().GetComponent<ItemInformation>()) childItem->CallStart();
    }
  }
}

}  // namespace zk

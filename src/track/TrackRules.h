#pragma once
// Rules shared by the decisions of obstacles and pickups on each pass.

namespace zk {

class GameObject;

/// Which checks a display's decision runs in the current game state.
enum class DecisionRoute {
  hide,       // states where nothing is placed
  startArea,  // main screen, start and balloon flight: first the start-area check
  play,       // running: straight to the flight and chance checks
};

/// The route for the current game state and bonus-road flag.
DecisionRoute RouteByState();
/// True while the first-run tutorial is pending.
bool TutorialPending();
/// True while the jetpack or the hoverbike carries the runner.
bool FlightInUse();
/// The checks every display's decision opens with: the tutorial is not pending,
/// the state places something, outside play the display's near end (z) lies
/// beyond the start area, and no flight is in use when the display cannot be met
/// from the air (outOfReachInFlight). Hides the display and returns false when
/// one of them refuses it.
bool PassesOpeningChecks(GameObject& display, float nearEnd, bool outOfReachInFlight);
/// Shows the alternative of a display that lost its chance and runs its own
/// decision: an obstacle's or a pickup's, or, for a plain group, each child pickup's.
void ShowAlternative(GameObject& other);

}  // namespace zk

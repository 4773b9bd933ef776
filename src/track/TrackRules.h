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
/// Shows the alternative of a display that lost its chance and runs its own
/// decision: an obstacle's or a pickup's, or, for a plain group, each child pickup's.
void ShowAlternative(GameObject& other);

}  // namespace zk

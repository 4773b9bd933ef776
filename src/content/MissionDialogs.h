#pragma once
// The mission and challenge dialogs of the main screen and the run panels that
// track them: panelMissions, panelChallenge and the reward panel panelBonus.

namespace zk {

class PageMainGame;
class Transform;

namespace MissionDialogs {

/// Builds missionsBox and challengeBox (with their controllers) under dialogs.
void BuildDialogs(PageMainGame& page, Transform* dialogs);
/// Fills the page's panelMissions, panelChallenge and panelBonus with their children
/// and places them on the run interface.
void BuildRunPanels(PageMainGame& page);

}  // namespace MissionDialogs
}  // namespace zk

#pragma once
// The run interface's parts of the online opponent: the score-to-beat panel, the
// marker effect of a beaten score, the race's win/lose banner and the picture
// of a player who has none.

namespace zk {

class GameObject;
class PageMainGame;
class TerrainController;

/// panelHighScoreNow under the run interface: "Avatar" (with its wait ring
/// "AvatarWait"), the rival's name "TextHighScore" and the points label textHighScore;
/// hidden. Also sets iconAvatarNull.
void BuildRivalPanel(PageMainGame& page, GameObject& run);
/// The win/lose banner on panelTextEffectWinLose and the race behaviour on the run interface.
void BuildRaceView(PageMainGame& page, GameObject& run);
/// The track's marker effect template and the holder its copies go under.
void WireScoreMarker(TerrainController& track, PageMainGame& page);

}  // namespace zk

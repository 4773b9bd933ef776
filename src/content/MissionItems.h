#pragma once
// The mission items and the challenge letters: their icons for the dialogs and
// the run panel, and their models on the track.

namespace zk::MissionItems {

/// Fills Modules::listMissions (a gem, a star and a heart, by item index) and
/// Modules::listChallenge (the letters A to Z); once per process.
void Fill();
/// Points the track's mission and letter hooks at those models.
void HookTrack();

}  // namespace zk::MissionItems

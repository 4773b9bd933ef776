#pragma once

namespace zk::Sounds {

/// Synthesizes the game's sound clips into the shared state (once per process).
void Fill();
/// Renders the two music themes (once per process; about a tenth of a second, so it
/// runs with the main scene's build at the end of loading, not in the first frame)
/// and makes the menu theme the background music.
void FillMusic();

}  // namespace zk::Sounds

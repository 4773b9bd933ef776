#pragma once

namespace zk::Sounds {

/// Synthesizes the game's sound clips into the shared state (once per process).
void Fill();

}  // namespace zk::Sounds

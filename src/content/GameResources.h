#pragma once

namespace zk::GameResources {

/// Hands the game's pictures and sounds to the shared state (once per process).
void Fill();

}  // namespace zk::GameResources

#pragma once
// The game's process-wide state put back to what a fresh process has, so that
// a game test passes in any order and on a repeat inside one binary.

namespace zk::test {

/// Modules at its start values, a fresh memory store and fake device, no track
/// hooks, the default render settings, the built-in ads package untouched and
/// the start scrambling key. Every test of a binary that links the game runs
/// after it (see FreshGameState.cpp); fixtures call it too, before they set
/// their own values, so they do not depend on being run under that listener.
void RestoreGameState();

}  // namespace zk::test

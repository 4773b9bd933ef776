#pragma once
// Entry points of the game for the front ends: build the game into an engine,
// and add the game's figures to a run report.

#include <string>

namespace zk {

class Engine;
class Json;

struct GameConfig {
  std::string dataDir;
};

/// Registers the game's scenes in the engine and loads the first one.
void BootGame(Engine& engine, const GameConfig& config);
/// Adds the game's own fields to a headless run report.
void AddGameReport(Json& report);

}  // namespace zk

#include "core/GameBoot.h"

#include "platform/Engine.h"
#include "platform/Json.h"

namespace zk {

void BootGame(Engine& engine, const GameConfig& /*config*/) {
  // The scenes arrive with the game; until then the engine runs an empty one.
  engine.RegisterScene("Empty", [] {});
  engine.LoadScene("Empty");
}

void AddGameReport(Json& /*report*/) {}

}  // namespace zk

/*
 * Turns a game state into a fixed text.
 */
#include "core/StatusGame.h"

namespace zk {

const char* ToString(StatusGame s) {
  switch (s) {
    case StatusGame::menu: return "menu";
    case StatusGame::start: return "start";
    case StatusGame::play: return "play";
    case StatusGame::pause: return "pause";
    case StatusGame::flyScene: return "flyScene";
    case StatusGame::over: return "over";
    case StatusGame::bonusEffect: return "bonusEffect";
    case StatusGame::stop: return "stop";
  }
  // Reached only by a value that matches no enumerator; a new state needs its own case above.
  return "unknown";
}

}  // namespace zk

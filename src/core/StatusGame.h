#pragma once

namespace zk {

/// The game state. `pause` is declared but never set: a pause stops time instead.
enum class StatusGame : int { menu = 0, start = 1, play = 2, pause = 3, flyScene = 4, over = 5, bonusEffect = 6, stop = 7 };

/// The state's name as declared ("menu", "play", ...).
const char* ToString(StatusGame s);

}  // namespace zk

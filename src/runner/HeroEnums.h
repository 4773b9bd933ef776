#pragma once
// The runner's enums; several rules compare ranges of them, so the values are fixed.

namespace zk {

enum class StatusHero : int { idle = 0, run = 1, jump = 2, down = 3, left = 4, right = 5, fall = 6, fallA = 7, fallB = 8, fallC = 9 };
enum class TypeCollider : int { top = 0, bottom = 1, right = 2, left = 3, front = 4, slower = 5 };
enum class TypeFalling : int { front = 0, back = 1, backScene = 2, policeCatch = 3 };

}  // namespace zk

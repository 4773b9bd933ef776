#pragma once
// The kinds of coin pullers: the coin magnet itself, and the sweepers of the
// super sneakers and the hoverboard that take up the coins the runner passed over.

namespace zk {

enum class TypeMagnet : int {
  magnet = 0,
  sneaker = 1,
  hoverboard = 2,
};

}  // namespace zk

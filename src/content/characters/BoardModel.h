#pragma once
// Hoverboard models: a deck along z with its nose, glow, jets and fins.

namespace zk {

class GameObject;
struct BoardStyle;

/// Builds the parts of a hoverboard under root (its deck centred on root).
void BuildBoard(GameObject& root, const BoardStyle& style);

}  // namespace zk

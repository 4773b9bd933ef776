#pragma once
// Score lists longer than their board: the board becomes a vertical scroll view
// clipped to its rectangle (rows past its edges are neither drawn nor pressed),
// and a built list panel is sized to span its rows so the view knows how far the
// list goes.

namespace zk {

class GameObject;
class RectTransform;
class ScrollRect;

/// Makes `board` a vertical scroll view clipped to its rectangle; a drag anywhere
/// on it, between rows too, moves the list. Content builders call it once.
void MakeScrollableList(GameObject& board);

/// Sizes `panel` (its "Content" holds the rows, hanging from its top) to span every
/// row and hands it to the board's scroll view at the top. Returns that scroll view,
/// nullptr when the board has none.
ScrollRect* AttachScrollableList(GameObject* board, GameObject& panel);

/// How far a row's lower edge lies below the top of its list panel.
float RowDepth(const RectTransform& row);

}  // namespace zk

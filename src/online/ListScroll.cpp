#include "online/ListScroll.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace zk {

void MakeScrollableList(GameObject& board) {
  board.AddComponent<RectMask2D>();
  // An invisible surface under the rows: the gaps between them take the drag too.
  board.AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
  board.AddComponent<ScrollRect>()->horizontal = false;
}

float RowDepth(const RectTransform& row) {
  float contentY = 0;
  if (const RectTransform* content = row.ParentRectTransform()) contentY = content->AnchoredPosition().y;
  return -(contentY + row.AnchoredPosition().y + row.Rect().y);
}

ScrollRect* AttachScrollableList(GameObject* board, GameObject& panel) {
  RectTransform& rect = RectTransform::Of(panel);
  float depth = 0;
  if (Transform* content = panel.transform.Find("Content"))
    for (Transform* row : content->Children())
      depth = std::max(depth, RowDepth(RectTransform::Of(row->gameObject())));
  // A small margin under the last row; never smaller than the template was made.
  rect.SetSizeDelta({rect.SizeDelta().x, std::max(rect.SizeDelta().y, depth + 2)});
  auto* scroll = board ? board->GetComponent<ScrollRect>() : nullptr;
  if (!scroll) return nullptr;
  scroll->SetContent(&rect);
  scroll->StopMovement();
  scroll->SetContentPosition({scroll->ContentPosition().x, 0});
  return scroll;
}

}  // namespace zk

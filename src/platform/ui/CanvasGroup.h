#pragma once
// Settings shared by a subtree of interface elements: a faded dialog, a locked panel.

#include "platform/Component.h"

namespace zk {

class CanvasGroup : public Component {
 public:
  const char* TypeName() const override { return "CanvasGroup"; }
  /// Multiplies the alpha of every element below.
  float alpha = 1;
  /// False makes every control below non-interactable.
  bool interactable = true;
  /// False lets the pointer pass through the subtree.
  bool blocksRaycasts = true;
};

/// Clips the elements below to this element's rectangle (drawing and pointer hits).
class RectMask2D : public Component {
 public:
  const char* TypeName() const override { return "RectMask2D"; }
};

}  // namespace zk

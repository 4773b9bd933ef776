#pragma once
// Automatic layout: size wishes of an element, a group that stacks its children
// top to bottom, and a fitter that sizes an element to its content. The event
// system applies them every frame before input and drawing.

#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace zk {

class RectTransform;

/// Size wishes of an element inside a layout group; negative values are unset.
class LayoutElement : public Component {
 public:
  const char* TypeName() const override { return "LayoutElement"; }
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  /// Left out of its group's layout.
  bool ignoreLayout = false;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Stacks the active children top to bottom inside the padding.
class VerticalLayoutGroup : public Component {
 public:
  const char* TypeName() const override { return "VerticalLayoutGroup"; }
  Padding padding;
  float spacing = 0;
  /// Where the stack sits when it is smaller than the rectangle.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  /// The group sets the children's widths / heights (to their preferred sizes).
  bool childControlWidth = true;
  bool childControlHeight = true;
  /// Children stretch to fill the width / share the spare height.
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = false;

  /// Places the children now.
  void ApplyLayout();
  /// Height the stack wants: padding, children and spacing.
  float PreferredHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to its content (a layout group's stack, a label's text).
class ContentSizeFitter : public Component {
 public:
  const char* TypeName() const override { return "ContentSizeFitter"; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void ApplyLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

namespace Layout {
/// What an element asks of a layout group: its layout element's wish, else what its
/// own content needs (stack, text), else nothing (0).
float PreferredHeight(const RectTransform& rt);
float PreferredWidth(const RectTransform& rt);
float MinHeight(const RectTransform& rt);
float FlexibleHeight(const RectTransform& rt);
/// Applies fitters and groups in the subtree, parents first.
void Apply(RectTransform& root);
}  // namespace Layout

}  // namespace zk

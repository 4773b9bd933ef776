#pragma once
// The rectangle of an interface element, laid out against its parent's rectangle.
//
// The object's Transform local position stays the element's position (so physics,
// animations and the renderer see interface elements as ordinary objects); the
// rectangle values are defined around it:
//   anchor points   = parent rect min + parent size * anchorMin / anchorMax
//   size            = (anchorMax point - anchorMin point) + sizeDelta
//   reference point = anchorMin point + (anchorMax point - anchorMin point) * pivot
//   local position  = reference point + anchoredPosition   (x and y; z is kept)
// The element's own rect has the pivot at its local origin. When a rect's size
// changes, its children move with their anchors (their anchored positions stay).

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/UiRect.h"

namespace zk {

class Transform;
class GameObject;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  const char* TypeName() const override { return "RectTransform"; }

  /// The object's rectangle transform, added when it has none.
  static RectTransform& Of(GameObject& object);
  /// A new object under parent with a rectangle transform of the given size, anchored
  /// and pivoted at the parent's centre.
  static RectTransform* CreateElement(std::string name, Transform* parent = nullptr,
                                      Vector2 size = {100, 100}, Vector2 anchoredPosition = {});

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  /// Changing anchors or pivot keeps anchoredPosition and sizeDelta (the rect moves).
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  /// Position of the pivot relative to the anchor reference point.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  /// Lower-left and upper-right corners relative to the anchor points.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  /// All layout values at once.
  void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
  /// Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  /// Width and height of the rectangle.
  Vector2 Size() const;
  /// The rectangle in the object's own space (pivot at the origin).
  UiRect Rect() const;
  /// The parent's rectangle in the parent's space; a parent without one is a zero rect at its origin.
  UiRect ParentRect() const;
  /// The parent's rectangle transform, nullptr when the parent has none.
  RectTransform* ParentRectTransform() const;
  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  /// Anchors the element to one edge of its parent at an inset, with a size along that axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  /// Increases whenever the rectangle's layout values change.
  uint64_t Version() const { return version_; }

 private:
  Vector2 SizeIn(const UiRect& parent) const;
  Vector2 ReferenceIn(const UiRect& parent) const;
  void SetLocalXY(Vector2 p);
  /// Moves the children so that their anchored positions survive a change of this rect.
  void RectChanged(const UiRect& before);

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  uint64_t version_ = 1;
  // Layout asks for the parent's rect constantly; remember whose it was.
  mutable const Transform* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRt_;
};

}  // namespace zk

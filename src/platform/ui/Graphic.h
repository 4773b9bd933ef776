#pragma once
// Base of the drawn interface elements (images, labels) and of the effects that
// modify their geometry.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/UiMesh.h"

namespace zk {

class RectTransform;
class Canvas;

/// Modifies a drawn element's geometry after it is built (colour gradients ...).
class MeshEffect : public Component {
 public:
  const char* TypeName() const override { return "MeshEffect"; }
  /// Rewrites the vertices of the element on the same object.
  virtual void ModifyMesh(UiMesh& mesh) const = 0;
};

class Graphic : public Component {
 public:
  const char* TypeName() const override { return "Graphic"; }

  Color GetColor() const { return color_; }
  void SetColor(Color c);
  /// Whether the pointer can land on this element (and so not on what lies behind it).
  bool raycastTarget = true;

  /// The tint of the control that draws through this element (pressed, disabled ...).
  Color StateTint() const { return tint_; }
  void SetStateTint(Color c);
  /// Product of the alphas of the canvas groups above (and on) this object.
  float InheritedAlpha() const;
  /// Colour to draw with: colour x state tint, alpha also x InheritedAlpha().
  Color DrawColor() const;

  /// The element's rectangle transform (nullptr for an object without one).
  RectTransform* GetRectTransform() const;
  /// The root canvas this element draws on (nullptr when under none).
  Canvas* GetCanvas() const;

  /// Builds the element's geometry: its own shape in colour x tint, then the mesh
  /// effects of its object, then the canvas-group alpha.
  void BuildMesh(UiMesh& out) const { BuildMesh(out, InheritedAlpha()); }
  /// The same with the canvas-group alpha already known (UiDrawItem::alpha).
  void BuildMesh(UiMesh& out, float inheritedAlpha) const;
  /// Marks the geometry as changed (mesh effects call it when their settings change).
  void SetVerticesDirty() { MarkDirty(); }
  /// Increases whenever a visual property changes (colour, picture, text, fill ...).
  uint64_t Version() const { return version_; }

 protected:
  /// The element's own geometry; the default is its rectangle in one colour.
  virtual void PopulateMesh(UiMesh& out, Color vertexColor) const;
  void MarkDirty() { ++version_; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  uint64_t version_ = 1;
  mutable Ref<RectTransform> rt_;
};

}  // namespace zk

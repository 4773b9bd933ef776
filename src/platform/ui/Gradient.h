#pragma once
// Colour gradient over a label's (or image's) vertices: along y (Vertical) or x
// (Horizontal), EndColor at the low end, StartColor at the high end.

#include "platform/ui/Graphic.h"

namespace zk {

enum class GradientType { Vertical = 0, Horizontal = 1 };

class Gradient : public MeshEffect {
 public:
  const char* TypeName() const override { return "Gradient"; }

  GradientType Type() const { return type_; }
  void SetType(GradientType t);
  /// Shifts the blend: t = (coordinate - min) / (max - min) - Offset.
  float Offset() const { return offset_; }
  void SetOffset(float offset);
  Color StartColor() const { return start_; }
  void SetStartColor(Color c);
  Color EndColor() const { return end_; }
  void SetEndColor(Color c);

  /// The colour at a coordinate between the vertices' min and max (t clamped to 0..1).
  Color Evaluate(float coordinate, float min, float max) const;
  /// Replaces every vertex colour by the gradient over the vertices' extent.
  void ModifyMesh(UiMesh& mesh) const override;

 private:
  void Touch();
  GradientType type_ = GradientType::Vertical;
  float offset_ = 0;
  Color start_ = Color::White();
  Color end_ = Color::Black();
};

}  // namespace zk

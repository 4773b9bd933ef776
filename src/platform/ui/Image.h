#pragma once
// A picture (or a plain colour) filling an element's rectangle, optionally cut
// down to a fill amount: the bars and the round countdowns of the game.

#include "platform/Picture.h"
#include "platform/ui/Graphic.h"

namespace zk {

enum class ImageType { Simple, Filled };
/// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
/// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  const char* TypeName() const override { return "Image"; }

  const PictureRef& GetPicture() const { return picture_; }
  void SetPicture(PictureRef p);
  ImageType Type() const { return type_; }
  void SetType(ImageType t);
  FillMethod Method() const { return method_; }
  void SetFillMethod(FillMethod m);
  int FillOrigin() const { return origin_; }
  void SetFillOrigin(int origin);
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool cw);
  /// Part of the picture shown when the type is Filled, 0..1 (clamped).
  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount);
  /// Keeps the picture's aspect inside the rectangle (centred).
  /// Corner size in picture pixels kept unstretched (a nine-slice); 0 stretches the whole picture.
  /// On screen a border pixel is one canvas unit, capped at half the rect. Filled
  /// horizontally or vertically, the nine-slice covers the filled part of the rect.
  float SliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(float pixels);

  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool keep);

 protected:
  void PopulateMesh(UiMesh& out, Color vertexColor) const override;

 private:
  PictureRef picture_;
  ImageType type_ = ImageType::Simple;
  FillMethod method_ = FillMethod::Horizontal;
  int origin_ = 0;
  bool clockwise_ = true;
  float fill_ = 1;
  float sliceBorder_ = 0;
  bool preserveAspect_ = false;
};

}  // namespace zk

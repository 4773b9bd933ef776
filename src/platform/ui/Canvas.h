#pragma once
// The root of an interface: scales a layout made for a reference resolution to the
// screen. A root canvas places itself so that world space under it is screen
// pixels (origin bottom-left, y up); its rect is the screen in canvas units.

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

class Canvas : public Component {
 public:
  const char* TypeName() const override { return "Canvas"; }

  /// The layout's design size; the game's is 480 x 800.
  Vector2 referenceResolution{480, 800};
  /// 0 scales by width, 1 by height, in between blends the two (logarithmically).
  float matchWidthOrHeight = 0.5f;
  /// Canvases draw in increasing order (ties: hierarchy order); the last drawn is topmost.
  int sortingOrder = 0;

  /// Screen pixels per canvas unit for a screen size.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
  /// Scale factor of the last fit.
  float ScaleFactor() const { return scale_; }
  /// Size in canvas units of the last fit.
  Vector2 Size() const;
  /// Sizes the canvas rect and places its object for a screen; done every frame by the event system.
  void FitToScreen(int screenWidth, int screenHeight);
  /// A canvas without a canvas above it.
  bool IsRoot() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1;
};

}  // namespace zk

#pragma once
// A full-screen colour over the run: a short flash when the runner crashes head on,
// and a darkening that the runner holds while it falls out of the world. It runs on
// real time (the continue offer stops the game clock) and draws nothing at rest.

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class Image;

class ScreenFlash : public Behaviour {
 public:
  ZK_BEHAVIOUR(ScreenFlash)

  /// Seconds a darkening takes to clear once nothing holds it.
  float clearSeconds = 0.4f;

  /// The flash of the scene (none when there is none).
  static ScreenFlash* Current();
  /// A flash from white into red, peak opacity at first, gone after seconds. Half as
  /// strong at the medium effect level, none at the low one; a weaker flash does not
  /// cut a stronger one short.
  void Flash(float peak, float seconds);
  /// Darkens the screen to level (0 to 1) for this frame; it clears by itself once no
  /// frame holds it.
  void Darken(float level);
  /// The opacity drawn now.
  float Opacity() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Apply();
  Image* image_ = nullptr;
  float flashSeconds_ = 0, flashLeft_ = 0, flashPeak_ = 0;
  float dark_ = 0;
  bool held_ = false;
};

}  // namespace zk

#pragma once
// The countdown panel of a timed power-up: its draining bar decides when the
// power-up ends; panels stand in two columns and close up when one goes.

#include "core/Modules.h"
#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "track/TypeItems.h"

namespace zk {

class GameObject;
class Image;

class PanelShowUseItem : public Behaviour {
 public:
  ZK_BEHAVIOUR(PanelShowUseItem, ZK_METHOD(PanelShowUseItem, DestroyPanel))

  /// Even slots are the left column, odd the right; slot / 2 is the row.
  int numberSlot = 0;
  TypeItems codeItemNow = TypeItems::coin;
  /// Shortest and longest duration in seconds.
  Pair timeUseItem{0, 0};
  /// Duration and elapsed time, in physics steps.
  int totalTime = 0;
  int runTimeCool = 0;
  Ref<Image> imgProgressBar;
  /// When the panel goes it also ends its power-up.
  bool handleContent = true;

  /// The force that pushes a panel down its column onto the one below.
  static constexpr Vector2 kForceDown{1, -7000};

  /// Restarts the countdown with a whole number of seconds drawn from newTime.
  void ResetTime(Pair newTime);
  /// Ends the countdown at the next physics step (and the power-up when handleContentInput).
  void RemovePanel(bool handleContentInput);
  /// Plays the closing and destroys the panel 0.3 s later.
  void SetClosePanel();
  /// Ends the power-up (when handleContent), moves the panels above down one row, and goes.
  void DestroyPanel();

  /// Whether this kind's countdown pauses during flights and outside play.
  static bool PausesInFlight(TypeItems kind);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  bool closing_ = false;
};

}  // namespace zk

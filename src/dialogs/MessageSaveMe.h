#pragma once
// The continue dialog: offers to go on after a fatal crash for 2^timeSaveMe keys,
// with a cooldown of timeCooldown seconds counted in fixed steps (so it stands
// still while the game is paused); running out or a tap beside the box declines.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class Image;

class MessageSaveMe : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageSaveMe, ZK_METHOD(MessageSaveMe, StartShowMessage),
               ZK_METHOD(MessageSaveMe, ButtonSaveMeClick), ZK_METHOD(MessageSaveMe, PanelOutsideClick))

  /// Time left, from full to empty.
  Ref<Image> iconCooldown;
  Ref<GameObject> textKey, totalTextKey, textSaveMe, textButUpVideo, butShareVideo;
  int timeCooldown = 3;

  /// Fills the captions, the price and the keys owned, and starts a fresh countdown.
  void StartShowMessage();
  /// Pays and continues, or hands over to the not-enough-keys dialog; ignored once the offer ran out.
  void ButtonSaveMeClick();
  /// Declines at once.
  void PanelOutsideClick();

  bool IsCounting() const { return mesShow; }
  /// Fixed steps the offer lasts, and those elapsed.
  int TotalSteps() const { return totalTime; }
  int StepsElapsed() const { return tunTime; }

  /// The price as the dialog writes it: the float 2^timeSaveMe in its shortest general form.
  static std::string PriceText(int timeSaveMe);

 protected:
  void FixedUpdate() override;

 private:
  /// The first-run bonus until it was given, game over after that; the box hides at once.
  void Decline();

  bool mesShow = false;
  int totalTime = 0;
  int tunTime = 0;
};

}  // namespace zk

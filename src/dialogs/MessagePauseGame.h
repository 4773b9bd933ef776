#pragma once
// The pause dialog. Opening it stops the game clock (the game state stays play);
// resuming closes it and starts the countdown dialog, which restarts the clock at
// its end; the home button leaves the run for the main screen.

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class MessagePauseGame : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessagePauseGame, ZK_METHOD(MessagePauseGame, ShowMessageBox),
               ZK_METHOD(MessagePauseGame, UpdateLanguages), ZK_METHOD(MessagePauseGame, ButtonCloseClick),
               ZK_METHOD(MessagePauseGame, ButtonHomeClick))

  /// The countdown dialog (carries MessageTimeCount).
  Ref<GameObject> countTimeResume;
  /// The countdown digit's template (carries UpdateCountTime).
  PrefabRef effectCount;
  Ref<GameObject> butShareVideo, textSetting, textGoHome, textButUpVideo;

  /// Localizes the captions and stops the game clock.
  void ShowMessageBox();
  /// Captions in the current language; also called after a language change.
  void UpdateLanguages();
  /// Closes the dialog and starts the countdown; the clock stays stopped until it ends.
  void ButtonCloseClick();
  /// Leaves the run: banks its coins and best score and resets the main screen.
  void ButtonHomeClick();

 protected:
  /// The back key resumes, as the close button does.
  void Update() override;
};

}  // namespace zk

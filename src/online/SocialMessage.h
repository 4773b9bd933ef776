#pragma once
// What the share, invitation and rating dialogs have in common: three labels
// filled in the language current when the dialog opens, and the close button.

#include "i18n/AllLanguages.h"
#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class SocialMessage : public Behaviour {
 public:
  /// The title and the button's label (first font) and the note (second font).
  Ref<GameObject> textTitle, textNote, textButton;

  /// Gives the dialog's own animator "TriClose", whose animation hides the box, then
  /// plays the button sound.
  void ButtonCloseClick();

 protected:
  /// Sets font and text of the three labels for the current language.
  void Fill(const Texts& title, const Texts& note, const Texts& button);
};

}  // namespace zk

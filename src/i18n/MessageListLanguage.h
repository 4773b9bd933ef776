#pragma once
// The language list: one row per language that may be chosen, each with its flag
// and its name in its own face. Choosing a row switches every text at once and
// saves the choice.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class MessageListLanguage : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageListLanguage, ZK_METHOD(MessageListLanguage, StartShowMessage),
               ZK_METHOD(MessageListLanguage, CloseListLanguage))

  /// The settings dialog (carries MessageSetting) and the pause dialog (MessagePauseGame),
  /// refreshed after a change.
  Ref<GameObject> settingBox, pauseBox;
  /// Holds the template row "Item" (children "Avatar", an image, and "Name", a label).
  Ref<GameObject> contentList;
  Ref<GameObject> textTitle;

  /// Rebuilds the rows: "Item" for the first language, a copy of it for each other one.
  void StartShowMessage();
  /// Makes indexLang the language, saves it, relabels the settings dialog, the pause
  /// dialog and the main screen, and closes the list. An index outside the tables
  /// (or of a language that may not be chosen) changes nothing.
  void ChangeLanguage(int indexLang);
  void CloseListLanguage();

 protected:
  /// The back key closes the list (not in the frame that opened it).
  void Update() override;

 private:
  long long openedFrame_ = -1;
};

/// On each row of the language list: the language it stands for.
class ButtonLanguage : public Behaviour {
 public:
  ZK_BEHAVIOUR(ButtonLanguage, ZK_METHOD(ButtonLanguage, ClickButton))

  int indexLang = 0;
  /// The list dialog (carries MessageListLanguage).
  Ref<GameObject> listLanguageBox;

  /// Chooses this row's language.
  void ClickButton();
};

}  // namespace zk

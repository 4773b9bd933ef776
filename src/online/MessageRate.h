#pragma once
// The rating dialog: its button opens the link service's page, which sends the
// browser on to the game's store page, and the prompt never comes back.

#include <string>

#include "online/SocialMessage.h"

namespace zk {

class MessageRate : public SocialMessage {
 public:
  ZK_BEHAVIOUR(MessageRate, ZK_METHOD(MessageRate, StartShowMessage), ZK_METHOD(MessageRate, ButtonRateClick),
               ZK_METHOD(MessageRate, ButtonCloseClick))

  /// Fills the labels: menuRate, menuNoteRate, menuButtonRate.
  void StartShowMessage();
  /// Opens RateAddress() in the browser, sets clickRate to 1 and saves it (whether the
  /// browser opened or not), then closes the dialog.
  void ButtonRateClick();

  /// The link service's base address + linkChange + linkStoreGame.
  static std::string RateAddress();
  /// The application store's details page of the configured application id.
  static std::string StorePageAddress();
};

}  // namespace zk

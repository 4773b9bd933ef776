#pragma once
// The challenge dialog: the day's word to collect letter by letter, and its reward.

#include "online/OfferController.h"

namespace zk {

class ChallengeController : public OfferController {
 public:
  ZK_BEHAVIOUR(ChallengeController, ZK_METHOD(ChallengeController, UpdateLanguage),
               ZK_METHOD(ChallengeController, RefreshMessage),
               ZK_METHOD(ChallengeController, ButtonApplyCancelClick),
               ZK_METHOD(ChallengeController, ButtonCloseClick),
               ZK_METHOD(ChallengeController, GetNewChallenge),
               ZK_METHOD(ChallengeController, GetValueChallenge),
               ZK_METHOD(ChallengeController, HandleFailLoad))

  /// The word to collect.
  Ref<GameObject> textValueText;

  /// StartShowMessage(false): what the main screen calls at every reset.
  void RefreshMessage() { StartShowMessage(false); }
  /// Accepts the offer last received.
  void GetNewChallenge() { AcceptOffer(); }
  /// Asks the server for the day's challenge.
  void GetValueChallenge() { RequestOffer(); }
  void SetValueContent(const std::string& dataString) override;

 protected:
  const Kind& Which() const override;
};

}  // namespace zk

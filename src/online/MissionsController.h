#pragma once
// The mission dialog: the day's "collect N items" offer and its reward.

#include "online/OfferController.h"

namespace zk {

class MissionsController : public OfferController {
 public:
  ZK_BEHAVIOUR(MissionsController, ZK_METHOD(MissionsController, UpdateLanguage),
               ZK_METHOD(MissionsController, RefreshMessage),
               ZK_METHOD(MissionsController, ButtonApplyCancelClick),
               ZK_METHOD(MissionsController, ButtonCloseClick), ZK_METHOD(MissionsController, GetNewMissions),
               ZK_METHOD(MissionsController, GetValueMissions), ZK_METHOD(MissionsController, HandleFailLoad))

  /// The item to collect and how many; the reward's icon and amount.
  Ref<GameObject> iconRequire, numRequire, iconResult, numResult;

  /// StartShowMessage(false): what the main screen calls at every reset.
  void RefreshMessage() { StartShowMessage(false); }
  /// Accepts the offer last received.
  void GetNewMissions() { AcceptOffer(); }
  /// Asks the server for the day's mission.
  void GetValueMissions() { RequestOffer(); }
  void SetValueContent(const std::string& dataString) override;

 protected:
  const Kind& Which() const override;
};

}  // namespace zk

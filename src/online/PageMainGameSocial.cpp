// The main screen's entry points for sharing, invitations and rating.

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "core/StatusGame.h"
#include "online/MessageRate.h"
#include "online/MessageShareFB.h"
#include "platform/Device.h"
#include "platform/GameObject.h"

namespace zk {

void PageMainGame::ButtonShareFacebook() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (Modules::CheckReceivedFB()) {
    Modules::ClickShareFB();
    return;
  }
  if (auto* message = shareFBBox ? shareFBBox->GetComponent<MessageShareFB>() : nullptr)
    message->StartShowMessage();
  OpenDialog(shareFBBox);
}

void PageMainGame::ButtonInviteFacebook() {}

void PageMainGame::ButtonRateClickkk() { Device::OpenURL(MessageRate::StorePageAddress()); }

void PageMainGame::ShowRateBox() {
  // A run, a page or another dialog that came up during the delay is never covered.
  if (Modules::statusGame != StatusGame::menu || !SceneOps::IsShown(containMainGame) ||
      !SceneOps::IsShown(containUIMenu) || !CheckNoMessageShow())
    return;
  if (auto* message = rateBox ? rateBox->GetComponent<MessageRate>() : nullptr) message->StartShowMessage();
  OpenDialog(rateBox);
}

}  // namespace zk

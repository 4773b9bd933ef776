/*
 * Gives the room dialog its default look and passes a chosen room's name on to the online dialog.
 */
#include "online/MessageRoom.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/MessageNetwork.h"
#include "platform/GameObject.h"
#include "store/ButtonStatus.h"

namespace zk {

void MessageRoom::ResetDefault() {
  SceneOps::SetText(nameCompetitor, "COMPETITOR");
  GameObject* kick = butKick;
  // SetInteractable is the fallback for a kick button that carries no ButtonStatus.
  if (auto* status = kick ? kick->GetComponent<ButtonStatus>() : nullptr)
    status->Disable();
  else
    SceneOps::SetInteractable(butKick, false);
}

void MessageRoom::UpdateStatus() {
  // With two or more names the label and the button stay as they are.
  if (Modules::listNamePlayer.size() <= 1) ResetDefault();
}

void MessageRoom::ButtonKick() { Modules::PlayAudioClipFree(Modules::audioButton); }

void MessageRoom::ButtonClose() { Modules::PlayAudioClipFree(Modules::audioButton); }

void ButtonRoom::ClickButton() {
  GameObject* box = networkManagerBox;
  if (auto* network = box ? box->GetComponent<MessageNetwork>() : nullptr)
    network->ButtonJoinSelect(nameRoom);
}

}  // namespace zk

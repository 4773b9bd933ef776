/*
 * Gives a failed continue a second chance: the opening fills key labels that belong to the main
 * screen, and the apply button repeats the HandleReborn call. A failed retry and the cancel button
 * both end in Decline.
 */
#include "dialogs/MessageBuyKeys.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"

namespace zk {

void MessageBuyKeys::StartShowMessage() {
  SceneOps::SetFont(textGetKeys, false);
  SceneOps::SetText(textGetKeys, Tr(AllLanguages::menuGetKeys));
  PageMainGame* page = PageMainGame::Find();
  // Without a main screen only the key labels are skipped; the caption is already written.
  if (!page) return;
  page->UpdateNeedKeys(Modules::PriceReborn());
  page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
  if (!Modules::HandleReborn()) {
    Decline();
    Modules::PlayAudioClipFree(Modules::audioButton);
  }
  gameObject().SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
  Decline();
  gameObject().SetActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageBuyKeys::ButtonGetKeys() {
  if (PageMainGame* page = PageMainGame::Find()) page->ButtonKeyMenuClick();
}

void MessageBuyKeys::Decline() {
  if (Modules::bonusFirst < 1)
    Modules::ShowBonusFirst();
  else
    Modules::HandleGameOver();
}

}  // namespace zk

/*
 * Fills the shared game resources when the loading scene starts, then writes the translated wait
 * message to its label and sets frame pacing.
 */
#include "content/ListResourcesGame.h"

#include "content/GameResources.h"
#include "core/CurrentText.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Device.h"

namespace zk {

void ListResourcesGame::Start() {
  GameResources::Fill();
  SceneOps::SetFont(textWait, true);
  SceneOps::SetText(textWait, Tr(AllLanguages::menuWaitMoment));
  Device::Backend().SetTargetFrameRate(60);
  Device::Backend().SetVSyncCount(0);
}

}  // namespace zk

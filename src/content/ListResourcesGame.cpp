#include "content/ListResourcesGame.h"

#include "content/GameResources.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Device.h"

namespace zk {

void ListResourcesGame::Start() {
  GameResources::Fill();
  SceneOps::SetFont(textWait, true);
  SceneOps::SetText(textWait, AllLanguages::menuWaitMoment[static_cast<size_t>(Modules::indexLanguage)]);
  Device::Backend().SetTargetFrameRate(60);
  Device::Backend().SetVSyncCount(0);
}

}  // namespace zk

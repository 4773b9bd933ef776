/*
 * Prepares the session on waking: it counts and stores the launch, then loads the saved progress.
 */
#include "core/LoadDataGame.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

namespace zk {

void LoadDataGame::Awake() {
  Device::Backend().SetSleepTimeout(-2);  // the system's own setting
  Time::SetTimeScale(1);
  Modules::totalUseGame = PlayerPrefs::GetInt("SaveTotalUseGame", 0);
  // Zero is also the default for an absent key, so this marks the first launch.
  if (Modules::totalUseGame == 0) {
    Modules::SaveNewDateTime("GetSkis");
    Modules::SaveNewDateTime("GetKey");
  }
  // At the cap, 1000 + 1 is held at 1000.
  Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMaxLaunches);
  PlayerPrefs::SetInt("SaveTotalUseGame", Modules::totalUseGame);
  PlayerPrefs::Save();
  Modules::LoadDataSave();
  Modules::listResources = &gameObject();
}

}  // namespace zk

#include "dialogs/MessagePauseGame.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "dialogs/MessageTimeCount.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"

namespace zk {

void MessagePauseGame::ShowMessageBox() {
  UpdateLanguages();
  Time::SetTimeScale(0);
}

void MessagePauseGame::UpdateLanguages() {
  const std::pair<const Ref<GameObject>*, const Texts*> labels[] = {
      {&textSetting, &AllLanguages::playSetting},
      {&textGoHome, &AllLanguages::playGoHome},
      {&textButUpVideo, &AllLanguages::menuUpVideo},
  };
  for (const auto& [label, text] : labels) {
    SceneOps::SetFont(*label, false);
    SceneOps::SetText(*label, Tr(*text));
  }
}

void MessagePauseGame::ButtonCloseClick() {
  // The dialog stays active while its closing animation runs; a second press then
  // must not start a second countdown.
  if (SceneOps::IsShown(countTimeResume)) return;
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  if (GameObject* count = countTimeResume.Get()) {
    count->SetActive(true);
    SceneOps::SetTrigger(count, "TriOpen");
    if (auto* timer = count->GetComponent<MessageTimeCount>()) {
      timer->effectTimeShow = effectCount;
      timer->StartCount();
    }
  }
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessagePauseGame::ButtonHomeClick() {
  gameObject().SetActive(false);
  Modules::LeaveRunToMenu(true);
}

void MessagePauseGame::Update() {
  if (!Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) return;
  // The settings dialog (and its language list) opened from here lies on top: the key is theirs.
  if (const PageMainGame* page = PageMainGame::Find();
      page && (SceneOps::IsShown(page->mesSetting) || SceneOps::IsShown(page->listLanguageBox)))
    return;
  ButtonCloseClick();
}

}  // namespace zk

/*
 * Shows the languages that may be chosen as rows and puts the chosen one in force.
 * StartShowMessage fills the template row and its copies, and gives each row's ButtonLanguage its
 * index and a way back to this dialog. A click goes from ClickButton to ChangeLanguage, which sets
 * the index in Modules, refreshes the other screens and closes the list. One index serves
 * throughout: it selects the support entry, picture, name and font of a language.
 */
#include "i18n/MessageListLanguage.h"

#include <vector>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zk {

void MessageListLanguage::StartShowMessage() {
  openedFrame_ = Engine::Current().FrameCount();
  SceneOps::SetFont(textTitle, false);
  SceneOps::SetText(textTitle, Tr(AllLanguages::menuLanguage));
  if (!contentList) return;
  Transform* item = contentList->transform.Find("Item");
  if (!item) return;

  std::vector<GameObject*> stale;
  // Gathered first, because SetParent below changes the child list that this loop walks. Item is
  // spared, since the new rows are copied from it.
  for (Transform* c : contentList->transform.Children())
    if (c != item) stale.push_back(&c->gameObject());
  for (GameObject* o : stale) {
    // Out of the list at once: a destruction in a frame step waits for its end.
    o->SetActive(false);
    o->transform.SetParent(nullptr, false);
    Engine::Current().Destroy(o);
  }

  for (size_t i = 0; i < AllLanguages::listSupport.size(); ++i) {
    if (!AllLanguages::listSupport[i]) continue;
    GameObject* row = &item->gameObject();
    // i stays the table index when languages are skipped: with only 0 and 2 supported, Item shows
    // language 0 and its one copy gets indexLang 2, not 1.
    if (i > 0) {
      row = Engine::Current().Instantiate(item->gameObject(), &contentList->transform);
      if (!row) continue;
      row->transform.SetLocalPosition(item->LocalPosition());
      row->SetActive(true);
    }
    if (Transform* avatar = row->transform.Find("Avatar"); avatar && i < AllLanguages::listIconLang.size())
      if (auto* image = avatar->gameObject().GetComponent<Image>())
        image->SetPicture(AllLanguages::listIconLang[i]);
    if (Transform* name = row->transform.Find("Name"))
      if (auto* label = name->gameObject().GetComponent<Text>()) {
        // Each name in its own face: a reader finds their language in their script.
        const int language = static_cast<int>(i);
        label->SetFont(FontRegistry::Default().LanguageFont(language, FontSlot::A));
        label->SetLanguage(std::string(FontRegistry::LanguageCode(language)));
        label->SetText(AllLanguages::listLanguage[i]);
      }
    if (auto* button = row->GetComponent<ButtonLanguage>()) {
      button->indexLang = static_cast<int>(i);
      button->listLanguageBox = &gameObject();
    }
  }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (indexLang < 0 || static_cast<size_t>(indexLang) >= AllLanguages::listSupport.size() ||
      !AllLanguages::listSupport[static_cast<size_t>(indexLang)])
    return;
  // Set before the calls below, so that they run with the new language in place.
  Modules::indexLanguage = indexLang;
  Modules::SaveSettingValue();
  SceneOps::CallOn(settingBox, "StartShowMessage");
  SceneOps::CallOn(pauseBox, "UpdateLanguages");
  if (PageMainGame* page = PageMainGame::Find()) page->ChangeAllLanguage();
  CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageListLanguage::Update() {
  if (!Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) return;
  if (Engine::Current().FrameCount() == openedFrame_) return;
  CloseListLanguage();
}

void ButtonLanguage::ClickButton() {
  if (!listLanguageBox) return;
  if (auto* list = listLanguageBox->GetComponent<MessageListLanguage>()) list->ChangeLanguage(indexLang);
}

}  // namespace zk

/*
 * Fills a dialog's three labels from the texts its caller passes and starts its closing animation.
 */
#include "online/SocialMessage.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"

namespace zk {

void SocialMessage::ButtonCloseClick() {
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void SocialMessage::Fill(const Texts& title, const Texts& note, const Texts& button) {
  // The bool goes to SetFont: true for the note, false for title and button. The table only points
  // at the arguments, so it must not outlive the call.
  const std::pair<const Ref<GameObject>*, std::pair<const Texts*, bool>> labels[] = {
      {&textTitle, {&title, false}}, {&textNote, {&note, true}}, {&textButton, {&button, false}}};
  for (const auto& [label, text] : labels) {
    SceneOps::SetFont(*label, text.second);
    SceneOps::SetText(*label, Tr(*text.first));
  }
}

}  // namespace zk

/*
 * Switches a button between two looks by setting whether it reacts and recolouring its parts
 * together; a part that is not set is skipped.
 */
#include "store/ButtonStatus.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {
void Apply(ButtonStatus& s, bool on, Color background, Color text) {
  if (Selectable* b = s.gameObject().GetComponent<Selectable>()) b->SetInteractable(on);
  if (s.myBackground) s.myBackground->SetColor(background);
  if (s.myText) s.myText->SetColor(text);
  // The icon has no colour of its own and follows the text's.
  if (s.myIcon) s.myIcon->SetColor(text);
}
}  // namespace

void ButtonStatus::Enable() { Apply(*this, true, enableColorBackground, enableColorText); }
void ButtonStatus::Disable() { Apply(*this, false, disableColorBackground, disableColorText); }

}  // namespace zk
